// Process time of converting the largest old data set (a 62-byte header, 2,000 cells,
// 501 objects) beside a plain copy of the same three files' bytes into one file.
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

struct BenchDir {
    std::string root;
    BenchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "cnvbench.XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        root = tmpl;
        OldSet s;
        for (uint16_t row = 0; row < 25; ++row)
            for (uint16_t col = 0; col < 80; ++col) s.cells += old_cell(col, row, 'A', 0, 0xE1, '4');
        for (int i = 0; i < 501; ++i) {
            // The largest new kinds: strings and fans with tiles, in turn.
            if (i % 2) s.add(OldRecord(11).words(4, {1, 2, 3, 4, 5, 6, 0}).words(20, {0x41, 0x82A0}));
            else s.add(OldRecord(8).words(4, {1, 2, 3, 4, 5, 3, 6, 7, 8, 9, 32}).ramp(26, 32));
        }
        write("DATA.KVE", s.header.bytes());
        write("DATA.KVT", s.cells);
        write("DATA.KVG", s.objects);
    }
    ~BenchDir() { std::filesystem::remove_all(root); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(root + "/" + name, std::ios::binary) << bytes;
    }
};

BenchDir& dir() {
    static BenchDir d;
    return d;
}

void BM_Convert(benchmark::State& state) {
    pc98::MachineConfig cfg;
    cfg.drive_roots[0] = dir().root;
    cfg.host_cwd = dir().root;
    cfg.console_out = [](std::string_view) {};
    for (auto _ : state) {
        pc98::Machine m(cfg);
        pc98::RunSettings settings;
        settings.args = {"DATA", "OUT"};
        if (pc98::run_in_machine(m, pc98::ProgramSpec{"CONVERT", cnv_main}, settings) != 0)
            state.SkipWithError("conversion failed");
    }
}
BENCHMARK(BM_Convert)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// What cp does: read the three files and write their bytes out.
void BM_PlainCopy(benchmark::State& state) {
    for (auto _ : state) {
        std::ofstream out(dir().root + "/COPY.BIN", std::ios::binary);
        for (const char* name : {"DATA.KVE", "DATA.KVT", "DATA.KVG"}) {
            std::ifstream in(dir().root + "/" + name, std::ios::binary);
            out << in.rdbuf();
        }
    }
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
