// The composed frame: text cells by their attributes and codes over the graphics planes,
// the colour modes, pages, line modes, text modes and the hardware cursor.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "pc98/console.h"
#include "pc98/cpu.h"
#include "pc98/devices/kanji_rom.h"
#include "pc98/machine.h"
#include "pc98/video/composer.h"
#include "pc98/video/display.h"

namespace pc98::video {
namespace {

constexpr uint32_t kBlack = 0xFF000000, kBlue = 0xFF0000FF, kRed = 0xFFFF0000, kWhite = 0xFFFFFFFF;

// Glyphs whose rows tell their code: ANK c has c in rows 0-14 (space is blank), a kanji
// its first byte on the left and its second on the right; row 15 stays clear so that an
// underline shows. The 8 x 8 set is a diagonal.
class CodeGlyphs : public GlyphSource {
  public:
    bool kanji16(uint16_t jis, uint8_t out[32]) const override {
        for (int r = 0; r < 16; ++r) {
            out[2 * r] = r < 15 ? uint8_t(jis >> 8) : 0;
            out[2 * r + 1] = r < 15 ? uint8_t(jis) : 0;
        }
        return true;
    }
    void ank16(uint8_t code, uint8_t out[16]) const override {
        for (int r = 0; r < 16; ++r) out[r] = code != 0x20 && r < 15 ? code : 0;
    }
    void ank8(uint8_t, uint8_t out[8]) const override {
        for (int r = 0; r < 8; ++r) out[r] = uint8_t(0x80 >> r);
    }
};

MachineConfig quiet_console() {
    MachineConfig c;
    c.console_out = [](std::string_view) {};
    return c;
}

struct ComposerTest : ::testing::Test {
    Machine m{quiet_console()};
    MachineScope scope{m};
    CodeGlyphs glyphs;
    GraphicsMemory& gm = m.attach(std::make_unique<GraphicsMemory>(m));
    std::vector<uint32_t> frame = std::vector<uint32_t>(kScreenWidth * kScreenHeight);

    void SetUp() override {
        install_kanji_rom(m, glyphs);
        for (int i = 0; i < 8; ++i) gm.state.palette[size_t(i)] = uint16_t(i);
    }

