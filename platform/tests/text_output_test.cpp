// The text writers against text video memory: cells, attributes, the 40-column pitch,
// the repairs of cut double-width characters, padding, cells and boxes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "pc98/machine.h"
#include "platform/tests/traced_machine.h"
#include "platform/text_screen.h"

namespace {

struct Cell {
    uint8_t b0, b1, attr;
    bool operator==(const Cell&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Cell& c) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "{%02X %02X /%02X}", c.b0, c.b1, c.attr);
    return os << buf;
}

constexpr uint8_t kWhite = 0xE1;
constexpr Cell S{'.', 0, 0x11};  // what every cell holds before a test writes
constexpr Cell ch(uint8_t c, uint8_t attr = kWhite) { return {c, 0, attr}; }
constexpr Cell blank(uint8_t attr = kWhite) { return {0x20, 0, attr}; }
constexpr Cell empty(uint8_t attr = 0) { return {0, 0, attr}; }
// "あ" (82A0h, JIS 2422h) and its halves; the narrow 8540h (JIS 2921h).
constexpr Cell A_left(uint8_t attr = kWhite) { return {0x04, 0x22, attr}; }
constexpr Cell A_right(uint8_t attr = kWhite) { return {0x04, 0xA2, attr}; }
constexpr Cell narrow8540(uint8_t attr = kWhite) { return {0x09, 0x21, attr}; }
const char* const kA = "\x82\xA0";

// A string in a heap block of exactly its length plus the NUL, so that a read past the
// terminator shows under the address sanitizer.
std::unique_ptr<char[]> exact(const std::string& s) {
    auto p = std::make_unique<char[]>(s.size() + 1);
    std::memcpy(p.get(), s.c_str(), s.size() + 1);
    return p;
}

struct TextOutputTest : platform_test::TracedMachine {

    void SetUp() override {
        tv_init();
        fill_sentinel();
    }

    void fill_sentinel() {
        for (int pos = 0; pos < 0x2000; pos += 2) {
            m.mem.poke(pc98::FarPtr(0xA000, uint16_t(pos)), S.b0);
            m.mem.poke(pc98::FarPtr(0xA000, uint16_t(pos + 1)), S.b1);
            m.mem.poke(pc98::FarPtr(0xA200, uint16_t(pos)), S.attr);
        }
    }
    Cell raw(int pos) const {
        return {m.mem.peek(pc98::FarPtr(0xA000, uint16_t(pos))),
                m.mem.peek(pc98::FarPtr(0xA000, uint16_t(pos + 1))),
                m.mem.peek(pc98::FarPtr(0xA200, uint16_t(pos)))};
    }
    Cell cell(int col, int row) const { return raw(row * 160 + col * tv_state.bytes_per_column); }
    std::vector<Cell> cells(int col, int row, size_t n) const {
        std::vector<Cell> out;
        for (size_t k = 0; k < n; ++k) out.push_back(cell(col + int(k), row));
        return out;
    }
    void at(int16_t col, int16_t row) {
        tv_state.cursor_col = col;
        tv_state.cursor_row = row;
    }
};

