// Shift-JIS classification, widths, the JIS conversion, attributes and cell arrays.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/sjis.h"

namespace {

// A string in a heap block of exactly its length plus the NUL, so that a read past the
// terminator shows under the address sanitizer.
std::unique_ptr<char[]> exact(const std::string& s) {
    auto p = std::make_unique<char[]>(s.size() + 1);
    std::memcpy(p.get(), s.c_str(), s.size() + 1);
    return p;
}

TEST(SjisTest, LeadBytesAndNarrowCodesEndAtTheirRanges) {
    struct Lead {
        uint8_t byte;
        int16_t lead;
    };
    for (Lead c : {Lead{0x7F, 0}, {0x80, 1}, {0x9F, 1}, {0xA0, 0}, {0xDF, 0}, {0xE0, 1},
                   {0xFE, 1}, {0xFF, 0}, {0x00, 0}})
        EXPECT_EQ(sj_is_lead(c.byte), c.lead) << std::hex << int(c.byte);

    struct Narrow {
        uint16_t code;
        int16_t narrow;
    };
    for (Narrow c : {Narrow{0x853F, 0}, {0x8540, 1}, {0x869E, 1}, {0x869F, 0}, {0xFCFF, 0},
                     {0xFD00, 1}, {0xFEFF, 1}, {0xFF00, 0}, {0x82A0, 0}})
        EXPECT_EQ(sj_is_narrow(c.code), c.narrow) << std::hex << c.code;

    EXPECT_EQ(sj_make_code(0x182, 0x1A0), 0x82A0);  // low bytes only
    EXPECT_EQ(sj_make_code(-1, 0x41), 0xFF41);
}

TEST(SjisTest, ShiftJisToJis) {
    struct Case {
        uint16_t sjis, jis;
    };
    for (Case c : {Case{0x8140, 0x2121}, {0x82A0, 0x2422}, {0x8540, 0x2921}, {0x869E, 0x2B7E},
                   {0x889F, 0x3021}, {0x9FFC, 0x5E7E}, {0xE040, 0x5F21}, {0xEAA4, 0x7426},
                   {0x817E, 0x215F}, {0x8180, 0x2160}, {0xFD41, 0x0041}, {0xFE41, 0x0141},
                   {0xFF41, 0x0241}})
        EXPECT_EQ(sj_to_jis(c.sjis), c.jis) << std::hex << c.sjis;
}

TEST(SjisTest, CharKindWidthAndByteClass) {
    struct Case {
        const char* text;
        int16_t kind;   // of the first character
        int16_t width;
    };
    const Case cases[] = {
        {"ABC", kCharSingle, 3},
        {"\x82\xA0", kCharDouble, 2},
        {"\x85\x40", kCharNarrow, 1},
        {"\xFD\x41", kCharNarrow, 1},
        {"\x1B)3A", kCharSingle, 1},   // ESC and two bytes take no column
        {"\x1B" "AB" "C", kCharSingle, 1},  // whatever follows the ESC
        {"\xB1\x82\xA0" "A", kCharSingle, 4},  // half-width katakana is single
        {"A\x82", kCharSingle, 2},   // a cut lead byte counts as one column
        {"\xFD", kCharSingle, 1},    // cut, though FD00h alone would be narrow
        {"A\x1B)", kCharSingle, 1},  // ESC cut by the NUL
        {"\x1B", kCharSingle, 0},
        {"", kCharSingle, 0},
    };
    for (const Case& c : cases) {
        auto s = exact(c.text);
        EXPECT_EQ(sj_char_kind(s.get()), c.kind) << c.text;
        EXPECT_EQ(sj_char_kind_twin(s.get()), c.kind) << c.text;
        EXPECT_EQ(sj_width(s.get()), c.width) << c.text;
    }

    auto s = exact("\x82\xA0" "A");
    struct Class {
        int16_t index, cls;
    };
    for (Class c : {Class{-1, 0}, {0, 1}, {1, 2}, {2, 0}, {9, 0}})
        EXPECT_EQ(sj_byte_class(s.get(), c.index), c.cls) << c.index;
    // A trail byte that is itself a lead byte value is still a trail byte.
    auto t = exact("\x88\x9F\x88");
    EXPECT_EQ(sj_byte_class(t.get(), 1), 2);
    EXPECT_EQ(sj_byte_class(t.get(), 2), 1);
    EXPECT_EQ(sj_byte_class(t.get(), 5), 1);  // the state after the last byte
}

TEST(SjisTest, AttributeFieldsRoundTripEveryByte) {
    for (int a = 0; a < 256; ++a) {
        AttrFields f{};
        tv_decode_attr(static_cast<int16_t>(a), &f);
        EXPECT_EQ(tv_encode_attr(&f), a);
    }
    AttrFields white{};
    tv_decode_attr(0xE1, &white);
    EXPECT_EQ(white.colour, 7);
    EXPECT_EQ(white.secret + white.blink + white.reverse + white.underline + white.vertical_line, 0);
    AttrFields f{};
    tv_decode_attr(0x1E, &f);  // every flag, not visible, black
    EXPECT_EQ(f.colour, 0);
    EXPECT_EQ(f.secret, 1);
    EXPECT_EQ(f.blink + f.reverse + f.underline + f.vertical_line, 4);

    // Flags other than 1 are off, a secret other than 0 is secret, the colour unmasked.
    AttrFields odd{5, 2, 2, 1, 0, 3};
    EXPECT_EQ(tv_encode_attr(&odd), 5 * 32 + 4);
    AttrFields wide{9, 0, 0, 0, 0, 0};
    EXPECT_EQ(tv_encode_attr(&wide), 9 * 32 + 1);
}

bool same_cell(const TextCell& a, const TextCell& b) {
    return a.c0 == b.c0 && a.c1 == b.c1 && a.kind == b.kind && a.attr == b.attr;
}

TEST(SjisTest, CellsFromTextAndBack) {
    struct Case {
        std::string text;
        std::vector<TextCell> cells;  // without the end cell
    };
    const Case cases[] = {
        {"A\x82\xA0", {{'A', 0, 6, 0xC5}, {0x82, 0, 1, 0xC5}, {0xA0, 0, 2, 0xC5}}},
        {"\x85\x40\xFE\x9F", {{0x85, 0x40, 3, 0xC5}, {0xFE, 0x9F, 3, 0xC5}}},
        {"\x1B)3", {{0x1B, 0, 6, 0xC5}, {')', 0, 6, 0xC5}, {'3', 0, 6, 0xC5}}},
        {"B\x88", {{'B', 0, 6, 0xC5}, {0x88, 0, 6, 0xC5}}},  // cut lead byte
        {"", {}},
    };
    for (const Case& c : cases) {
        auto text = exact(c.text);
        // Exactly the room the caller must provide: length + 1 cells.
        std::vector<TextCell> out(c.text.size() + 1, TextCell{9, 9, 9, 9});
        cell_from_text(out.data(), text.get(), 0xC5);
        ASSERT_EQ(cell_count(out.data()), int16_t(c.cells.size())) << c.text;
        for (size_t k = 0; k < c.cells.size(); ++k)
            EXPECT_TRUE(same_cell(out[k], c.cells[k])) << c.text << " cell " << k;
        EXPECT_TRUE(same_cell(out[c.cells.size()], TextCell{0, 0, 0, 0})) << c.text;

        std::vector<char> back(2 * c.cells.size() + 1, 'x');
        cell_to_text(back.data(), out.data());
        EXPECT_EQ(std::string(back.data()), c.text);
    }
}

TEST(SjisTest, CellFillWritesExactlyNCells) {
    TextCell cells[4] = {{'a', 0, 6, 1}, {'b', 0, 6, 1}, {'c', 0, 6, 1}, {'d', 0, 6, 1}};
    cell_fill(cells, 0x120, 0, 6, 0x1E1, 3);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(same_cell(cells[k], TextCell{0x20, 0, 6, 0xE1}));
    EXPECT_EQ(cells[3].c0, 'd');
    cell_fill(cells, 'z', 0, 6, 0, 0);
    cell_fill(cells, 'z', 0, 6, 0, -2);
    EXPECT_EQ(cells[0].c0, 0x20);
}

}  // namespace
