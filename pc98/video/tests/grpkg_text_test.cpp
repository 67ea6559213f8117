// GPUT2: the draw modes, the cell size of each kind of code, and clipping.
#include <string>

#include "pc98/video/tests/grpkg_fixture.h"

namespace pc98::video::testing {
namespace {

struct TextTest : PackageTest {
    void SetUp() override { ASSERT_EQ(call(0xA0), 0); }

    uint8_t put(int x, int y, uint16_t code, uint8_t mode, uint8_t fg, uint8_t bg) {
        words({x, y, code}), b(6, mode), b(7, 1), b(8, fg), b(9, bg);
        return call(0xAD);
    }
};

TEST_F(TextTest, DrawModesCombineTheImageWithTheScreen) {
    // Row 0 of the fake "A" is 41h: dots at columns 1 and 7. Screen colour 3 (blue, red),
    // foreground 6 (red, green), background 1 (blue).
    struct Case {
        uint8_t mode;
        int dot, blank;
    };
    const Case cases[] = {
        {0, 6, 1},  // PSET
        {1, 1, 6},  // PRESET: each colour complemented
        {2, 7, 3},  // OR
        {3, 2, 1},  // AND
        {4, 5, 2},  // XOR
    };
    for (const Case& c : cases) {
        fill_screen(3);
        EXPECT_EQ(put(64, 32, 0x8041, c.mode, 6, 1), 0);
        EXPECT_EQ(px(65, 32), c.dot) << int(c.mode);
        EXPECT_EQ(px(71, 32), c.dot) << int(c.mode);
        EXPECT_EQ(px(64, 32), c.blank) << int(c.mode);
        EXPECT_EQ(px(63, 32), 3) << int(c.mode);  // outside the cell
    }
    EXPECT_NE(put(64, 32, 0x8041, 5, 6, 1), 0);
}

TEST_F(TextTest, PresetPutsEachColourComplementedInTheModesPlanes) {
    struct Case {
        uint8_t colour_mode, fg, bg;
        int dot, blank;
    };
    const Case cases[] = {
        {0, 2, 0, 5, 7},  // colour 2 on 0 is 5 on 7, not 0 on 2
        {1, 2, 0, 5, 7},
        {2, 2, 0, 13, 15},
        {2, 9, 4, 6, 11},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(colour_mode(c.colour_mode), 0);
        fill_screen(3);
        ASSERT_EQ(put(64, 32, 0x8041, 1, c.fg, c.bg), 0);
        EXPECT_EQ(px(65, 32), c.dot) << int(c.colour_mode) << " " << int(c.fg);
        EXPECT_EQ(px(64, 32), c.blank) << int(c.colour_mode) << " " << int(c.fg);
    }
}

TEST_F(TextTest, CellSizeFollowsTheCode) {
    struct Case {
        uint16_t code;
        int width, height;
        uint8_t row0;  // the first row's left byte
    };
    const Case cases[] = {
        {0x8041, 8, 16, 0x41}, {0x0041, 8, 16, 0x41}, {0x0150, 8, 8, 0xAF},
        {0x3021, 16, 16, 0x30}, {0x2921, 8, 16, 0x29}, {0x2B7F, 8, 16, 0x2B},
        {0x7021, 16, 16, 0x00},  // no glyph: blank
    };
    for (const Case& c : cases) {
        fill_screen(0);
        EXPECT_EQ(put(100, 50, c.code, 0, 7, 4), 0);
        // Every pixel of the cell is either colour; nothing outside it changed.
        int w = 0, h = 0;
        while (px(100 + w, 50) != 0) ++w;
        while (px(100, 50 + h) != 0) ++h;
        EXPECT_EQ(w, c.width) << std::hex << c.code;
        EXPECT_EQ(h, c.height) << std::hex << c.code;
        EXPECT_EQ(count(0), kScreenWidth * kScreenHeight - c.width * c.height) << std::hex << c.code;
        uint8_t left = 0;
        for (int d = 0; d < 8; ++d) left = uint8_t(left << 1 | (px(100 + d, 50) == 7));
        EXPECT_EQ(left, c.row0) << std::hex << c.code;
    }
    // The right half of a 16-dot glyph: row 0 of 3021h is 30h 21h.
    fill_screen(0);
    put(0, 0, 0x3021, 0, 7, 0);
    std::string right;
    for (int d = 8; d < 16; ++d) right += px(d, 0) ? '1' : '0';
    EXPECT_EQ(right, "00100001");
}

TEST_F(TextTest, CellsClipAtEveryEdgeWithoutWrapping) {
    EXPECT_EQ(put(636, 392, 0x3021, 0, 7, 2), 0);
    EXPECT_EQ(count(0), kScreenWidth * kScreenHeight - 4 * 8);
    EXPECT_EQ(px(0, 393), 0);
    fill_screen(0);
    EXPECT_EQ(put(-4, -10, 0x8041, 0, 7, 2), 0);
    EXPECT_EQ(count(0), kScreenWidth * kScreenHeight - 4 * 6);
}

}  // namespace
}  // namespace pc98::video::testing
