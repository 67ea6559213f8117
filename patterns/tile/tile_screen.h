// The tile-pattern editor's screen: bars, titles and hatched panels, the colour grid
// with its cursor, the row arrows, the byte frames and the hexadecimal strip, the preview
// box, the palette with its labels and cursor, and the marks that show the focus.
#pragma once

#include <cstdint>

#include "platform/glyphs.h"
#include "patterns/tile/tile_model.h"

// Digits 0-9, the plane letters B R G E (10-13), the up and down arrows (14, 15) and the
// byte frame (16).
inline constexpr int kTileGlyphCount = 17;
extern const GlyphRecord tile_glyphs[kTileGlyphCount];

// Colours of the marks: 4 marks an element, 7 is its plain outline.
inline constexpr int16_t kTileMarked = 4;
inline constexpr int16_t kTilePlain = 7;

void tile_draw_screen();
void tile_draw_pattern_area(const uint8_t* buffer, int16_t length,
                            uint16_t grid[kTileGridSize][kTileGridSize], int16_t last_row);
void tile_draw_palette();
void tile_draw_palette_label(int16_t colour, int16_t selected);
void tile_draw_cell(int16_t column, int16_t row, int16_t colour, int16_t border_colour);
void tile_draw_grid_cursor(int16_t column, int16_t row, int16_t colour);
void tile_draw_palette_cursor(int16_t column, int16_t row, int16_t colour);
void tile_draw_row_arrow(int16_t arrow, int16_t colour);
void tile_put_hex_text(const uint8_t* buffer, int16_t length);
void tile_draw_preview(const uint8_t* buffer, int16_t length);
void tile_mark_length_field(int16_t attr);
void tile_mark_hex_strip(int16_t attr, int16_t length);
void tile_set_focus_marks(int16_t length_attr, int16_t hex_attr, int16_t grid_colour,
                          int16_t arrow_colour, int16_t palette_colour);
void tile_draw_glyph(int16_t x, int16_t y, int16_t glyph, int16_t colour);

// The presets of the marks, by what has the keys or the pointer.
enum TileMarks : int16_t {
    kTileMarksGrid,
    kTileMarksRowArrow,
    kTileMarksPalette,
    kTileMarksLengthDigits,
    kTileMarksHexStrip,
    kTileMarksArrowPointer,
};
void tile_show_marks(TileMarks preset);