TEST_F(TextOutputTest, StringsBecomeSingleDoubleAndNarrowCells) {
    struct Case {
        int16_t col;
        std::string text;
        std::vector<Cell> cells;  // from col, the untouched cell after included
        int16_t consumed, cursor;
    };
    const Case cases[] = {
        {5, "AB", {ch('A'), ch('B'), S}, 2, 7},
        {78, kA, {A_left(), A_right()}, 2, 80},
        {78, "\x85\x40", {narrow8540(), S}, 2, 79},
        {10, "\x86\x9E", {{0x0B, 0x7E, kWhite}, S}, 2, 11},
        {0, "\xFD\x41\xFE\x9F", {{0xE0, 0x41, kWhite}, {0xE1, 0x9F, kWhite}, S}, 4, 2},
        {0, "\xB1" "A", {ch(0xB1), ch('A'), S}, 2, 2},  // half-width katakana
        {0, "A\x82", {ch('A'), ch(0x82), S}, 2, 2},     // a lead byte cut by the NUL
        {3, "", {S}, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fill_sentinel();
        at(c.col, 2);
        auto s = exact(c.text);
        EXPECT_EQ(tv_put_string(s.get()), c.consumed);
        EXPECT_EQ(cells(c.col, 2, c.cells.size()), c.cells);
        EXPECT_EQ(tv_state.cursor_col, c.cursor);
        EXPECT_EQ(cell(c.col - 1, 2), S);
    }
}

TEST_F(TextOutputTest, FortyColumnsStepFourBytesAndLeaveTheHiddenCells) {
    tv_set_mode(40, 25);
    fill_sentinel();
    tv_set_attr(0xC5);
    tv_locate(3, 1);
    EXPECT_EQ(tv_put_string("A\x82\xA0"), 3);
    EXPECT_EQ(raw(172), ch('A', 0xC5));
    EXPECT_EQ(raw(176), A_left(0xC5));
    EXPECT_EQ(raw(180), A_right(0xC5));
    for (int hidden : {170, 174, 178, 182}) EXPECT_EQ(raw(hidden), S) << hidden;
    EXPECT_EQ(tv_state.cursor_col, 6);

    tv_blanks_at(1, 0, 2);
    EXPECT_EQ(raw(4), blank(0xC5));
    EXPECT_EQ(raw(8), blank(0xC5));
    EXPECT_EQ(raw(6), S);
    EXPECT_EQ(tv_state.cursor_col, 3);

    // The box calls reach every 2-byte cell of the span, hidden ones included.
    tv_fill_attr(1, 2, 2, 2, 0x45);
    for (int pos : {324, 326, 328}) EXPECT_EQ(raw(pos).attr, 0x45) << pos;
    EXPECT_EQ(raw(322), S);
    EXPECT_EQ(raw(330), S);
    tv_clear_box(1, 3, 2, 3, 0x21);
    for (int pos : {484, 486, 488}) EXPECT_EQ(raw(pos), empty(0x21)) << pos;
    EXPECT_EQ(raw(490), S);

    tv_copy_row(1, 2, 1, 4);  // 8 bytes from the cell of column 1
    for (int k = 0; k < 8; k += 2) EXPECT_EQ(raw(640 + 4 + k), raw(160 + 4 + k)) << k;
    EXPECT_EQ(raw(640 + 12), S);
}

TEST_F(TextOutputTest, EscapeParenSwitchesGraphModeAndTakesNoCell) {
    at(0, 0);
    EXPECT_EQ(tv_put_string("\x1B)3\x82\xA0\x1B)0\x82\xA0"), 10);
    EXPECT_EQ(cells(0, 0, 5),
              (std::vector<Cell>{ch(0x82), ch(0xA0), A_left(), A_right(), S}));
    EXPECT_EQ(tv_state.cursor_col, 4);
    EXPECT_EQ(tv_state.graph_mode, 0);
    std::vector<uint8_t> modes;
    for (const auto& e : m.trace.interrupts(0xDC))
        if (e.regs.h.ah == 0x0E) modes.push_back(e.regs.h.dl);
    EXPECT_EQ(modes, (std::vector<uint8_t>{3, 0}));

    // Graph mode stays on after the call; an ESC ")" cut by the NUL ends the string.
    at(0, 1);
    tv_put_string("\x1B)3");
    EXPECT_EQ(tv_state.graph_mode, 1);
    auto cut = exact("A\x1B)");
    EXPECT_EQ(tv_put_string(cut.get()), 3);
    EXPECT_EQ(cells(0, 1, 2), (std::vector<Cell>{ch('A'), S}));
    EXPECT_EQ(tv_state.graph_mode, 0);
}

TEST_F(TextOutputTest, WritesRepairTheDoubleWidthCharactersTheyCut) {
    struct Case {
        const char* what;
        std::function<void()> write;
        std::vector<Cell> cols9to13;  // after "あ" at 10-11 and "あ" at 12-13
    };
    const Case cases[] = {
        {"char over a right half", [] { tv_put_char_at(11, 0, 'x'); },
         {S, empty(), ch('x'), A_left(), A_right()}},
        {"char over a left half", [] { tv_put_char_at(10, 0, 'x'); },
         {S, ch('x'), empty(), A_left(), A_right()}},
        {"string ending on a left half", [] { tv_put_string_at(9, 0, "xy"); },
         {ch('x'), ch('y'), empty(), A_left(), A_right()}},
        {"string ending before a left half", [] { tv_put_string_at(9, 0, "xyz"); },
         {ch('x'), ch('y'), ch('z'), A_left(), A_right()}},
        {"double over both", [] { tv_put_string_at(11, 0, kA); },
         {S, empty(), A_left(), A_right(), empty()}},
        {"blanks", [] { tv_blanks_at(11, 0, 2); },
         {S, empty(), blank(), blank(), empty()}},
        {"cells", [] {
             const TextCell c[] = {{'x', 0, 6, 0x45}, {0, 0, 0, 0}};
             tv_put_cells_at(11, 0, c, 0, 1);
         },
         {S, empty(), ch('x', 0x45), A_left(), A_right()}},
        {"padded", [] { tv_locate(11, 0); tv_put_string_padded("x", 2); },
         {S, empty(), ch('x'), blank(), empty()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_sentinel();
        tv_put_string_at(10, 0, "\x82\xA0\x82\xA0");
        c.write();
        EXPECT_EQ(cells(9, 0, 5), c.cols9to13);
        EXPECT_EQ(cell(14, 0), S);
    }
}

TEST_F(TextOutputTest, PaddedStringsFillExactlyNColumns) {
    struct Case {
        std::string text;
        int16_t n;
        std::vector<Cell> cells;  // from column 2, the untouched cell after included
    };
    const Cell b = blank(0xC5);
    const Case cases[] = {
        {"ABC", 5, {ch('A', 0xC5), ch('B', 0xC5), ch('C', 0xC5), b, b, S}},
        {"ABCD\x82\xA0", 5, {ch('A', 0xC5), ch('B', 0xC5), ch('C', 0xC5), ch('D', 0xC5), b, S}},
        {"ABC\x82\xA0", 5,
         {ch('A', 0xC5), ch('B', 0xC5), ch('C', 0xC5), A_left(0xC5), A_right(0xC5), S}},
        {"ABCDEFG", 3, {ch('A', 0xC5), ch('B', 0xC5), ch('C', 0xC5), S}},
        {"\x85\x40" "AB", 4, {narrow8540(0xC5), ch('A', 0xC5), ch('B', 0xC5), b, S}},
        {"\x85\x40" "ABC", 3, {narrow8540(0xC5), ch('A', 0xC5), b, S}},
        {"AB\x82", 3, {ch('A', 0xC5), ch('B', 0xC5), ch(0x82, 0xC5), S}},  // cut lead
        {"", 2, {b, b, S}},
    };
    tv_state.attr = 0xC5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " n=" + std::to_string(c.n));
        fill_sentinel();
        at(2, 3);
        auto s = exact(c.text);
        tv_put_string_padded(s.get(), c.n);
        EXPECT_EQ(cells(2, 3, c.cells.size()), c.cells);
        EXPECT_EQ(tv_state.cursor_col, 2 + c.n);
    }
}

TEST_F(TextOutputTest, CellsKeepTheirOwnAttributesAndPadWithTheFollowingCells) {
    const TextCell kinds[] = {
        {'A', 0, 6, 0x81},    {0x82, 0, 1, 0x85}, {0xA0, 0, 2, 0xA5}, {0xA0, 0, 2, 0x21},
        {0x85, 0x40, 3, 0x41}, {'4', 0, 4, 0x61},  {'5', 0, 5, 0x65},  {0x20, 0, 0, 0xE5},
        {0, 0, 0, 0x45},      {0, 0, 0, 0x25},    {0, 0, 0, 0x85},
    };
    struct Case {
        int16_t use_current, n;
        std::vector<Cell> cells;  // from column 0, the untouched cell after included
    };
    const Case cases[] = {
        {0, 10,
         {ch('A', 0x81), A_left(0x85), A_right(0xA5), blank(0x21), narrow8540(0x41), ch('4', 0x61),
          ch('5', 0x65), blank(0xE5), blank(0x45), blank(0x25), S}},
        {1, 10,
         {ch('A', 0xC5), A_left(0xC5), A_right(0xC5), blank(0xC5), narrow8540(0xC5), ch('4', 0xC5),
          ch('5', 0xC5), blank(0xC5), blank(0xC5), blank(0xC5), S}},
        // A left half in the last column is a blank with its own attribute.
        {0, 2, {ch('A', 0x81), blank(0x85), S}},
        {1, 2, {ch('A', 0xC5), blank(0xC5), S}},
    };
    tv_state.attr = 0xC5;
    for (const Case& c : cases) {
        SCOPED_TRACE("use_current " + std::to_string(c.use_current) + " n " + std::to_string(c.n));
        fill_sentinel();
        at(0, 1);
        tv_put_cells_n(kinds, c.use_current, c.n);
        EXPECT_EQ(cells(0, 1, c.cells.size()), c.cells);
        EXPECT_EQ(tv_state.cursor_col, c.n);
    }

    // Without n: up to the end cell.
    fill_sentinel();
    at(4, 1);
    tv_put_cells(kinds, 0);
    EXPECT_EQ(cells(4, 1, 9), std::vector<Cell>(
                                  {ch('A', 0x81), A_left(0x85), A_right(0xA5), blank(0x21),
                                   narrow8540(0x41), ch('4', 0x61), ch('5', 0x65), blank(0xE5), S}));
    EXPECT_EQ(tv_state.cursor_col, 12);
}

TEST_F(TextOutputTest, TheCellsKindNotItsCodeDecidesItsWidth) {
    // Cells as screen data may carry them: a kind-3 cell with a double-width code is one
    // column, a left half holding a narrow code still gets its right half.
    const TextCell odd[] = {
        {0x82, 0xA0, 3, 0x41}, {0x85, 0, 1, 0x85}, {0x40, 0, 2, 0xA5}, {'Z', 0, 6, 0x61},
        {0, 0, 0, 0x45},
    };
    at(0, 2);
    tv_put_cells_n(odd, 0, 5);
    EXPECT_EQ(cells(0, 2, 6),
              (std::vector<Cell>{A_left(0x41), narrow8540(0x85), {0x09, 0xA1, 0xA5}, ch('Z', 0x61),
                                 blank(0x45), S}));
    EXPECT_EQ(tv_state.cursor_col, 5);
}

TEST_F(TextOutputTest, CellWritersStopAtTheEndCell) {
    // Arrays of exactly their cells: a left half cut by the end cell, and with the
    // current attribute nothing after the end cell is read.
    auto cut = std::make_unique<TextCell[]>(2);
    cut[0] = {0x82, 0, 1, 0x85};
    cut[1] = {0, 0, 0, 0};
    at(0, 0);
    tv_put_cells(cut.get(), 0);
    EXPECT_EQ(cells(0, 0, 2), (std::vector<Cell>{blank(0x85), S}));
    EXPECT_EQ(tv_state.cursor_col, 1);
    at(0, 1);
    tv_put_cells_n(cut.get(), 1, 4);
    EXPECT_EQ(cells(0, 1, 5), std::vector<Cell>({blank(), blank(), blank(), blank(), S}));
    EXPECT_EQ(tv_state.cursor_col, 4);
}

TEST_F(TextOutputTest, BlanksOfNoneWriteNothing) {
    tv_put_string_at(10, 0, kA);
    for (int16_t n : {0, -1}) {
        at(11, 0);
        tv_put_blanks(n);
        EXPECT_EQ(tv_state.cursor_col, 11);
        EXPECT_EQ(cells(10, 0, 2), (std::vector<Cell>{A_left(), A_right()}));
    }
    at(4, 0);
    tv_put_blanks(3);
    EXPECT_EQ(cells(3, 0, 5), (std::vector<Cell>{S, blank(), blank(), blank(), S}));
    EXPECT_EQ(tv_state.cursor_col, 7);
}

TEST_F(TextOutputTest, BoxesFillClearAndRepairTheirEdges) {
    for (int16_t row : {2, 3}) {
        tv_put_string_at(4, row, kA);   // 4-5: col 5 is a right half
        tv_put_string_at(9, row, kA);   // 9-10: col 9 is a left half
    }
    const std::vector<Cell> untouched = cells(0, 2, 12);

    tv_fill_attr(0, 3, 11, 2, 0x45);  // y2 < y1
    tv_clear_box(0, 3, 11, 2, 0x45);
    EXPECT_EQ(cells(0, 2, 12), untouched);

    tv_fill_attr(5, 2, 9, 2, 0x45);  // attributes only, no repair
    EXPECT_EQ(cells(4, 2, 7), (std::vector<Cell>{A_left(), A_right(0x45), ch(S.b0, 0x45),
                                                 ch(S.b0, 0x45), ch(S.b0, 0x45), A_left(0x45),
                                                 A_right()}));

    tv_clear_box(5, 3, 9, 3, 0x45);
    EXPECT_EQ(cells(3, 3, 9), (std::vector<Cell>{S, empty(), empty(0x45), empty(0x45), empty(0x45),
                                                 empty(0x45), empty(0x45), empty(), S}));

    // x2 < x1 clears nothing but still repairs both edges of the row.
    fill_sentinel();
    tv_put_string_at(4, 5, kA);
    tv_clear_box(5, 5, 4, 5, 0x45);
    EXPECT_EQ(cells(3, 5, 4), (std::vector<Cell>{S, empty(), empty(), S}));
}

TEST_F(TextOutputTest, CopyRowMovesItsColumnsAsTheyAre) {
    for (int col = 0; col < 80; ++col) {
        at(int16_t(col), 5);
        tv_state.attr = int16_t(col);
        tv_put_char(uint8_t('0' + col % 64));
    }
    tv_state.attr = 0x81;
    tv_put_string_at(2, 5, kA);  // cut by column 3: copied as its right half
    tv_copy_row(3, 76, 5, 4);
    for (int col = 0; col < 80; ++col)
        EXPECT_EQ(cell(col, 4), (col >= 3 && col <= 76) ? cell(col, 5) : S) << col;
    EXPECT_EQ(cell(3, 4), A_right(0x81));

    tv_copy_row(10, 9, 5, 6);
    EXPECT_EQ(cells(0, 6, 80), std::vector<Cell>(80, S));
}

TEST_F(TextOutputTest, PrintfFormatsAndCutsAt161Characters) {
    EXPECT_EQ(tv_printf_at(3, 2, "%d-%s", 42, "x"), 4);
    EXPECT_EQ(cells(3, 2, 5), (std::vector<Cell>{ch('4'), ch('2'), ch('-'), ch('x'), S}));
    EXPECT_EQ(tv_state.cursor_col, 7);

    const std::string longer(200, 'w');
    at(0, 10);
    EXPECT_EQ(tv_printf("%s", longer.c_str()), 161);
    EXPECT_EQ(cell(79, 11), ch('w'));  // runs on into the following rows
    EXPECT_EQ(cell(0, 12), ch('w'));
    EXPECT_EQ(cell(1, 12), S);
    EXPECT_EQ(tv_state.cursor_col, 161);
}

}  // namespace
