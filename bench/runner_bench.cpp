// Costs of running programs headless: starting a program that waits for its first key,
// and a program's continuous keyboard polling. Targets: both under 20 ms of process time.
#include <benchmark/benchmark.h>

#include <memory>

#include "pc98/cpu.h"
#include "pc98/runner.h"

namespace {

using namespace pc98;

MachineConfig quiet_config() {
    MachineConfig c = config_from_environment();
    c.console_out = [](std::string_view) {};
    return c;
}

// Greets, then waits for a key (the empty script ends it there with status 3).
int waits_for_first_key(int, char**) {
    Regs r{};
    r.h.ah = 0x06;
    r.h.dl = 'A';
    int86(0x21, &r, &r);
    r.h.ah = 0x07;
    int86(0x21, &r, &r);
    return 0;
}

void BM_StartAndWaitForFirstKey(benchmark::State& state) {
    for (auto _ : state) {
        auto m = std::make_unique<Machine>(quiet_config());
        int status = run_in_machine(*m, ProgramSpec{"bench", waits_for_first_key}, {}, "");
        if (status != kExitNoInput) state.SkipWithError("the program did not wait for a key");
    }
}
BENCHMARK(BM_StartAndWaitForFirstKey)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// An input source with nothing to give, as a window without host events.
struct NoEvents : InputSource {
    void on_input_wait(WaitKind) override {}
};

constexpr int kPolls = 100000;

void BM_EmptyKeyboardPolls(benchmark::State& state) {
    auto m = std::make_unique<Machine>(quiet_config());
    MachineScope scope(*m);
    NoEvents none;
    m->set_input_source(&none);
    for (auto _ : state) {
        for (int i = 0; i < kPolls; ++i) {
            Regs r{};
            r.h.ah = 0x06;
            r.h.dl = 0xFF;
            int86(0x21, &r, &r);
            benchmark::DoNotOptimize(r);
        }
    }
    m->set_input_source(nullptr);
    state.SetItemsProcessed(state.iterations() * kPolls);
}
BENCHMARK(BM_EmptyKeyboardPolls)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