    void cell(int col, int row, uint8_t c0, uint8_t c1, uint8_t attr, int bytes_per_col = 2) {
        uint16_t pos = uint16_t(row * 160 + col * bytes_per_col);
        m.mem.poke(FarPtr(0xA000, pos), c0);
        m.mem.poke(FarPtr(0xA000, uint16_t(pos + 1)), c1);
        m.mem.poke(FarPtr(0xA200, pos), attr);
    }
    // Sets colour number `colour` at (x, y) of a page's planes.
    void dot(int page, int x, int y, int colour) {
        for (int p = 0; p < kPlaneCount; ++p) {
            uint8_t& b = gm.plane(page, p)[y * 80 + x / 8];
            uint8_t bit = uint8_t(0x80 >> (x % 8));
            b = colour & (1 << p) ? b | bit : b & ~bit;
        }
    }
    void fill_graphics(int colour) {
        for (int p = 0; p < kPlaneCount; ++p)
            std::fill_n(gm.plane(0, p), kPlaneSize, colour & (1 << p) ? 0xFF : 0x00);
    }
    void compose(bool blink_phase = true) { compose_frame(m, frame.data(), blink_phase); }
    uint32_t px(int x, int y) const { return frame[size_t(y * kScreenWidth + x)]; }
    // Which of the 8 pixels from (x, y) on, step `step`, have `colour`, bit 7 the first.
    uint8_t pixels_of(uint32_t colour, int x, int y, int step = 1) const {
        uint8_t bits = 0;
        for (int i = 0; i < 8; ++i)
            if (px(x + i * step, y) == colour) bits |= uint8_t(0x80 >> i);
        return bits;
    }
    void int18_text_mode(uint8_t al) {
        Regs r{};
        r.h.ah = 0x0A;
        r.h.al = al;
        int86(0x18, &r, &r);
    }
};

// Cell (3, 2) over blue graphics: its top-left pixel is (24, 32). Glyph row 0 is the code,
// glyph row 15 is clear.
TEST_F(ComposerTest, CellsFollowTheirAttributes) {
    struct Case {
        const char* what;
        uint8_t code, attr;
        bool blink_phase;
        uint32_t colour;
        uint8_t row0, row15;
    };
    const Case cases[] = {
        {"white", 0x41, 0xE1, true, kWhite, 0x41, 0x00},
        {"red", 0x41, 0x41, true, kRed, 0x41, 0x00},
        {"reverse cuts the glyph out", 0x41, 0xE5, true, kWhite, 0xBE, 0xFF},
        {"secret", 0x41, 0xE0, true, kWhite, 0x00, 0x00},
        {"secret reverse", 0x41, 0xE4, true, kWhite, 0x00, 0x00},
        {"underline", 0x41, 0xE9, true, kWhite, 0x41, 0xFF},
        {"vertical line", 0x41, 0xF1, true, kWhite, 0xC1, 0x80},
        {"blink lit", 0x41, 0xE3, true, kWhite, 0x41, 0x00},
        {"blink dark", 0x41, 0xE3, false, kWhite, 0x00, 0x00},
        {"blink dark reversed", 0x41, 0xE7, false, kWhite, 0xFF, 0xFF},
        {"blank", 0x20, 0xE1, true, kWhite, 0x00, 0x00},
        {"empty", 0x00, 0x00, true, kWhite, 0x00, 0x00},
    };
    fill_graphics(1);
    for (const Case& c : cases) {
        cell(3, 2, c.code, 0, c.attr);
        compose(c.blink_phase);
        EXPECT_EQ(pixels_of(c.colour, 24, 32), c.row0) << c.what;
        EXPECT_EQ(pixels_of(c.colour, 24, 47), c.row15) << c.what;
        // Every dot the text leaves clear shows the graphics.
        EXPECT_EQ(pixels_of(kBlue, 24, 32), uint8_t(~c.row0)) << c.what;
        EXPECT_EQ(pixels_of(kBlue, 24, 47), uint8_t(~c.row15)) << c.what;
    }
}

TEST_F(ComposerTest, CodesChooseTheirGlyphAndHalf) {
    cell(0, 0, 0x10, 0x21, 0xE1);  // left half of JIS 3021h
    cell(1, 0, 0x10, 0xA1, 0xE1);  // its right half
    cell(2, 0, 0x09, 0x41, 0xE1);  // narrow JIS 2941h: one cell, the left half
    cell(3, 0, 0xE0, 0x5A, 0xE1);  // narrow code of the 8 x 16 set
    cell(4, 0, 0xE1, 0x5A, 0xE1);  // narrow code of the 8 x 8 set, rows doubled
    compose();
    EXPECT_EQ(pixels_of(kWhite, 0, 5), 0x30);
    EXPECT_EQ(pixels_of(kWhite, 8, 5), 0x21);
    EXPECT_EQ(pixels_of(kWhite, 16, 5), 0x29);
    EXPECT_EQ(pixels_of(kWhite, 24, 5), 0x5A);
    EXPECT_EQ(pixels_of(kWhite, 32, 2), 0x40);
    EXPECT_EQ(pixels_of(kWhite, 32, 3), 0x40);

    m.out(0x68, 0x06);  // the 6 x 8 font: single-byte codes from the 8 x 8 set
    cell(5, 0, 0x41, 0, 0xE1);
    compose();
    EXPECT_EQ(pixels_of(kWhite, 40, 0), 0x80);
    EXPECT_EQ(pixels_of(kWhite, 40, 15), 0x01);
}

TEST_F(ComposerTest, ColourModesReadTheirPlanesThroughThePalette) {
    struct Case {
        int mode;
        uint16_t palette1, palette9;
        uint32_t expected;
    };
    dot(0, 100, 50, 9);  // blue and intensity planes
    const Case cases[] = {
        {0, 1, 2, kBlue},               // digital code, plane 3 not shown
        {1, 0x0A7, 0x5A3, 0xFFAA0077},  // GRB word, plane 3 not shown
        {2, 0x0A7, 0x5A3, 0xFFAA5533},  // sixteen colours: green 5, red A, blue 3
    };
    for (const Case& c : cases) {
        gm.state.colour_mode = c.mode;
        gm.state.palette[1] = c.palette1;
        gm.state.palette[9] = c.palette9;
        compose();
        EXPECT_EQ(px(100, 50), c.expected) << "mode " << c.mode;
    }
}

TEST_F(ComposerTest, DisplayedPageAndHiddenGraphics) {
    dot(0, 10, 10, 2);
    dot(1, 20, 10, 4);
    compose();
    EXPECT_EQ(px(10, 10), kRed);
    EXPECT_EQ(px(20, 10), kBlack);
    gm.state.display_page = 1;
    compose();
    EXPECT_EQ(px(10, 10), kBlack);
    EXPECT_EQ(px(20, 10), 0xFF00FF00);
    gm.state.graphics_shown = false;
    cell(2, 0, 0x41, 0, 0xE1);  // text stays over hidden graphics
    compose();
    EXPECT_EQ(px(20, 10), kBlack);
    EXPECT_EQ(pixels_of(kWhite, 16, 0), 0x41);
}

TEST_F(ComposerTest, TwoHundredLinesShowEachRowTwiceOrDimmed) {
    gm.state.lines400 = false;
    dot(0, 8, 10, 7);
    compose();
    EXPECT_EQ(px(8, 20), kWhite);
    EXPECT_EQ(px(8, 21), kWhite);
    EXPECT_EQ(px(8, 10), kBlack);
    m.out(0x68, 0x09);  // low brightness: the second copy dark
    compose();
    EXPECT_EQ(px(8, 20), kWhite);
    EXPECT_EQ(px(8, 21), kBlack);
}

TEST_F(ComposerTest, FortyColumnsAndTwentyRowsWidenAndDeepenCells) {
    int18_text_mode(0x03);
    cell(1, 1, 0x41, 0, 0xE9, 4);  // underlined, at byte 160 + 4
    compose();
    // Cell origin (16, 20); the glyph begins two dot rows down; each dot is two wide.
    EXPECT_EQ(pixels_of(kWhite, 16, 20), 0x00);
    EXPECT_EQ(pixels_of(kWhite, 16, 22, 2), 0x41);
    EXPECT_EQ(pixels_of(kWhite, 17, 22, 2), 0x41);
    EXPECT_EQ(pixels_of(kWhite, 16, 39, 2), 0xFF);
    EXPECT_EQ(px(15, 22), kBlack);  // nothing of it in the cell before
}

TEST_F(ComposerTest, CursorTakesItsFormAndBlinks) {
    auto csrform = [this](uint8_t p1, uint8_t p2, uint8_t p3) {
        m.out(0x62, 0x4B);
        for (uint8_t p : {p1, p2, p3}) m.out(0x60, p);
    };
    Regs r{};
    r.h.cl = 0x10;
    r.h.ah = 0x03;
    r.h.dl = 5;
    r.h.dh = 3;
    int86(0xDC, &r, &r);
    cell(5, 3, 0x20, 0, 0xE1);
    const int x = 40, y = 48;

    csrform(0x8F, 8, 0x7B);  // lower half, blinking
    compose(true);
    EXPECT_EQ(pixels_of(kWhite, x, y + 7), 0x00);
    EXPECT_EQ(pixels_of(kWhite, x, y + 8), 0xFF);
    EXPECT_EQ(pixels_of(kWhite, x, y + 15), 0xFF);
    compose(false);
    EXPECT_EQ(pixels_of(kWhite, x, y + 8), 0x00);

    csrform(0x8F, 0x20 | 14, 0x7B);  // underline, steady
    compose(false);
    EXPECT_EQ(pixels_of(kWhite, x, y + 13), 0x00);
    EXPECT_EQ(pixels_of(kWhite, x, y + 14), 0xFF);

    m.console().write("\x1B[>5h");  // hidden
    compose(true);
    EXPECT_EQ(pixels_of(kWhite, x, y + 14), 0x00);
}

}  // namespace
}  // namespace pc98::video
