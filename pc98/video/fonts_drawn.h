// The glyphs this project draws itself: the PC-9801's half-width graphic characters and
// the marks of its control range, which the fonts do not hold, and the reductions that
// derive narrow and 8-row glyphs.
#pragma once

#include <cstdint>

#include "pc98/video/glyph_source.h"

namespace pc98::video {

// True for the codes of the half-width graphic characters (80h-9Fh, E0h-FFh).
bool is_graphic_ank(uint8_t code);

// Draws the 8 x 16 graphic character `code` into out (zeroed first). The date and currency
// characters among them are narrowed from the 16 x 16 set of `wide`.
void draw_graphic_ank(uint8_t code, const GlyphSource& wide, uint8_t out[16]);

// Draws the 8 x 16 mark of a control-range code 00h-1Fh into out (zeroed first): 00h
// blank, at 01h-1Bh the control code's two-letter picture, at 1Ch-1Fh the arrows.
void draw_control_ank(uint8_t code, uint8_t out[16]);

// A 16 x 16 glyph squeezed to 8 x 16: each dot pair of a row becomes one dot.
void narrow_glyph(const uint8_t wide[32], uint8_t out[16]);

// An 8 x 16 glyph halved to 8 x 8: each pair of rows becomes one row.
void halve_glyph(const uint8_t tall[16], uint8_t out[8]);

}  // namespace pc98::video
