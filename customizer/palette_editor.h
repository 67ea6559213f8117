// The palette editor: a band 64 pixels high across the graphics screen with every palette
// entry of the current colour mode as a number, a swatch and its blue, red and green
// components under up and down arrows. Each step is programmed into the palette at once.
#pragma once

#include <cstdint>

// Edits the count entries of one palette set (the words of the current colour mode) in a
// band starting at graphic line top. 13 stores the edited words, 27 leaves them; either
// way the palette is programmed from the set on the way out.
int16_t cus_edit_palette(int16_t top, uint16_t* palette);

// Parts of the running editor.
void cus_draw_palette();
int16_t cus_palette_on_mouse();
int16_t cus_palette_on_key();
void cus_palette_split(int16_t entry, const uint16_t* palette);
int16_t cus_palette_pack(int16_t entry);
void cus_palette_step();
void cus_palette_paint_cursor(int16_t colour);
void cus_palette_paint_exit(int16_t colour);
