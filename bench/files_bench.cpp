// Process time of the file calls in a crowded host directory beside the same calls in an
// empty one: a save as the programs make it (the suite's safe save: a temporary file
// written, then put in the old file's place), over an existing file and of a new one,
// each the first save of a fresh machine; a lookup of a name that is not there, which
// costs one reading of the directory; and the directory browser's listing of its first
// 256 names. Drive A: is the host's root and the directory the current one, as a program
// started in it sees them.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "pc98/crt.h"
#include "pc98/dos_files.h"
#include "pc98/machine.h"
#include "platform/directory.h"
#include "platform/paths.h"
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

// `call` timed on a machine of its own, made and removed with the clock stopped, as is
// `after`: nothing is known of the directory before, as at a program's first call.
template <typename Call, typename After>
void on_fresh_machine(benchmark::State& state, const pc98::MachineConfig& config, Call call,
                      After after) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto m = std::make_unique<pc98::Machine>(config);
            pc98::MachineScope scope(*m);
            state.ResumeTiming();
            const bool ok = call(*m);
            state.PauseTiming();
            if (!ok) {
                state.SkipWithError("the call failed");
                break;
            }
        }
        after();
        state.ResumeTiming();
    }
}

// One save as a program's first.
void save_on_fresh_machine(benchmark::State& state, const char* name, bool remove_after) {
    const std::string dir = dir_of(int(state.range(0))).path;
    static char block[kSaveBytes];
    on_fresh_machine(
        state, config_in(dir),
        [&](pc98::Machine&) { return file_save(name, "wb", write_block, block) == kFileOk; },
        [&] {
            if (remove_after) std::filesystem::remove(dir + "/" + name);
        });
}

void BM_Save(benchmark::State& state) { save_on_fresh_machine(state, "SAVE.DAT", false); }
BENCHMARK(BM_Save)->Arg(0)->Arg(kCrowd)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_SaveNew(benchmark::State& state) { save_on_fresh_machine(state, "NEW.DAT", true); }
BENCHMARK(BM_SaveNew)->Arg(0)->Arg(kCrowd)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// A name that is not there: the one reading of the directory that finds it missing.
void BM_MissingName(benchmark::State& state) {
    on_fresh_machine(
        state, config_in(dir_of(int(state.range(0))).path),
        [](pc98::Machine& m) {
            uint16_t attrib = 0;
            benchmark::DoNotOptimize(m.files().get_attributes("MISSING.DAT", attrib));
            return true;
        },
        [] {});
}
BENCHMARK(BM_MissingName)->Arg(0)->Arg(kCrowd)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// What the browser's listing reads: the check of its path ("*.*", a pattern), then
// subdirectories first, then files, up to its slots. Each in a machine of its own:
// nothing is known of the directory before.
void BM_BrowserListing(benchmark::State& state) {
    pc98::MachineConfig config = config_in(dir_of(int(state.range(0))).path);
    char name[kDirNameSize];
    for (auto _ : state) {
        pc98::Machine m(config);
        pc98::MachineScope scope(m);
        char path[kFullPathSize] = "*.*";
        benchmark::DoNotOptimize(dir_check_path(path));
        int16_t st = 0, kind = 0;
        int n = 0;
        while (n < kBrowserSlots && dir_next(path, &st, name, &kind) == 1) ++n;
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
