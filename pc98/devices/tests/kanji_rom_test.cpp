// The kanji ROM's dot access through its ports, driven as the system's glyph reader
// drives it.
#include "pc98/devices/kanji_rom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "pc98/machine.h"
#include "pc98/video/fonts.h"
#include "testsupport/font_set.h"

namespace pc98::video {
namespace {

const FontSet& fonts() { return testsupport::shared_fonts(); }

struct KanjiRomTest : ::testing::Test {
    Machine m;
    MachineScope scope{m};
    void SetUp() override { install_kanji_rom(m, fonts()); }

    // 68h 0Bh, the code, then per row the left and the right byte; 68h 0Ah.
    std::array<uint8_t, 32> read_glyph(uint16_t jis) {
        std::array<uint8_t, 32> rows{};
        m.out(0x68, 0x0B);
        m.out(0xA3, uint8_t((jis >> 8) - 0x20));
        m.out(0xA1, uint8_t(jis));
        for (int r = 0; r < 16; ++r) {
            m.out(0xA5, uint8_t(r + 0x20));
            rows[size_t(2 * r)] = m.in(0xA9);
            m.out(0xA5, uint8_t(r));
            rows[size_t(2 * r + 1)] = m.in(0xA9);
        }
        m.out(0x68, 0x0A);
        return rows;
    }
    std::array<uint8_t, 32> from_font(uint16_t jis) {
        std::array<uint8_t, 32> rows{};
        fonts().kanji16(jis, rows.data());
        return rows;
    }
};

TEST_F(KanjiRomTest, PortsGiveTheFontsBitmap) {
    std::array<uint8_t, 32> rows = read_glyph(0x3021);
    EXPECT_EQ(rows, from_font(0x3021));
    EXPECT_EQ(rows[2], 0x3F);  // row 1, left byte
    EXPECT_EQ(rows[3], 0xFF);  // row 1, right byte
    // A second code after the first, and a narrow one: the half-width "A" on the left.
    EXPECT_EQ(read_glyph(0x4E7E), from_font(0x4E7E));
    std::array<uint8_t, 32> narrow = read_glyph(0x2941);
    uint8_t a[16];
    fonts().ank16('A', a);
    for (int r = 0; r < 16; ++r) {
        EXPECT_EQ(narrow[size_t(2 * r)], a[r]) << "row " << r;
        EXPECT_EQ(narrow[size_t(2 * r + 1)], 0) << "row " << r;
    }
}

TEST_F(KanjiRomTest, DataPortReadsNothingWithoutDotAccess) {
    m.out(0xA3, 0x10);
    m.out(0xA1, 0x21);
    m.out(0xA5, 0x21);
    EXPECT_EQ(m.in(0xA9), 0xFF);
    m.out(0x68, 0x0B);
    EXPECT_EQ(m.in(0xA9), 0x3F);
    m.out(0x68, 0x0A);
    EXPECT_EQ(m.in(0xA9), 0xFF);
}

TEST_F(KanjiRomTest, Codes00xxReadTheHalfWidthGlyphsOnTheLeft) {
    for (uint8_t code : {uint8_t('A'), uint8_t(0x00), uint8_t(0xB1), uint8_t(0xFF)}) {
        std::array<uint8_t, 32> rows = read_glyph(uint16_t(0x2000 | code));  // A3h 00h
        uint8_t ank[16];
        fonts().ank16(code, ank);
        for (int r = 0; r < 16; ++r) {
            EXPECT_EQ(rows[size_t(2 * r)], ank[r]) << std::hex << int(code) << " row " << r;
            EXPECT_EQ(rows[size_t(2 * r + 1)], 0) << std::hex << int(code) << " row " << r;
        }
    }
    uint8_t a[16];
    fonts().ank16('A', a);
    EXPECT_NE(std::count(a, a + 16, 0), 16);  // the glyph compared is not blank
}

TEST_F(KanjiRomTest, CodeWithoutGlyphReadsBlank) {
    EXPECT_EQ(read_glyph(0x2D21), (std::array<uint8_t, 32>{}));
}

}  // namespace
}  // namespace pc98::video
