// The line pieces run through the cell's middle point, column width / 2 - 1 and row 7,
// where the 16 x 16 set's ruled lines and the half-width graphic characters run, so that
// all of them join. A heavy arm is two dots thick, spreading right and down from the
// middle like the fonts' heavy lines; a dashed line splits the cell into equal dashes
// with their gaps at the ends, so that it keeps its rhythm from cell to cell.
#include "pc98/video/fonts_lines.h"

#include <cstring>

namespace pc98::video {

namespace {

constexpr int kHeight = 16;
constexpr int kMidY = 7;

struct Canvas {
    uint8_t* rows;
    int width;

    void dot(int x, int y) {
        if (x >= 0 && x < width && y >= 0 && y < kHeight)
            rows[2 * y + x / 8] |= uint8_t(0x80 >> (x % 8));
    }
    // A run along x from x0 to x1 on the rows of a line of `weight` about row y.
    void across(int x0, int x1, int y, int weight) {
        for (int t = 0; t < weight; ++t)
            for (int x = x0; x <= x1; ++x) dot(x, y + t);
    }
    // A run along y from y0 to y1 on the columns of a line of `weight` about column x.
    void down(int x, int y0, int y1, int weight) {
        for (int t = 0; t < weight; ++t)
            for (int y = y0; y <= y1; ++y) dot(x + t, y);
    }
};

// The dash `i` of `n` along a length: its first and last dot. The gap of each dash is an
// eighth of a 16-dot length, at least one dot.
struct Dash {
    int first, last;
};
Dash dash(int i, int n, int length) {
    const int gap = length >= 16 ? 2 : 1;
    return Dash{i * length / n, (i + 1) * length / n - 1 - gap};
}

}  // namespace

void draw_line_piece(const LinePiece& piece, int width, uint8_t out[32]) {
    std::memset(out, 0, 32);
    Canvas c{out, width};
    const int mid_x = width / 2 - 1;
    if (piece.dashes > 0) {
        for (int i = 0; i < piece.dashes; ++i) {
            if (piece.left) {
                Dash d = dash(i, piece.dashes, width);
                c.across(d.first, d.last, kMidY, piece.left);
            } else {
                Dash d = dash(i, piece.dashes, kHeight);
                c.down(mid_x, d.first, d.last, piece.up);
            }
        }
        return;
    }
    // The arms from above and from the left reach over the thickness of the crossing ones,
    // so that a heavy corner closes.
    const int across_weight = piece.left > piece.right ? piece.left : piece.right;
    const int down_weight = piece.up > piece.down ? piece.up : piece.down;
    if (piece.up) c.down(mid_x, 0, kMidY + (across_weight > 1 ? 1 : 0), piece.up);
    if (piece.down) c.down(mid_x, kMidY, kHeight - 1, piece.down);
    if (piece.left) c.across(0, mid_x + (down_weight > 1 ? 1 : 0), kMidY, piece.left);
    if (piece.right) c.across(mid_x, width - 1, kMidY, piece.right);
}

}  // namespace pc98::video
