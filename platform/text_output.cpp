// The text writers: characters, strings, cells and boxes straight into text video
// memory at the cursor of tv_state, keeping double-width characters whole at the edges
// of each write.
#include <cstdarg>
#include <cstdio>

#include "pc98/cpu.h"
#include "platform/text_screen.h"

namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kBlank = 0x20;
constexpr uint8_t kRightHalfBit = 0x80;  // in code byte 1: the cell is a right half
constexpr int kPrintfBuffer = 162;

// Positions are byte offsets into both video areas; the far pointers wrap in their
// segment, so a position outside the screen still stays in machine memory.
void put_cell(int pos, uint8_t b0, uint8_t b1, uint8_t attr) {
    pc98::pokeb(tv_state.codes + pos, b0);
    pc98::pokeb(tv_state.codes + pos + 1, b1);
    pc98::pokeb(tv_state.attrs + pos, attr);
}

bool is_right_half(int pos) { return pc98::peekb(tv_state.codes + pos + 1) & kRightHalfBit; }

uint8_t current_attr() { return static_cast<uint8_t>(tv_state.attr); }
int step() { return tv_state.bytes_per_column; }
int cell_pos(int col, int row) { return row * kTextRowBytes + col * step(); }
int cursor_pos() { return cell_pos(tv_state.cursor_col, tv_state.cursor_row); }
int column_of(int pos) { return (pos - tv_state.cursor_row * kTextRowBytes) / step(); }

// A double-byte character: one cell when narrow, else a left and a right half. Strings
// tell narrow by the code, cell arrays by the cell's kind. Returns the position after it.
int put_double(int pos, uint8_t lead, uint8_t trail, uint8_t attr_left, uint8_t attr_right,
               bool narrow) {
    const uint16_t jis = sj_to_jis(sj_make_code(lead, trail));
    const uint8_t b0 = static_cast<uint8_t>((jis >> 8) - 0x20);
    const uint8_t b1 = static_cast<uint8_t>(jis);
    put_cell(pos, b0, b1, attr_left);
    if (narrow) return pos + step();
    put_cell(pos + step(), b0, static_cast<uint8_t>(b1 + kRightHalfBit), attr_right);
    return pos + 2 * step();
}

// One step of a string writer at s[i]: a character or an ESC ")" sequence. A lead byte
// cut by the NUL is shown as a single-byte character; an ESC ")" cut by the NUL ends the
// string there. Advances pos and i.
void put_string_step(const char* s, int& pos, int& i) {
    const uint8_t b = static_cast<uint8_t>(s[i]);
    const uint8_t next = static_cast<uint8_t>(s[i + 1]);
    if (sj_is_lead(b) && tv_state.graph_mode == 0 && next != 0) {
        pos = put_double(pos, b, next, current_attr(), current_attr(),
                         sj_is_narrow(sj_make_code(b, next)));
        i += 2;
    } else if (b == kEsc && next == ')') {
        const char mode = s[i + 2];
        tv_graph_mode(mode == '3' ? 1 : 0);
        i += mode == 0 ? 2 : 3;
    } else {
        put_cell(pos, b, 0, current_attr());
        pos += step();
        i += 1;
    }
}

// Would s[i] be written as a double-width character (two columns)?
bool is_double_width_at(const char* s, int i) {
    return tv_state.graph_mode == 0 && sj_char_kind(s + i) == kCharDouble;
}

// One cell of an array; returns the number of cells consumed and advances pos. A left
// half at the end of the columns (last) or directly before the end cell is a blank.
int put_cell_step(const TextCell* cells, int k, bool use_current, bool last, int& pos) {
    const TextCell& c = cells[k];
    const uint8_t attr = use_current ? current_attr() : c.attr;
    switch (c.kind) {
    case kCellLeftHalf: {
        if (last || cells[k + 1].c0 == 0) break;
        const uint8_t attr_right = use_current ? current_attr() : cells[k + 1].attr;
        pos = put_double(pos, c.c0, cells[k + 1].c0, attr, attr_right, false);
        return 2;
    }
    case kCellRightHalf:
        break;
    case kCellNarrow:
        pos = put_double(pos, c.c0, c.c1, attr, attr, true);
        return 1;
    default:
        put_cell(pos, c.c0, 0, attr);
        pos += step();
        return 1;
    }
    put_cell(pos, kBlank, 0, attr);
    pos += step();
    return 1;
}

int16_t vprintf_at_cursor(const char* format, va_list args) {
    static char buffer[kPrintfBuffer];
    // Output beyond 161 characters is cut: vsnprintf never writes past the buffer.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    return tv_put_string(buffer);
}

}  // namespace

void tv_fix_left_edge(int16_t pos) {
    if (is_right_half(pos)) put_cell(pos - step(), 0, 0, 0);
}

void tv_fix_right_edge(int16_t pos) {
    if (is_right_half(pos)) put_cell(pos, 0, 0, 0);
}

void tv_put_char(uint8_t ch) {
    const int pos = cursor_pos();
    tv_fix_left_edge(static_cast<int16_t>(pos));
    put_cell(pos, ch, 0, current_attr());
    tv_fix_right_edge(static_cast<int16_t>(pos + step()));
    tv_state.cursor_col = static_cast<int16_t>(tv_state.cursor_col + 1);
}

