// The main of every test binary: the tests run with a cache directory of their own
// (XDG_CACHE_HOME), made for the process and removed after it, so that no test reads
// what a user's runs left in the real cache, nor writes there.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string cache = (std::filesystem::temp_directory_path() / "kavro-cache.XXXXXX").string();
    if (!::mkdtemp(cache.data())) return 1;
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    int status = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(cache, ignored);
    return status;
}
