// The text screen: its state record, the mode, cursor, attribute, font and console calls,
// and the writers that put characters, cells and boxes straight into text video memory.
#pragma once

#include <cstdint>

#include "pc98/memory.h"
#include "platform/sjis.h"

#pragma pack(push, 1)
struct TextScreenState {
    int16_t columns;           // 80 or 40, as last passed to tv_set_mode
    int16_t rows;              // 25 or 20, as last passed to tv_set_mode
    int16_t font;              // last value written to port 68h: 7 (7 x 13) or 6 (6 x 8)
    int16_t cursor_col;        // where the next direct write goes
    int16_t cursor_row;
    int16_t cursor_shape;      // 0 block, 1 lower half, 2 underline
    int16_t graph_mode;        // 1 while lead bytes are single graphic characters
    int16_t attr;              // current attribute of console output and direct writes
    int16_t bytes_per_column;  // 2 at 80 columns, 4 at 40
    uint16_t cursor_form[4];   // P1, P2 lower half, P2 underline, P3 for the current rows
    pc98::FarPtr codes;        // text video memory, character codes
    pc98::FarPtr attrs;        // text video memory, attributes
};
#pragma pack(pop)
static_assert(sizeof(TextScreenState) == 34);

// Bytes of one text row in both video areas: 80 two-byte cells at any column count.
inline constexpr int16_t kTextRowBytes = 160;

extern TextScreenState tv_state;

// Modes, state and cursor.
void tv_init();
void tv_term();
void tv_get_mode(int16_t* columns, int16_t* rows, int16_t* font);
int16_t tv_columns();
int16_t tv_rows();
int16_t tv_font();
void tv_clear();
void tv_set_mode(int16_t columns, int16_t rows);
void tv_set_attr(int16_t attr);
void tv_locate(int16_t col, int16_t row);
void tv_show_cursor(int16_t flag);
void tv_cursor_shape(int16_t shape);
void tv_graph_mode(int16_t flag);
void tv_set_font(int16_t value);
void tv_show_fkey_line(int16_t flag);
void tv_set_border_colour(int16_t colour);
void tv_update_cursor_form();

// Output at the cursor. use_current_attr 0: each cell keeps its own attribute.
void tv_put_char(uint8_t ch);
int16_t tv_put_string(const char* s);
void tv_put_string_padded(const char* s, int16_t n);
void tv_put_cells(const TextCell* cells, int16_t use_current_attr);
// Reads n cells of the array when use_current_attr is 0, even past the end cell.
void tv_put_cells_n(const TextCell* cells, int16_t use_current_attr, int16_t n);
void tv_put_blanks(int16_t n);
// Formatted text of at most 161 characters; longer output is cut there.
int16_t tv_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

void tv_put_char_at(int16_t col, int16_t row, uint8_t ch);
int16_t tv_put_string_at(int16_t col, int16_t row, const char* s);
void tv_put_cells_at(int16_t col, int16_t row, const TextCell* cells, int16_t use_current_attr,
                     int16_t n);
void tv_blanks_at(int16_t col, int16_t row, int16_t n);
int16_t tv_printf_at(int16_t col, int16_t row, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Boxes: columns x1..x2 and rows y1..y2, inclusive.
void tv_fill_attr(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t attr);
void tv_clear_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t attr);
void tv_copy_row(int16_t col1, int16_t col2, int16_t src_row, int16_t dst_row);

// Repairs of double-width characters cut by a write starting or ending at byte offset pos.
void tv_fix_left_edge(int16_t pos);
void tv_fix_right_edge(int16_t pos);
