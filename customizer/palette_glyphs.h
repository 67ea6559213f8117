// The palette editor's bitmaps.
#pragma once

#include "platform/glyphs.h"

inline constexpr int kPaletteSmallGlyphs = 20;
inline constexpr int kPaletteCaptionGlyphs = 8;

// 8 x 8: 0-9 the digits, 10-15 "A"-"F", 16 "R", 17 "G", 18 the up arrow, 19 the down arrow.
enum : int { kGlyphR = 16, kGlyphG = 17, kGlyphUp = 18, kGlyphDown = 19, kGlyphB = 11 };
extern const GlyphRecord cus_palette_small_glyphs[kPaletteSmallGlyphs];
// 8 x 16: "C", "o", "l", "r", "P", "a", "e", "t".
extern const GlyphRecord cus_palette_caption_glyphs[kPaletteCaptionGlyphs];
// 16 x 16: OK in a rounded box.
extern const GlyphRecord cus_palette_ok_glyph;
