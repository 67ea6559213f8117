// Composite shapes built from the drawing calls (rounded rectangles, framed boxes, double
// frames), the one-plane outlines that mark objects being edited, and the selector of the
// graphics page that direct video-memory accesses reach.
#pragma once

#include <cstdint>

// Writes the page (0 or 1) to the access-page port.
void gr_set_draw_page(int16_t page);

// Through the package, in the colour given.
void gr_round_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t rx, int16_t ry,
                   int16_t colour);
void gr_framed_box(int16_t x, int16_t y, int16_t x2, int16_t y2, int16_t colour, int16_t border,
                   int16_t kind, int16_t pattern, int16_t tile_length, const uint8_t* tile);
void gr_double_round_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t rx, int16_t ry,
                          int16_t colour, int16_t gap);

// Solid clipped outlines on the green plane.
int16_t gr_preview_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void gr_preview_mark(int16_t x, int16_t y);
void gr_preview_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void gr_preview_round_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t rx, int16_t ry);
void gr_preview_ellipse(int16_t cx, int16_t cy, int16_t rx, int16_t ry);
void gr_preview_fan(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
