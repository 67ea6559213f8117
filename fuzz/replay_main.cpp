// A fuzz target's check run without libFuzzer, over given inputs: each file named on the
// command line, and each file of a directory named there (in name order), goes to the
// target's entry as libFuzzer would give it. The ordinary build runs every target so over
// its seeds and regression inputs as a test. Fails when a name is neither a file nor a
// directory or no input was found; a broken invariant aborts, as it does under libFuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// The files `name` stands for; false when it is neither a file nor a directory.
bool add_inputs(const fs::path& name, std::vector<fs::path>& inputs) {
    if (fs::is_regular_file(name)) {
        inputs.push_back(name);
        return true;
    }
    if (!fs::is_directory(name)) return false;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(name))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    inputs.insert(inputs.end(), files.begin(), files.end());
    return true;
}

std::vector<uint8_t> read_input(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (add_inputs(argv[i], inputs)) continue;
        std::fprintf(stderr, "%s: neither a file nor a directory\n", argv[i]);
        return 1;
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    for (const fs::path& path : inputs) {
        // Named before it runs: an input that breaks an invariant ends the process.
        std::printf("%s\n", path.c_str());
        std::fflush(stdout);
        const std::vector<uint8_t> bytes = read_input(path);
        static const uint8_t kNoByte = 0;  // an empty input still comes at a valid address
        LLVMFuzzerTestOneInput(bytes.empty() ? &kNoByte : bytes.data(), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
