// The line editor's model: the 16 cells of the pattern being edited (cell 0, the leftmost,
// is bit 15, the first pixel of the line style) and the cell cursor. The patterns, the
// current pattern number and the modified flag are the shell's.
#pragma once

#include <cstdint>

inline constexpr int kLineCells = 16;

extern int16_t line_cells[kLineCells];  // each 0 or 1
extern int16_t line_cursor;             // 0-15

// Cell k takes bit 15 - k of w.
void line_word_to_cells(uint16_t w);
// The cells as a line style.
uint16_t line_cells_to_word();
// 0 becomes 1, anything else 0.
void line_toggle_cell(int16_t k);

// Start-up: cells, the 100 patterns and the current number 0; cursor 0.
void line_reset();
// After a file was read: cells 0, current number 0, not modified; the cursor stays.
void line_after_load_reset();
