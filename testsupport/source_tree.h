// The project's own source files, for the tests that read the sources.
#pragma once

#include <filesystem>
#include <vector>

namespace testsupport {

// The .cpp and .h files under `root`, relative to it and sorted, leaving out build
// directories (build, build-*) and hidden ones.
std::vector<std::filesystem::path> source_files(const std::filesystem::path& root);

}  // namespace testsupport
