// The glyph set read from the system's fonts and the glyphs drawn for what they lack.
#include "pc98/video/fonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace pc98::video {
namespace {

const FontSet& fonts() {
    static std::string error;
    static std::unique_ptr<FontSet> set = FontSet::load(error);
    if (!set) ADD_FAILURE() << error;
    return *set;
}

std::vector<uint8_t> ank(uint8_t code) {
    std::vector<uint8_t> rows(16);
    fonts().ank16(code, rows.data());
    return rows;
}

std::vector<uint8_t> kanji(uint16_t jis, bool* found = nullptr) {
    std::vector<uint8_t> rows(32, 0xAA);
    bool f = fonts().kanji16(jis, rows.data());
    if (found) *found = f;
    return rows;
}

bool blank(const std::vector<uint8_t>& rows) {
    for (uint8_t b : rows)
        if (b) return false;
    return true;
}

// Rows as the font draws them, picked where a wrong charmap (Unicode instead of JIS),
// a wrong baseline or a mirrored bit order would differ.
TEST(FontSetTest, GlyphsComeFromTheFontsByJisCode) {
    struct Case {
        const char* what;
        std::vector<uint8_t> rows;
        int row;
        std::vector<uint8_t> expected;  // one byte, or two for a 16-dot row
    };
    const Case cases[] = {
        {"A row 0", ank('A'), 0, {0x00}},
        {"A apex", ank('A'), 1, {0x10}},
        {"A bar", ank('A'), 9, {0x7C}},
        {"A feet", ank('A'), 12, {0x82}},
        {"yen at 5Ch", ank(0x5C), 0, {0x82}},
        {"yen bar", ank(0x5C), 7, {0xFE}},
        {"kanji 3021h row 0", kanji(0x3021), 0, {0x00, 0x00}},
        {"kanji 3021h top", kanji(0x3021), 1, {0x3F, 0xFF}},
        {"kanji 3021h base", kanji(0x3021), 14, {0x7F, 0xFF}},
    };
    for (const Case& c : cases) {
        size_t width = c.expected.size();
        std::vector<uint8_t> got(c.rows.begin() + long(c.row * width),
                                 c.rows.begin() + long((c.row + 1) * width));
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(FontSetTest, CodesWithoutAGlyphAreBlankAndReported) {
    for (uint16_t jis : {0x217F, 0x2D21, 0x7F21, 0x0041, 0x3000, 0x2B40}) {
        bool found = true;
        EXPECT_TRUE(blank(kanji(jis, &found))) << std::hex << jis;
        EXPECT_FALSE(found) << std::hex << jis;
    }
    EXPECT_TRUE(blank(ank(0x20)));
    EXPECT_TRUE(blank(ank(0x00)));
}

// The kanji ROM's narrow rows repeat the half-width set in their left halves.
TEST(FontSetTest, NarrowRowsHoldTheHalfWidthSet) {
    struct Case {
        uint16_t jis;
        uint8_t ank;
    };
    for (Case c : {Case{0x2941, 0x41}, Case{0x2920, 0x20}, Case{0x2A21, 0xA1}, Case{0x2A60, 0xE0},
                   Case{0x2B35, 0x95}}) {
        bool found = false;
        std::vector<uint8_t> wide = kanji(c.jis, &found);
        EXPECT_TRUE(found) << std::hex << c.jis;
        std::vector<uint8_t> left(16), right(16);
        for (int y = 0; y < 16; ++y) {
            left[size_t(y)] = wide[size_t(2 * y)];
            right[size_t(y)] = wide[size_t(2 * y + 1)];
        }
        EXPECT_EQ(left, ank(c.ank)) << std::hex << c.jis;
        EXPECT_TRUE(blank(right)) << std::hex << c.jis;
    }
}

// The graphic characters are drawn here: none of them may come out blank, and the
// line pieces must meet their neighbours and the full-width ruled lines.
TEST(FontSetTest, GraphicCharactersAreDrawnAndJoin) {
    for (int code = 0x80; code <= 0xFF; ++code) {
        if (code >= 0xA0 && code < 0xE0) continue;
        bool unused = (code >= 0xF8 && code <= 0xFB) || code >= 0xFD;
        EXPECT_EQ(blank(ank(uint8_t(code))), unused) << std::hex << code;
    }
    EXPECT_EQ(ank(0x87), std::vector<uint8_t>(16, 0xFF));  // full block
    std::vector<uint8_t> low = ank(0x83);                  // lower half block
    EXPECT_EQ(low[7], 0x00);
    EXPECT_EQ(low[8], 0xFF);

    // The horizontal line lies on the row of the full-width one and reaches both edges.
    std::vector<uint8_t> horizontal = ank(0x95), full = kanji(0x2821);
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(horizontal[size_t(y)], full[size_t(2 * y)]) << "row " << y;
        EXPECT_EQ(ank(0x8F)[size_t(y)] & 0x10, 0x10) << "cross, row " << y;  // column 3
    }
    // A corner's arms end where the straight pieces run.
    std::vector<uint8_t> corner = ank(0x98);
    EXPECT_EQ(corner[15], 0x10);
    EXPECT_EQ(corner[7] & 0x01, 0x01);
}

TEST(FontSetTest, EightDotSetFollowsTheSixteenDotSet) {
    uint8_t small[8];
    fonts().ank8(' ', small);
    EXPECT_EQ(std::vector<uint8_t>(small, small + 8), std::vector<uint8_t>(8, 0));
    for (uint8_t code : {uint8_t('A'), uint8_t(0xB1), uint8_t(0x98)}) {
        fonts().ank8(code, small);
        EXPECT_FALSE(blank(std::vector<uint8_t>(small, small + 8))) << std::hex << int(code);
    }
    fonts().ank8(0x87, small);  // the full block stays full
    EXPECT_EQ(std::vector<uint8_t>(small, small + 8), std::vector<uint8_t>(8, 0xFF));
}

TEST(FontSetTest, MissingFontsNameThePackage) {
    std::string error;
    EXPECT_EQ(FontSet::load_from("/nonexistent-font-dir", error), nullptr);
    EXPECT_NE(error.find("xfonts-shinonome"), std::string::npos) << error;
    EXPECT_NE(error.find("/nonexistent-font-dir/shnm8x16r.pcf.gz"), std::string::npos) << error;

    // The setting names the directory in place of the system's.
    const char* old = std::getenv(kFontDirVariable);
    std::string saved = old ? old : "";
    setenv(kFontDirVariable, "/nonexistent-font-dir", 1);
    error.clear();
    EXPECT_EQ(FontSet::load(error), nullptr);
    EXPECT_NE(error.find("/nonexistent-font-dir"), std::string::npos) << error;
    if (old)
        setenv(kFontDirVariable, saved.c_str(), 1);
    else
        unsetenv(kFontDirVariable);
}

}  // namespace
}  // namespace pc98::video