int16_t tv_put_string(const char* s) {
    int pos = cursor_pos();
    tv_fix_left_edge(static_cast<int16_t>(pos));
    int i = 0;
    while (s[i] != 0) put_string_step(s, pos, i);
    tv_fix_right_edge(static_cast<int16_t>(pos));
    tv_state.cursor_col = static_cast<int16_t>(column_of(pos));
    return static_cast<int16_t>(i);
}

void tv_put_string_padded(const char* s, int16_t n) {
    const int16_t start_col = tv_state.cursor_col;
    int pos = cursor_pos();
    tv_fix_left_edge(static_cast<int16_t>(pos));
    tv_put_blanks(n);
    bool ended = false;
    for (int i = 0; i < n;) {
        if (!ended && s[i] == 0) ended = true;
        if (ended) {
            put_cell(pos, kBlank, 0, current_attr());
            pos += step();
            ++i;
            continue;
        }
        // Its right half would fall outside the n columns: it keeps the blank.
        if (i == n - 1 && is_double_width_at(s, i)) break;
        put_string_step(s, pos, i);
    }
    tv_fix_right_edge(static_cast<int16_t>(pos));
    tv_state.cursor_col = static_cast<int16_t>(start_col + n);
}

void tv_put_cells(const TextCell* cells, int16_t use_current_attr) {
    int pos = cursor_pos();
    tv_fix_left_edge(static_cast<int16_t>(pos));
    for (int k = 0; cells[k].c0 != 0;) k += put_cell_step(cells, k, use_current_attr != 0, false, pos);
    tv_fix_right_edge(static_cast<int16_t>(pos));
    tv_state.cursor_col = static_cast<int16_t>(column_of(pos));
}

void tv_put_cells_n(const TextCell* cells, int16_t use_current_attr, int16_t n) {
    const int16_t start_col = tv_state.cursor_col;
    const bool use_current = use_current_attr != 0;
    int pos = cursor_pos();
    tv_fix_left_edge(static_cast<int16_t>(pos));
    bool ended = false;
    for (int k = 0; k < n;) {
        if (!ended && cells[k].c0 == 0) ended = true;
        if (ended) {
            // The cells after the end cell lend their attributes to the blank columns.
            put_cell(pos, kBlank, 0, use_current ? current_attr() : cells[k].attr);
            pos += step();
            ++k;
            continue;
        }
        k += put_cell_step(cells, k, use_current, k == n - 1, pos);
    }
    tv_fix_right_edge(static_cast<int16_t>(pos));
    tv_state.cursor_col = static_cast<int16_t>(start_col + n);
}

void tv_put_blanks(int16_t n) {
    if (n < 1) return;
    int pos = cursor_pos();
    tv_fix_left_edge(static_cast<int16_t>(pos));
    for (int k = 0; k < n; ++k, pos += step()) put_cell(pos, kBlank, 0, current_attr());
    tv_fix_right_edge(static_cast<int16_t>(pos));
    tv_state.cursor_col = static_cast<int16_t>(tv_state.cursor_col + n);
}

int16_t tv_printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int16_t written = vprintf_at_cursor(format, args);
    va_end(args);
    return written;
}

void tv_put_char_at(int16_t col, int16_t row, uint8_t ch) {
    tv_locate(col, row);
    tv_put_char(ch);
}

int16_t tv_put_string_at(int16_t col, int16_t row, const char* s) {
    tv_locate(col, row);
    return tv_put_string(s);
}

void tv_put_cells_at(int16_t col, int16_t row, const TextCell* cells, int16_t use_current_attr,
                     int16_t n) {
    tv_locate(col, row);
    tv_put_cells_n(cells, use_current_attr, n);
}

void tv_blanks_at(int16_t col, int16_t row, int16_t n) {
    tv_locate(col, row);
    tv_put_blanks(n);
}

int16_t tv_printf_at(int16_t col, int16_t row, const char* format, ...) {
    tv_locate(col, row);
    va_list args;
    va_start(args, format);
    const int16_t written = vprintf_at_cursor(format, args);
    va_end(args);
    return written;
}

void tv_fill_attr(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t attr) {
    // Every 2-byte cell of the span, so at 40 columns the hidden cells too.
    for (int y = y1; y <= y2; ++y)
        for (int pos = cell_pos(x1, y); pos <= cell_pos(x2, y); pos += 2)
            pc98::pokeb(tv_state.attrs + pos, static_cast<uint8_t>(attr));
}

void tv_clear_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t attr) {
    for (int y = y1; y <= y2; ++y) {
        tv_fix_left_edge(static_cast<int16_t>(cell_pos(x1, y)));
        for (int pos = cell_pos(x1, y); pos <= cell_pos(x2, y); pos += 2)
            put_cell(pos, 0, 0, static_cast<uint8_t>(attr));
        tv_fix_right_edge(static_cast<int16_t>(cell_pos(x2 + 1, y)));
    }
}

void tv_copy_row(int16_t col1, int16_t col2, int16_t src_row, int16_t dst_row) {
    if (col2 < col1) return;
    const size_t n = static_cast<size_t>((col2 - col1 + 1) * step());
    const int src = cell_pos(col1, src_row);
    const int dst = cell_pos(col1, dst_row);
    pc98::mem().copy(tv_state.codes + dst, tv_state.codes + src, n);
    pc98::mem().copy(tv_state.attrs + dst, tv_state.attrs + src, n);
}
