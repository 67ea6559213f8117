// The line editor's screen, its key and mouse handlers, the hex entry of the pattern value
// and the menu commands Data Get and Data Set, as the shell calls them.
#pragma once

#include <cstdint>

inline constexpr int16_t kLineCursorColour = 4;  // marks the cell cursor
inline constexpr int16_t kLineFrameColour = 7;   // a cell's outline, the cursor unmarked

void line_draw_screen();
// The value digits, the preview line drawn with the pattern, and all 16 cells.
void line_draw_value();
void line_draw_cell(int16_t k);
void line_draw_cell_cursor(int16_t colour);
void line_mark_hex_value(int16_t attr);

// Handlers of the shell's event (tile_event); each returns the new event code, 27 opening
// the menu.
uint16_t line_on_key();
uint16_t line_on_mouse();

// Edits the pattern as four hexadecimal digits; only RETURN takes the new value.
void line_edit_hex();
void line_data_get();
void line_data_set();
