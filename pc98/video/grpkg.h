// The ROM graphics package (software interrupts A0h-ADh) with its entry table and ANK
// character table in segment F990h, and the graphics BIOS line of INT 18h AH=47h.
#pragma once

#include <array>
#include <cstdint>

#include "pc98/machine.h"
#include "pc98/video/display.h"
#include "pc98/video/glyph_source.h"

namespace pc98::video {

namespace grpkg {
inline constexpr uint16_t kRomSeg = 0xF990;
inline constexpr uint16_t kCountOff = 0x0000;      // number of entries
inline constexpr uint16_t kEntriesOff = 0x0004;    // (vector, handler offset) words
inline constexpr uint16_t kAnkPointerOff = 0x003A; // base of the ANK character table
inline constexpr uint8_t kAnkBaseCode = 0x42;      // the code whose glyph sits at the base
inline constexpr uint8_t kFirstVector = 0xA0;
inline constexpr uint8_t kLastVector = 0xAD;
inline constexpr int kVectorCount = kLastVector - kFirstVector + 1;
inline constexpr int kMaxTileLength = 32;

// Statuses returned in AH.
inline constexpr uint8_t kOk = 0;
inline constexpr uint8_t kBadParameter = 1;
inline constexpr uint8_t kNotSupported = 2;
inline constexpr uint8_t kStartFailed = 3;

// The parameter block at DS:BX, read in place.
struct Block {
    const Memory& mem;
    FarPtr at;

    uint8_t b(int off) const { return mem.peek(at + off); }
    int16_t w(int off) const { return int16_t(mem.peekw(at + off)); }
    uint16_t uw(int off) const { return mem.peekw(at + off); }
    FarPtr far(int off) const { return FarPtr(uw(off + 2), uw(off)); }
};
}  // namespace grpkg

struct GraphicsOptions {
    bool board16 = true;       // 0000:054Ch reports the 16-colour board
    bool ginit_fails = false;  // GINIT returns a failure status
};
// PC98_16COLOR=0 reports no 16-colour board; PC98_GINIT_FAIL=1 makes GINIT fail.
GraphicsOptions graphics_options_from_environment();

class Canvas;
class Ink;

class GraphicsPackage : public Component {
public:
    GraphicsPackage(Machine& m, GraphicsMemory& gm, const GlyphSource* glyphs,
                    const GraphicsOptions& options);

    // Lays out segment F990h, points the vectors at the package and registers AH=47h.
    void install();

    // For tests: the next call through `vector` returns `status` and does nothing else.
    void fail_next(uint8_t vector, uint8_t status);
    void set_ginit_fails(bool fails) { options_.ginit_fails = fails; }

    uint8_t background() const { return background_; }
    uint8_t foreground() const { return foreground_; }
    uint8_t border() const { return border_; }

private:
    void dispatch(uint8_t vector, Regs& r, SRegs& s);
    uint8_t call(uint8_t vector, const grpkg::Block& b);
    void lay_out_rom();
    void load_default_palettes();

    Canvas canvas();
    int plane_count() const { return gm_.state.colour_mode == 2 ? 4 : 3; }
    bool read_tile(FarPtr at, int length, Ink& ink) const;

    uint8_t ginit();
    uint8_t gscreen(const grpkg::Block& b);
    uint8_t gcolor1(const grpkg::Block& b);
    uint8_t gcolor2(const grpkg::Block& b);
    uint8_t gcls();
    uint8_t gpset(const grpkg::Block& b);
    uint8_t gline(const grpkg::Block& b);
    uint8_t gcircle(const grpkg::Block& b);
    uint8_t gpaint1(const grpkg::Block& b);
    uint8_t gpaint2(const grpkg::Block& b);
    uint8_t gput2(const grpkg::Block& b);
    void bios_line(Regs& r, SRegs& s);

    Machine& m_;
    GraphicsMemory& gm_;
    const GlyphSource* glyphs_;
    GraphicsOptions options_;
    uint8_t background_ = 0, foreground_ = 7, border_ = 0;
    std::array<int, grpkg::kVectorCount> injected_;
    // The display holds a digital and an analogue palette. The display state's palette is
    // the one the colour mode shows; this is the other, kept until a mode shows it again.
    std::array<uint16_t, 16> unshown_palette_{};
};

// Attaches the graphics planes (port A6h) and the package to a machine and reports the
// 16-colour board in 0000:054Ch. The glyph source, when given, must outlive the machine.
GraphicsPackage& install_graphics(Machine& m, const GlyphSource* glyphs,
                                  const GraphicsOptions& options = graphics_options_from_environment());

}  // namespace pc98::video
