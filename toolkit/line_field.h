// The one-line input field: edits up to 256 bytes of Shift-JIS text in a window of a given
// width on one text row, scrolling sideways over the text, and returns the key that ended
// the edit (13, 32 while armed, 27 with the caller's text kept, or a key that moves to
// another field). The text is edited as an array of cells so that double-width characters
// move and delete as one.
#pragma once

#include <cstdint>

#include "platform/events.h"
#include "platform/sjis.h"

// Cells 0-255 hold the text; cell 256 is an end cell that is never written.
inline constexpr int16_t kFieldCells = 256;
// The most text bytes the field hands back (its NUL not counted).
inline constexpr int16_t kFieldTextMax = 256;

#pragma pack(push, 1)
// The field that runs (fields never nest). Always col = cursor - scroll between keys.
struct LineFieldState {
    EventRecord event;  // its code word doubles as the result
    int16_t x, y;       // screen column and row of the window's first column
    int16_t width;      // window width in columns
    int16_t ok_x, ok_y;  // first of four OK cells; ok_x < 0: none
    int16_t col;        // cursor column inside the window
    int16_t scroll;     // cell shown in the window's first column
    int16_t cursor;     // cell under the cursor, 0-255
    int16_t length;     // leading cells whose kind is not 0, at most 255
    int16_t insert;     // 1 insert mode, 0 overwrite mode
    int16_t limit;      // text bytes the caller's buffer holds besides its NUL, at most 256
};
#pragma pack(pop)
static_assert(sizeof(LineFieldState) == sizeof(EventRecord) + 22);

extern LineFieldState fld_state;
extern TextCell fld_cells[kFieldCells + 1];

// Edits `text` (a buffer of `capacity` bytes, NUL included) at (x, y) in a window of
// `width` columns. A caller text longer than the field or the buffer holds, or without a
// NUL inside the buffer, is cut to the whole characters that fit; the text written back
// never exceeds 256 bytes or capacity - 1, never ends in half a double-byte character and
// never ends in blanks (the field takes names and paths). ESC leaves the text as it was.
// attr_armed is the window's attribute while armed (painted only with OK cells) and after
// the edit.
int16_t fld_edit(int16_t x, int16_t y, char* text, int16_t width, int16_t attr_edit,
                 int16_t attr_armed, int16_t ok_x, int16_t ok_y, int16_t capacity);

// Drops the blanks at the end of a text taken as a name or a title (a cleared field
// hands back its empty cells as blanks); an all-blank text becomes empty.
void fld_trim_blanks(char* text);

// Copies into out (max_bytes + 1 bytes at least) the whole characters of the text in
// a buffer of `capacity` bytes that fit in max_bytes bytes and max_cells cells; a lead
// byte without its trail byte is half a character and dropped. Returns the bytes copied.
int16_t fld_fit_text(char* out, const char* text, int16_t capacity, int16_t max_bytes,
                     int16_t max_cells);

// The field's steps, each on fld_state and fld_cells.
void fld_load(const char* text);
void fld_count_cells();
void fld_cursor_right();
void fld_cursor_left();
void fld_toggle_insert();
void fld_delete();
void fld_backspace();
void fld_clear();
void fld_delete_to_end();
void fld_delete_to_start();
void fld_open_gap(int16_t n);
void fld_close_gap(int16_t n);
void fld_fix_halves(int16_t n);
// Returns 0, or the byte that followed a lead byte without being a trail byte: the caller
// handles it as the key it is.
int16_t fld_type_char();
void fld_set_cell(int16_t i, int16_t c0, int16_t c1, int16_t kind);
void fld_blank_cell(int16_t i);
void fld_paint();
