// Font loading and frame composing times (run by hand, not by the tests).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "pc98/devices/kanji_rom.h"
#include "pc98/machine.h"
#include "pc98/video/composer.h"
#include "pc98/video/display.h"
#include "pc98/video/fonts.h"

namespace pc98::video {
namespace {

void BM_LoadFonts(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto fonts = FontSet::load(error);
        if (!fonts) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(fonts);
    }
}
BENCHMARK(BM_LoadFonts)->Unit(benchmark::kMillisecond);

// A full screen of kanji, reversed and underlined cells over sixteen-colour graphics;
// with argument 0 every cell is secret, which leaves the graphics alone to compose.
void BM_ComposeFrame(benchmark::State& state) {
    const uint8_t visible = state.range(0) ? 0xE1 : 0xE0;
    std::string error;
    auto fonts = FontSet::load(error);
    if (!fonts) {
        state.SkipWithError(error.c_str());
        return;
    }
    MachineConfig config;
    config.console_out = [](std::string_view) {};
    Machine m{config};
    MachineScope scope{m};
    install_kanji_rom(m, *fonts);
    GraphicsMemory& gm = m.attach(std::make_unique<GraphicsMemory>(m));
    gm.state.colour_mode = 2;
    for (int p = 0; p < kPlaneCount; ++p)
        for (int i = 0; i < kPlaneSize; ++i) gm.plane(0, p)[i] = uint8_t(i * (p + 3));
    for (int row = 0; row < 25; ++row)
        for (int col = 0; col < 80; ++col) {
            uint16_t pos = uint16_t(row * 160 + col * 2);
            m.mem.poke(FarPtr(0xA000, pos), uint8_t(0x10 + row));
            m.mem.poke(FarPtr(0xA000, uint16_t(pos + 1)),
                       uint8_t(0x21 + col / 2 + (col & 1) * 0x80));
            m.mem.poke(FarPtr(0xA200, pos), uint8_t(visible | (col & 0x0C)));
        }
    std::vector<uint32_t> frame(size_t(kScreenWidth) * kScreenHeight);
    for (auto _ : state) {
        compose_frame(m, frame.data(), true);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_ComposeFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pc98::video

BENCHMARK_MAIN();
