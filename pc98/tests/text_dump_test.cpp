// The text screen as UTF-8: cells of text video memory in the platform's format.
#include <gtest/gtest.h>

#include "pc98/machine.h"
#include "pc98/text_dump.h"

namespace pc98 {
namespace {

constexpr uint8_t kWhite = 0xE1;
constexpr uint8_t kSecret = 0xE0;  // bit 0 clear

struct TextDumpTest : ::testing::Test {
    Memory mem;

    void put(int pos, uint8_t code0, uint8_t code1, uint8_t attr = kWhite) {
        mem.poke(FarPtr(layout::kTextCodeSeg, uint16_t(pos)), code0);
        mem.poke(FarPtr(layout::kTextCodeSeg, uint16_t(pos + 1)), code1);
        mem.poke(FarPtr(layout::kTextAttrSeg, uint16_t(pos)), attr);
    }
    // A single-byte or double-width character at an 80-column cell.
    void ank(int col, int row, uint8_t c, uint8_t attr = kWhite) { put(row * 160 + col * 2, c, 0, attr); }
    void wide(int col, int row, uint16_t jis, uint8_t attr = kWhite) {
        uint8_t code0 = uint8_t((jis >> 8) - 0x20), code1 = uint8_t(jis);
        put(row * 160 + col * 2, code0, code1, attr);
        put(row * 160 + col * 2 + 2, code0, uint8_t(code1 | 0x80), attr);
    }
    std::vector<std::string> lines(int columns = 80, int rows = 25) {
        std::string text = text_screen_utf8(mem, columns, rows);
        std::vector<std::string> out;
        for (size_t start = 0, nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            out.push_back(text.substr(start, nl - start));
        EXPECT_EQ(text.back(), '\n');
        return out;
    }
};

std::string pad(std::string s, int columns_used, int columns = 80) {
    return s + std::string(size_t(columns - columns_used), ' ');
}

TEST_F(TextDumpTest, RowHoldsAsciiWideSecretAndGraphicCellsInEightyColumns) {
    ank(0, 0, 'H');
    ank(1, 0, 'i');
    wide(2, 0, 0x467C);            // 日 in columns 2-3
    ank(4, 0, 'S', kSecret);       // a secret cell
    ank(5, 0, 0x5C);               // the backslash, not a yen sign
    ank(6, 0, 0xB1);               // half-width katakana
    ank(7, 0, 0x95);               // graphic character: horizontal line
    put(16, 0xE0, 0x41);           // narrow code FD41h: no Unicode form
    wide(9, 0, 0x2C23);            // a PC-9801 code with no Unicode form
    put(22, 0x26, 0xFC);           // a right half that lost its left half
    wide(12, 0, 0x467C, kSecret);  // a secret double-width character
    ank(14, 0, 0x20);              // a blank; column 15 on stays empty (code 0)
    wide(79, 0, 0x467C);           // cut by the row's end: its right half is on row 1
    ank(5, 24, '~');

    std::vector<std::string> rows = lines();
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], "Hi日 \\ｱ─????" + std::string(67, ' ') + "?");
    EXPECT_EQ(rows[1], pad("?", 1));
    EXPECT_EQ(rows[24], pad("     ~", 6));
    for (int r = 2; r < 24; ++r) EXPECT_EQ(rows[size_t(r)], std::string(80, ' ')) << r;
}

// The line pieces as box-drawing characters, one for each column they cover: a double-width
// piece's right column carries the line of its right arm, so frames keep their width. The
// control range's pictures show as Unicode's control pictures, its arrows as arrows.
TEST_F(TextDumpTest, LinePiecesAndMarksKeepTheirColumns) {
    struct Case {
        const char* what;
        std::vector<uint16_t> narrow, wide;  // JIS codes of row 2Bh, then of row 2Ch
        std::vector<uint8_t> ank;
        const char* text;
    };
    const Case cases[] = {
        {"light frame", {}, {0x2C30, 0x2C24, 0x2C24, 0x2C34}, {}, "┌─────┐ "},
        {"heavy dashed frame", {}, {0x2C33, 0x2C2D, 0x2C37}, {}, "┏━┉┉┓ "},
        {"tee and cross", {}, {0x2C48, 0x2C60, 0x2C6F}, {}, "┤ ┼─╋━"},
        {"narrow frame", {0x2B30, 0x2B24, 0x2B28, 0x2B34}, {}, {}, "┌─┄┐"},
        {"arrows", {}, {}, {0x1C, 0x1D, 0x1E, 0x1F}, "→←↑↓"},
        {"control pictures", {}, {}, {0x01, 0x0A, 0x10, 0x11, 0x14, 0x1B}, "␁␊␐␑␔␛"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mem = Memory();
        int col = 0;
        for (uint16_t jis : c.narrow) put(2 * col++, uint8_t((jis >> 8) - 0x20), uint8_t(jis));
        for (uint16_t jis : c.wide) {
            wide(col, 0, jis);
            col += 2;
        }
        for (uint8_t code : c.ank) ank(col++, 0, code);
        EXPECT_EQ(lines()[0], pad(c.text, col));
    }
}

TEST_F(TextDumpTest, FortyColumnsReadEverySecondCellAndTwentyRowsLeaveBlankLines) {
    put(0, 'A', 0);
    put(2, 'x', 0);  // a hidden cell between two columns
    put(4, 'B', 0);
    // A double-width character at 40 columns covers columns 2 and 3 (offsets 8 and 12).
    put(8, 0x26, 0x7C);
    put(12, 0x26, 0xFC);
    put(19 * 160 + 39 * 4, 'Z', 0);
    put(20 * 160, 'H', 0);  // row 20 is not shown in 20-row mode

    std::vector<std::string> rows = lines(40, 20);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], pad("AB日", 4, 40));
    EXPECT_EQ(rows[19], std::string(39, ' ') + "Z");
    EXPECT_EQ(rows[20], std::string(40, ' '));
}

}  // namespace
}  // namespace pc98
