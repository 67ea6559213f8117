// Process time of the file calls in a crowded host directory beside the same calls in an
// empty one: a save as the programs make it (the suite's safe save: a temporary file
// written, then put in the old file's place) and the directory browser's listing of its
// first 256 names. Drive A: is the host's root and the directory the current one, as a
// program started in it sees them.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "pc98/crt.h"
#include "pc98/machine.h"
#include "platform/directory.h"
#include "platform/safe_files.h"

namespace {

constexpr int kCrowd = 20000;
constexpr int kBrowserSlots = 256;
constexpr size_t kSaveBytes = 4096;

struct HostDir {
    std::string path;
    explicit HostDir(int entries) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "filesbench.XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path = tmpl;
        for (int i = 0; i < entries; ++i) {
            std::string name = path + "/f" + std::to_string(i) + ".dat";
            ::close(::open(name.c_str(), O_CREAT | O_WRONLY, 0644));
        }
        // The save replaces a file that is there.
        ::close(::open((path + "/SAVE.DAT").c_str(), O_CREAT | O_WRONLY, 0644));
    }
    ~HostDir() { std::filesystem::remove_all(path); }
};

const HostDir& dir_of(int entries) {
    static HostDir empty(0), crowded(kCrowd);
    return entries ? crowded : empty;
}

pc98::MachineConfig config_in(const std::string& dir) {
    pc98::MachineConfig c;
    c.host_cwd = dir;
    c.console_out = [](std::string_view) {};
    return c;
}

bool write_block(pc98::crt::FILE* f, const void* block) {
    return file_write_exact(f, block, kSaveBytes);
}

void BM_Save(benchmark::State& state) {
    pc98::Machine m(config_in(dir_of(int(state.range(0))).path));
    pc98::MachineScope scope(m);
    static char block[kSaveBytes];
    for (auto _ : state)
        if (file_save("SAVE.DAT", "wb", write_block, block) != kFileOk) {
            state.SkipWithError("the save failed");
            break;
        }
}
BENCHMARK(BM_Save)->Arg(0)->Arg(kCrowd)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// What the browser's listing reads: subdirectories first, then files, up to its slots.
// Each in a machine of its own: nothing is known of the directory before.
void BM_BrowserListing(benchmark::State& state) {
    pc98::MachineConfig config = config_in(dir_of(int(state.range(0))).path);
    char name[kDirNameSize];
    for (auto _ : state) {
        pc98::Machine m(config);
        pc98::MachineScope scope(m);
        int16_t st = 0, kind = 0;
        int n = 0;
        while (n < kBrowserSlots && dir_next("*.*", &st, name, &kind) == 1) ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_BrowserListing)
    ->Arg(0)
    ->Arg(kCrowd)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
