// The fixed-width text field: edits at most n cells of Shift-JIS text in a field of exactly
// n columns that does not scroll. It takes the one-line field's keys and results, but the
// space can be typed, the caller chooses the starting cursor column, and the text handed
// back ends after its last non-empty cell.
#pragma once

#include <cstdint>

#include "platform/events.h"
#include "platform/sjis.h"

// Cells 0 to n - 1 are the field and cell n its end cell, so n is at most 83.
inline constexpr int16_t kTextFieldCells = 84;
inline constexpr int16_t kTextFieldMaxWidth = kTextFieldCells - 1;

#pragma pack(push, 1)
// The field that runs (fields never nest).
struct TextFieldState {
    EventRecord event;  // its code word doubles as the result
    int16_t x, y;       // screen column and row of the field's first column
    int16_t n;          // field width in cells
    int16_t ok_x, ok_y;  // first of four OK cells; ok_x < 0: none
    int16_t length;     // leading cells whose kind is not 0, at most n - 1
    int16_t cursor;     // cursor column, 0 to n - 1
    int16_t insert;     // 1 insert mode, 0 overwrite mode
    int16_t limit;      // text bytes the caller's buffer holds besides its NUL
};
#pragma pack(pop)
static_assert(sizeof(TextFieldState) == sizeof(EventRecord) + 18);

extern TextFieldState tfld_state;
extern TextCell tfld_cells[kTextFieldCells];

// Edits `text` (a buffer of `capacity` bytes, NUL included) in the n columns at (x, y),
// the cursor starting at column `cursor`. A caller text of more than n cells or bytes than
// the buffer holds is cut to the whole characters that fit; a character that would make
// the text too long for the buffer is refused with the bell. Typed blanks stay in the text
// handed back; ESC leaves the buffer as it was.
int16_t tfld_edit(int16_t x, int16_t y, char* text, int16_t n, int16_t cursor, int16_t attr_edit,
                  int16_t attr_armed, int16_t ok_x, int16_t ok_y, int16_t capacity);

// The field's steps, each on tfld_state and tfld_cells.
void tfld_load(const char* text, int16_t limit);
void tfld_pad(int16_t start, int16_t limit);
void tfld_measure();
void tfld_cursor_right();
void tfld_cursor_left();
void tfld_toggle_insert();
void tfld_delete();
void tfld_backspace();
void tfld_clear();
void tfld_delete_to_end();
void tfld_delete_to_start();
void tfld_open_gap(int16_t k);
void tfld_close_gap(int16_t k);
void tfld_advance(int16_t k);
void tfld_fix_halves(int16_t k);
void tfld_type_char();
void tfld_set_cell(int16_t i, int16_t c0, int16_t c1, int16_t kind);
void tfld_blank_cell(int16_t i);
void tfld_paint();
