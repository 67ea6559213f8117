// Process time of converting an old data set beside a plain copy of the same three files'
// bytes into one file: the largest ordinary set (a 62-byte header, 2,000 cells, 501
// objects), and the same with a 1 MiB cell file (its cells repeat the screen's places).
// A plain copy in the process is the floor; bench/compare.py times the whole processes
// of the converter and cp.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "converter/cnv_main.h"
#include "converter/tests/old_data_set.h"
#include "pc98/runner.h"

namespace {

using namespace cnv_test;

constexpr int kScreenCells = 2000;
constexpr int kMiBCells = (1 << 20) / 8;

struct BenchDir {
    std::string root;
    bool kept = false;
    explicit BenchDir(int cells, const std::string& at = "") : kept(!at.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "cnvbench.XXXXXX").string();
        if (kept) {
            std::filesystem::create_directories(at);
            root = at;
        } else if (!::mkdtemp(tmpl.data())) {
            throw std::runtime_error("mkdtemp failed");
        } else {
            root = tmpl;
        }
        OldSet s;
        for (int i = 0; i < cells; ++i)
            s.cells += old_cell(uint16_t(i % 80), uint16_t(i / 80 % 25), 'A', 0, 0xE1, '4');
        for (int i = 0; i < 501; ++i) {
            // The largest new kinds: strings and fans with tiles, in turn.
            if (i % 2) s.add(OldRecord(11).words(4, {1, 2, 3, 4, 5, 6, 0}).words(20, {0x41, 0x82A0}));
            else s.add(OldRecord(8).words(4, {1, 2, 3, 4, 5, 3, 6, 7, 8, 9, 32}).ramp(26, 32));
        }
        write("DATA.KVE", s.header.bytes());
        write("DATA.KVT", s.cells);
        write("DATA.KVG", s.objects);
    }
    ~BenchDir() {
        if (!kept) std::filesystem::remove_all(root);
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(root + "/" + name, std::ios::binary) << bytes;
    }
};

const BenchDir& dir(int64_t cells) {
    static BenchDir ordinary(kScreenCells), large(kMiBCells);
    return cells == kScreenCells ? ordinary : large;
}

void BM_Convert(benchmark::State& state) {
    const std::string& root = dir(state.range(0)).root;
    pc98::MachineConfig cfg;
    cfg.drive_roots[0] = root;
    cfg.host_cwd = root;
    cfg.console_out = [](std::string_view) {};
    for (auto _ : state) {
        pc98::Machine m(cfg);
        pc98::RunSettings settings;
        settings.args = {"DATA", "OUT"};
        if (pc98::run_in_machine(m, pc98::ProgramSpec{"CONVERT", cnv_main}, settings) != 0)
            state.SkipWithError("conversion failed");
    }
}
BENCHMARK(BM_Convert)
    ->Arg(kScreenCells)
    ->Arg(kMiBCells)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// What cp does: read the three files and write their bytes out.
void BM_PlainCopy(benchmark::State& state) {
    const std::string& root = dir(state.range(0)).root;
    for (auto _ : state) {
        std::ofstream out(root + "/COPY.BIN", std::ios::binary);
        for (const char* name : {"DATA.KVE", "DATA.KVT", "DATA.KVG"}) {
            std::ifstream in(root + "/" + name, std::ios::binary);
            out << in.rdbuf();
        }
    }
}
BENCHMARK(BM_PlainCopy)
    ->Arg(kScreenCells)
    ->Arg(kMiBCells)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace

// `--write-sets DIR` only writes the two sets into DIR/ordinary and DIR/large, for timing
// the converter's whole process beside cp (bench/compare.py).
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write-sets") {
        BenchDir ordinary(kScreenCells, std::string(argv[2]) + "/ordinary");
        BenchDir large(kMiBCells, std::string(argv[2]) + "/large");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
