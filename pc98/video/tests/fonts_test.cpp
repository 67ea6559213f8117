// The glyph set read from the system's fonts and the glyphs drawn for what they lack.
#include "pc98/video/fonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "testsupport/font_set.h"
#include "testsupport/temp_drive.h"

namespace pc98::video {
namespace {

const FontSet& fonts() { return testsupport::shared_fonts(); }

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
    // 2C23h and 2B70h lie either side of the line pieces.
    for (uint16_t jis : {0x217F, 0x2D21, 0x7F21, 0x0041, 0x3000, 0x2C23, 0x2B70}) {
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
    for (Case c :
         {Case{0x2941, 0x41}, Case{0x2920, 0x20}, Case{0x2A21, 0xA1}, Case{0x2A60, 0xE0}}) {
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

// Shift-JIS 8640h-86FCh to its JIS code of rows 2Bh and 2Ch.
uint16_t line_jis(uint16_t sjis) {
    unsigned s2 = sjis & 0xFF;
    if (s2 >= 0x9F) return uint16_t(0x2C00 | (s2 - 0x7E));
    return uint16_t(0x2B00 | (s2 - (s2 >= 0x80 ? 0x20 : 0x1F)));
}

// A run of line pieces side by side as dots: strip[y][x]. Row 2Bh pieces take 8 columns
// (the left half of their glyph), row 2Ch pieces 16.
using Strip = std::vector<std::vector<bool>>;
Strip strip_of(const std::vector<uint16_t>& sjis_codes) {
    Strip strip(16);
    for (uint16_t code : sjis_codes) {
        uint16_t jis = line_jis(code);
        bool found = false;
        std::vector<uint8_t> glyph = kanji(jis, &found);
        EXPECT_TRUE(found) << std::hex << jis;
        int width = (jis >> 8) == 0x2C ? 16 : 8;
        for (int y = 0; y < 16; ++y) {
            unsigned row = unsigned(glyph[size_t(2 * y)]) << 8 | glyph[size_t(2 * y + 1)];
            for (int x = 0; x < width; ++x) strip[size_t(y)].push_back(row & (0x8000u >> x));
        }
    }
    return strip;
}

// The runs of set dots of a strip row, as [first, last] pairs.
std::vector<std::pair<int, int>> runs(const std::vector<bool>& row) {
    std::vector<std::pair<int, int>> out;
    for (int x = 0; x < int(row.size()); ++x) {
        if (!row[size_t(x)]) continue;
        if (x == 0 || !row[size_t(x - 1)])
            out.push_back({x, x});
        else
            out.back().second = x;
    }
    return out;
}

// The samples of the customizer's ruled-line list read as the tops of frames: nothing
// above the middle row, the line across it (one row light, two heavy; whole, or dashed
// with gaps between the corners), and below it only the two verticals of the corners.
TEST(FontSetTest, RuledLineSamplesReadAsFrames) {
    struct Case {
        int type;
        std::vector<uint16_t> codes;
        int weight;
        bool dashed;
    };
    auto narrow = [](uint16_t left, uint16_t line, uint16_t right) {
        std::vector<uint16_t> v{left};
        v.insert(v.end(), 6, line);
        v.push_back(right);
        return v;
    };
    const Case cases[] = {
        {3, narrow(0x864F, 0x8643, 0x8653), 1, false},
        {4, narrow(0x864F, 0x8647, 0x8653), 1, true},
        {5, narrow(0x864F, 0x864B, 0x8653), 1, true},
        {6, narrow(0x8652, 0x8644, 0x8656), 2, false},
        {7, narrow(0x8652, 0x8648, 0x8656), 2, true},
        {8, narrow(0x8652, 0x864C, 0x8656), 2, true},
        {9, {0x86AE, 0x86A2, 0x86A2, 0x86B2}, 1, false},
        {10, {0x86AE, 0x86A6, 0x86A6, 0x86B2}, 1, true},
        {11, {0x86AE, 0x86AA, 0x86AA, 0x86B2}, 1, true},
        {12, {0x86B1, 0x86A3, 0x86A3, 0x86B5}, 2, false},
        {13, {0x86B1, 0x86A7, 0x86A7, 0x86B5}, 2, true},
        {14, {0x86B1, 0x86AB, 0x86AB, 0x86B5}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Strip strip = strip_of(c.codes);
        const int cell = c.codes.size() == 8 ? 8 : 16, width = int(strip[0].size());
        ASSERT_EQ(width, 64);  // eight columns of the text screen
        const int left = cell / 2 - 1, right = width - cell + left;
        for (int y = 0; y < 7; ++y) EXPECT_TRUE(runs(strip[size_t(y)]).empty()) << "row " << y;
        for (int y = 7; y < 7 + c.weight; ++y) {
            std::vector<std::pair<int, int>> r = runs(strip[size_t(y)]);
            ASSERT_FALSE(r.empty()) << "row " << y;
            EXPECT_EQ(r.front().first, left) << "row " << y;
            EXPECT_EQ(r.back().second, right + c.weight - 1) << "row " << y;
            EXPECT_EQ(r.size() > 1, c.dashed) << "row " << y;
        }
        const std::vector<std::pair<int, int>> sides = {{left, left + c.weight - 1},
                                                        {right, right + c.weight - 1}};
        for (int y = 7 + c.weight; y < 16; ++y) EXPECT_EQ(runs(strip[size_t(y)]), sides) << y;
    }
}

// A rule of line pieces runs along the middle row of its cells: one row for a light line,
// two for a heavy one, whole or broken into dashes that keep their rhythm across cells.
TEST(FontSetTest, RulesRunOnTheMiddleRows) {
    struct Case {
        uint16_t sjis;
        int weight, dashes_per_cell;
    };
    for (Case c : {Case{0x86A2, 1, 0}, Case{0x86A3, 2, 0}, Case{0x86A6, 1, 3}, Case{0x86AB, 2, 4},
                   Case{0x8643, 1, 0}, Case{0x864C, 2, 4}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.sjis);
        Strip strip = strip_of({c.sjis, c.sjis, c.sjis});
        for (int y = 0; y < 16; ++y) {
            bool on_line = y >= 7 && y < 7 + c.weight;
            std::vector<std::pair<int, int>> r = runs(strip[size_t(y)]);
            if (!on_line) {
                EXPECT_TRUE(r.empty()) << "row " << y;
                continue;
            }
            if (c.dashes_per_cell == 0) {
                EXPECT_EQ(r, (std::vector<std::pair<int, int>>{{0, int(strip[0].size()) - 1}}));
                continue;
            }
            ASSERT_EQ(int(r.size()), 3 * c.dashes_per_cell) << "row " << y;
            for (size_t i = 0; i + 1 < r.size(); ++i) EXPECT_GE(r[i + 1].first - r[i].second, 2);
            if (c.dashes_per_cell == 4) {  // a quarter of a cell each: all alike
                for (const auto& d : r) EXPECT_EQ(d.second - d.first, r[0].second - r[0].first);
            }
        }
    }
}

// Row 2Ch's pieces that the fonts' own ruled lines (JIS row 08h) also hold come out dot for
// dot the same, and row 2Bh's single lines are the half-width graphic characters: the two
// rows join the rest of the screen's lines. Every piece of row 2Bh is one column wide.
TEST(FontSetTest, LinePiecesJoinTheFontsLines) {
    const uint16_t row08[32] = {0x00, 0x02, 0x0C, 0x10, 0x18, 0x14, 0x1C, 0x2C, 0x24, 0x34, 0x3C,
                                0x01, 0x03, 0x0F, 0x13, 0x1B, 0x17, 0x23, 0x33, 0x2B, 0x3B, 0x4B,
                                0x20, 0x2F, 0x28, 0x37, 0x3F, 0x1D, 0x30, 0x25, 0x38, 0x42};
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(kanji(uint16_t(0x2C24 + row08[i])), kanji(uint16_t(0x2821 + i)))
            << "U+25" << std::hex << row08[i];

    struct Pair {
        uint8_t ank, piece;  // graphic character, offset from U+2500
    };
    for (Pair p : {Pair{0x95, 0x00}, Pair{0x96, 0x02}, Pair{0x98, 0x0C}, Pair{0x99, 0x10},
                   Pair{0x9A, 0x14}, Pair{0x9B, 0x18}, Pair{0x93, 0x1C}, Pair{0x92, 0x24},
                   Pair{0x91, 0x2C}, Pair{0x90, 0x34}, Pair{0x8F, 0x3C}}) {
        std::vector<uint8_t> wide = kanji(uint16_t(0x2B24 + p.piece)), left(16);
        for (int y = 0; y < 16; ++y) left[size_t(y)] = wide[size_t(2 * y)];
        EXPECT_EQ(left, ank(p.ank)) << std::hex << int(p.ank);
    }
    for (int i = 0; i < 0x4C; ++i) {
        std::vector<uint8_t> g = kanji(uint16_t(0x2B24 + i)), left, right;
        for (int y = 0; y < 16; ++y) {
            left.push_back(g[size_t(2 * y)]);
            right.push_back(g[size_t(2 * y + 1)]);
        }
        EXPECT_FALSE(blank(left)) << "U+25" << std::hex << i;
        EXPECT_TRUE(blank(right)) << "U+25" << std::hex << i;
    }
}

// The control range shows the four arrows, each its own.
TEST(FontSetTest, ArrowsAreDistinct) {
    const uint8_t codes[] = {0x1C, 0x1D, 0x1E, 0x1F};
    for (uint8_t a : codes) {
        EXPECT_FALSE(blank(ank(a))) << std::hex << int(a);
        for (uint8_t b : codes) {
            if (a < b) {
                EXPECT_NE(ank(a), ank(b)) << std::hex << int(a) << " " << int(b);
            }
        }
    }
}

// The control pictures 01h-1Bh: two letters a cell, the first wholly in the upper-left
// quarter, the second in the lower-right one, with blank rows between them. Codes that
// share a first (second) letter share that quarter and no others do, so each picture is
// its own and the letters follow the names.
TEST(FontSetTest, ControlPicturesHoldTheirTwoLettersInOppositeQuarters) {
    const char* const names[] = {"SH", "SX", "EX", "ET", "EQ", "AK", "BL", "BS", "HT",
                                 "LF", "HM", "CL", "CR", "SO", "SI", "DE", "D1", "D2",
                                 "D3", "D4", "NK", "SN", "EB", "CN", "EM", "SB", "EC"};
    // A quarter's rows: the left or right four dots of rows 0-7 or 8-15.
    auto quarter = [](const std::vector<uint8_t>& g, bool lower, bool right) {
        std::vector<uint8_t> q;
        for (int y = lower ? 8 : 0; y < (lower ? 16 : 8); ++y)
            q.push_back(uint8_t(right ? g[size_t(y)] & 0x0F : g[size_t(y)] >> 4));
        return q;
    };
    for (int i = 0; i < 27; ++i) {
        const uint8_t code = uint8_t(0x01 + i);
        SCOPED_TRACE(testing::Message() << std::hex << int(code) << " " << names[i]);
        const std::vector<uint8_t> g = ank(code);
        const auto upper = quarter(g, false, false), lower = quarter(g, true, true);
        EXPECT_FALSE(blank(upper));
        EXPECT_FALSE(blank(lower));
        EXPECT_TRUE(blank(quarter(g, false, true)));
        EXPECT_TRUE(blank(quarter(g, true, false)));
        EXPECT_EQ(g[7] | g[8], 0);  // the letters do not touch
        for (int k = 0; k < 27; ++k) {
            const std::vector<uint8_t> other = ank(uint8_t(0x01 + k));
            EXPECT_EQ(upper == quarter(other, false, false), names[i][0] == names[k][0]) << names[k];
            EXPECT_EQ(lower == quarter(other, true, true), names[i][1] == names[k][1]) << names[k];
        }
        for (uint8_t arrow = 0x1C; arrow <= 0x1F; ++arrow) EXPECT_NE(g, ank(arrow));
    }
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

// Every glyph a set gives, in one string.
std::string all_glyphs(const FontSet& set) {
    std::string out;
    uint8_t rows[32];
    for (int code = 0; code < 256; ++code) {
        set.ank16(uint8_t(code), rows);
        out.append(reinterpret_cast<char*>(rows), 16);
        set.ank8(uint8_t(code), rows);
        out.append(reinterpret_cast<char*>(rows), 8);
    }
    for (int hi = 0x21; hi <= 0x7E; ++hi)
        for (int lo = 0x21; lo <= 0x7E; ++lo) {
            out += set.kanji16(uint16_t(hi << 8 | lo), rows) ? '+' : '-';
            out.append(reinterpret_cast<char*>(rows), 32);
        }
    return out;
}

// The decoded glyphs are kept in a cache file and taken back only while both font files
// are the ones decoded and the cache is whole; anything else means decoding again, and a
// cache that cannot be written only costs the decoding.
TEST(FontSetTest, TheCacheGivesTheDecodedGlyphsOnlyForTheSameFiles) {
    namespace fs = std::filesystem;
    const testsupport::TempDir temp{"fontcache"};
    const fs::path dir = temp.root, cache = dir / "cache" / "fonts.bin";
    for (const char* file : {kAnkFontFile, kKanjiFontFile})
        fs::copy_file(fs::path(kDefaultFontDir) / file, dir / file);
    const std::string decoded = all_glyphs(fonts());
    std::string error;
    auto load = [&](const fs::path& at) {
        std::unique_ptr<FontSet> set = FontSet::load_from(dir.string(), error, at.string());
        return set ? all_glyphs(*set) : "none: " + error;
    };

    EXPECT_EQ(load(cache), decoded);  // decoded, then kept
    ASSERT_TRUE(fs::exists(cache));

    // The kanji font overwritten in place with the same size and time: only the cache
    // can still give its glyphs.
    const fs::path kanji = dir / kKanjiFontFile;
    const fs::file_time_type kanji_time = fs::last_write_time(kanji);
    {
        std::fstream f(kanji, std::ios::in | std::ios::out | std::ios::binary);
        f.write(std::string(size_t(fs::file_size(kanji)), 'x').data(),
                std::streamsize(fs::file_size(kanji)));
    }
    fs::last_write_time(kanji, kanji_time);
    EXPECT_EQ(load(cache), decoded);  // from the cache
    fs::remove(kanji);
    fs::copy_file(fs::path(kDefaultFontDir) / kKanjiFontFile, kanji);

    const std::vector<std::function<void()>> damages = {
        [&] { fs::resize_file(cache, fs::file_size(cache) - 1); },
        [&] {  // the mark of kanji 3021h as present, before the checksum's 8 bytes
            std::fstream f(cache, std::ios::in | std::ios::out | std::ios::binary);
            const std::streamoff at = std::streamoff(fs::file_size(cache)) - 8 - 94 * 94 + 15 * 94;
            f.seekg(at);
            const char mark = char(f.get());
            f.seekp(at);
            f.put(char(mark ^ 1));
        },
        [&] { std::ofstream(cache, std::ios::app) << 'x'; },
    };
    for (size_t i = 0; i < damages.size(); ++i) {
        EXPECT_EQ(load(cache), decoded) << "before damage " << i;  // kept anew
        damages[i]();
        EXPECT_EQ(load(cache), decoded) << "damage " << i;
    }

    // No directory can be made for the cache: a plain file stands in its way.
    std::ofstream(dir / "blocked") << "a file";
    EXPECT_EQ(load(dir / "blocked" / "fonts.bin"), decoded);

    // Another kanji font (the half-width one has no JIS X 0208 codes): none of the old
    // kanji may come back.
    fs::remove(kanji);
    fs::copy_file(dir / kAnkFontFile, kanji);
    std::unique_ptr<FontSet> other = FontSet::load_from(dir.string(), error, cache.string());
    ASSERT_NE(other, nullptr) << error;
    uint8_t rows[32];
    EXPECT_FALSE(other->kanji16(0x3021, rows));
    EXPECT_TRUE(fonts().kanji16(0x3021, rows));
}

}  // namespace
}  // namespace pc98::video
