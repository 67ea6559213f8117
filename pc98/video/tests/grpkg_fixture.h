// A machine with the graphics package installed, a small glyph source of its own, and
// helpers that call the package through its vectors and read pixels from the planes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>

#include "pc98/cpu.h"
#include "pc98/machine.h"
#include "pc98/video/display.h"
#include "pc98/video/grpkg.h"

namespace pc98::video::testing {

// Glyphs that a test can tell apart: ANK code c has rows r with the byte c ^ r (row 0 of
// "A" is 41h); the 8 x 8 set has the complement; a kanji has rows of its code and known
// only for first bytes below 70h.
class FakeGlyphs : public GlyphSource {
public:
    bool kanji16(uint16_t jis, uint8_t out[32]) const override {
        if ((jis >> 8) >= 0x70) return false;
        for (int r = 0; r < 16; ++r) {
            out[2 * r] = uint8_t(jis >> 8) ^ uint8_t(r);
            out[2 * r + 1] = uint8_t(jis) ^ uint8_t(r);
        }
        return true;
    }
    void ank16(uint8_t code, uint8_t out[16]) const override {
        for (int r = 0; r < 16; ++r) out[r] = uint8_t(code ^ r);
    }
    void ank8(uint8_t code, uint8_t out[8]) const override {
        for (int r = 0; r < 8; ++r) out[r] = uint8_t(~(code ^ r));
    }
};

// The work segment and block offset the system's graphics layer uses.
inline constexpr uint16_t kWorkSeg = 0x2000;
inline constexpr uint16_t kBlockOff = 0x16BC;

struct PackageTest : ::testing::Test {
    Machine m;
    MachineScope scope{m};
    FakeGlyphs glyphs;
    GraphicsPackage& pkg = install_graphics(m, &glyphs, GraphicsOptions{});
    GraphicsMemory& gm = *m.find<GraphicsMemory>();

    FarPtr block() const { return FarPtr(kWorkSeg, kBlockOff); }
    void clear_block() { m.mem.fill(block(), 0, 50); }
    void b(int off, uint8_t v) { m.mem.poke(block() + off, v); }
    void w(int off, int v) { m.mem.pokew(block() + off, uint16_t(v)); }
    // Several word fields from offset 0 on.
    void words(std::initializer_list<int> vs) {
        int off = 0;
        for (int v : vs) w((off += 2) - 2, v);
    }

    // Calls the package's interrupt n with DS:BX at the block; returns AH.
    uint8_t call(uint8_t n) {
        Regs r{};
        r.x.bx = kBlockOff;
        SRegs s = m.program_sregs();
        s.ds = kWorkSeg;
        int86x(n, &r, &r, &s);
        return r.h.ah;
    }
    // GCOLOR1 choosing colour mode `mode` (FFh: kept) and keeping the colours; returns AH.
    uint8_t colour_mode(uint8_t mode) {
        b(1, 0xFF), b(2, 0xFF), b(3, 0xFF), b(4, mode);
        return call(0xA3);
    }

    // A tile in machine memory; returns its far address.
    FarPtr put_tile(std::initializer_list<uint8_t> bytes) {
        FarPtr at(0x3000, 0x0100);
        int i = 0;
        for (uint8_t v : bytes) m.mem.poke(at + i++, v);
        return at;
    }

    // The colour of a pixel of a page over all four planes.
    int px(int x, int y, int page = -1) const {
        if (page < 0) page = gm.state.access_page;
        int at = y * kPlaneBytesPerRow + x / 8, c = 0;
        for (int p = 0; p < kPlaneCount; ++p)
            c |= ((gm.plane(page, p)[at] >> (7 - (x & 7))) & 1) << p;
        return c;
    }
    // How many pixels of the access page (400 rows) have colour c.
    int count(int c) const {
        int n = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) n += px(x, y) == c;
        return n;
    }
    void fill_screen(uint8_t colour) {
        for (int p = 0; p < kPlaneCount; ++p)
            std::memset(gm.access_plane(p), (colour >> p) & 1 ? 0xFF : 0, kPlaneSize);
    }
};

}  // namespace pc98::video::testing
