// Turning the old data set in the workspace into the screen being built: environment
// values, palette and text cells from the old header and planes, and one new graphic
// object per old record in use.
#pragma once

#include <cstdint>

// Fills env, palette, cells and cell tags of the workspace's screen. Cannot fail.
void cnv_convert_header_cells();
// Builds the objects: 0, or 1 when the object table refused one.
int16_t cnv_expand_objects();

// One builder per new kind: 0, or 1 when the object table refused (nothing stored).
// n is the parameter word; a tile kind copies its first n tile bytes (at most 32).
int16_t cnv_make_dot(uint16_t tag, int16_t x, int16_t y, int16_t colour);
int16_t cnv_make_line(uint16_t tag, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                      int16_t colour, int16_t style, uint16_t pattern);
int16_t cnv_make_rectangle(uint16_t tag, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                           int16_t colour, int16_t draw, uint16_t n, const uint8_t* tile);
int16_t cnv_make_circle(uint16_t tag, int16_t cx, int16_t cy, int16_t rx, int16_t ry,
                        int16_t colour, int16_t draw, uint16_t n, const uint8_t* tile);
int16_t cnv_make_arc(uint16_t tag, int16_t cx, int16_t cy, int16_t rx, int16_t ry,
                     int16_t colour, int16_t sx, int16_t sy, int16_t ex, int16_t ey);
int16_t cnv_make_fan(uint16_t tag, int16_t cx, int16_t cy, int16_t rx, int16_t ry,
                     int16_t colour, int16_t draw, int16_t sx, int16_t sy, int16_t ex,
                     int16_t ey, uint16_t n, const uint8_t* tile);
int16_t cnv_make_paint(uint16_t tag, int16_t x, int16_t y, int16_t border, int16_t paint);
int16_t cnv_make_tile_paint(uint16_t tag, int16_t x, int16_t y, int16_t border, uint16_t n,
                            const uint8_t* tile);
// text: the 19 old 16-bit codes (38 bytes), converted in place.
int16_t cnv_make_string(uint16_t tag, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                        int16_t colour, int16_t back, int16_t mode, uint8_t* text);
