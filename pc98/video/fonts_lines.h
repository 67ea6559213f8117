// The line pieces of JIS rows 2Bh and 2Ch, drawn by this project from their arms.
#pragma once

#include <cstdint>

#include "pc98/line_pieces.h"

namespace pc98::video {

// Draws `piece` on a cell `width` dots wide (8 for row 2Bh, 16 for row 2Ch) and 16 high
// into 16 rows of two bytes (out, zeroed first), bit 7 of the first byte the leftmost dot;
// a narrow piece leaves the second byte of every row blank.
void draw_line_piece(const LinePiece& piece, int width, uint8_t out[32]);

}  // namespace pc98::video
