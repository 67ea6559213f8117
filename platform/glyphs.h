// Small bitmaps drawn straight into the graphics planes, the glyph sizes of character
// codes, graphic strings through the package's character call, and the glyph fetches
// from RAM tables, the kanji ROM and the system ROM's character table.
#pragma once

#include <cstdint>

#include "pc98/memory.h"

#pragma pack(push, 1)
// height_units x 8 rows (1 or 2) of width_bytes bytes (1 or 2), row by row from the top,
// the left byte first, bit 7 the leftmost dot. A 16-dot glyph always has 16 rows.
struct GlyphRecord {
    uint8_t height_units;
    uint8_t width_bytes;
    uint8_t bitmap[32];
};
struct Glyph8x8Record {
    uint8_t height_units;
    uint8_t width_bytes;
    uint8_t bitmap[8];
};
struct Glyph8x16Record {
    uint8_t height_units;
    uint8_t width_bytes;
    uint8_t bitmap[16];
};
struct GlyphRamTables {
    Glyph8x8Record small[256];
    Glyph8x16Record first[256];
    Glyph8x16Record second[256];
};
#pragma pack(pop)
static_assert(sizeof(GlyphRecord) == 34);
static_assert(sizeof(Glyph8x8Record) == 10);
static_assert(sizeof(Glyph8x16Record) == 18);
static_assert(sizeof(GlyphRamTables) == 256 * (10 + 18 + 18));

// The four planes (blue, red, green, intensity) and the masks that keep the bits staying
// in the first byte after a right shift by 0-7.
extern const pc98::FarPtr gr_glyph_planes[4];
extern const uint8_t gr_glyph_masks[8];

// Blank glyphs with their headers; nothing fills them.
extern GlyphRamTables glyph_ram_tables;

// 1-dots get the colour in all four planes, 0-dots leave the screen as it was.
void gr_put_glyph(int16_t x, int16_t y, int16_t colour, const GlyphRecord* glyph);
// 1-dots are exclusive-ored into the planes of the colour's bits.
void gr_xor_glyph(int16_t x, int16_t y, int16_t colour, const GlyphRecord* glyph);

void glyph_size(uint16_t code, int16_t* width, int16_t* height);
// Character by character through the package, until one would cross the right edge or the
// bottom.
void gr_put_string(int16_t x, int16_t y, const char* text, int16_t draw_mode, int16_t colour_flag,
                   int16_t foreground, int16_t background);

void glyph_get(uint16_t code, GlyphRecord* out);
// code: the JIS code minus 2000h.
void glyph_kanji_rom(uint16_t code, GlyphRecord* out);
void glyph_ank_rom(int16_t code, GlyphRecord* out);
