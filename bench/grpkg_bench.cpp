// Painting the whole empty screen with GPAINT1 and with a 16-byte tile through GPAINT2.
#include <benchmark/benchmark.h>

#include "pc98/cpu.h"
#include "pc98/machine.h"
#include "pc98/video/grpkg.h"

namespace {

using namespace pc98;

constexpr uint16_t kWorkSeg = 0x2000, kBlockOff = 0x16BC;

uint8_t call(Machine& m, uint8_t n) {
    Regs r{};
    r.x.bx = kBlockOff;
    SRegs s = m.program_sregs();
    s.ds = kWorkSeg;
    m.interrupt(n, r, s);
    return r.h.ah;
}

void BM_PaintWholeScreen(benchmark::State& state) {
    Machine m;
    MachineScope scope(m);
    video::install_graphics(m, nullptr, {});
    FarPtr blk(kWorkSeg, kBlockOff);
    call(m, 0xA0);
    // Nothing on the screen has the border colour, so every call fills all of it.
    m.mem.pokew(blk, 320);
    m.mem.pokew(blk + 2, 200);
    m.mem.poke(blk + 4, 2);
    m.mem.poke(blk + 5, 7);
    for (auto _ : state) benchmark::DoNotOptimize(call(m, 0xA9));
}
BENCHMARK(BM_PaintWholeScreen)->Unit(benchmark::kMillisecond);

void BM_TilePaintWholeScreen(benchmark::State& state) {
    Machine m;
    MachineScope scope(m);
    video::install_graphics(m, nullptr, {});
    FarPtr blk(kWorkSeg, kBlockOff);
    call(m, 0xA0);
    m.mem.poke(blk + 4, 2);  // 16 colours: rows of four plane bytes
    m.mem.poke(blk + 1, 0xFF);
    m.mem.poke(blk + 2, 0xFF);
    m.mem.poke(blk + 3, 0xFF);
    call(m, 0xA3);
    FarPtr tile(0x3000, 0);
    const uint8_t bytes[16] = {0xAA, 0x55, 0x00, 0x00, 0x55, 0xAA, 0x00, 0x00,
                               0x0F, 0x00, 0xF0, 0x00, 0xF0, 0x00, 0x0F, 0x00};
    m.mem.write(tile, bytes, sizeof bytes);
    m.mem.pokew(blk, 320);
    m.mem.pokew(blk + 2, 200);
    m.mem.poke(blk + 5, 16);
    m.mem.pokew(blk + 6, tile.off);
    m.mem.pokew(blk + 8, tile.seg);
    m.mem.poke(blk + 10, 15);  // the tile never draws white-and-bright
    for (auto _ : state) benchmark::DoNotOptimize(call(m, 0xAA));
}
BENCHMARK(BM_TilePaintWholeScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
