// The main of every test binary: the tests run with a cache directory of their own
// (XDG_CACHE_HOME), made for the process and removed after it, so that no test reads
// what a user's runs left in the real cache, nor writes there.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "testsupport/temp_drive.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const testsupport::TempDir cache{"kavro-cache"};
    ::setenv("XDG_CACHE_HOME", cache.root.c_str(), 1);
    return RUN_ALL_TESTS();
}
