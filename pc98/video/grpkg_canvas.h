// Pixels of one graphics page as the package draws them: clipped points and spans in a
// solid colour or a tile, and the line walk shared by the package and the BIOS line.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

#include "pc98/video/display.h"

namespace pc98::video {

// What a fill writes: a solid colour (bit p for plane p) or a tile repeated from the
// screen's pixel (0, 0), one byte per plane and row, bit 7 the leftmost pixel.
class Ink {
public:
    static Ink solid(uint8_t colour);
    // `bytes` are rows of `planes` bytes; a short last row counts 0 for its missing bytes.
    static Ink tile(const uint8_t* bytes, int length, int planes);

    // Nothing to paint (a tile of length 0).
    bool empty() const { return rows_ == 0; }
    uint8_t byte(int plane, int y) const { return rows_data_[y % rows_][plane]; }

private:
    int rows_ = 1;
    std::array<std::array<uint8_t, kPlaneCount>, 32> rows_data_{};
};

class Canvas {
public:
    // The planes of one page; drawing is clipped to 640 x height.
    Canvas(GraphicsMemory& gm, int page, int height);

    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && x < kScreenWidth && y >= 0 && y < height_; }
    uint8_t* plane(int p) { return planes_[p]; }
    const uint8_t* plane(int p) const { return planes_[p]; }

    void pset(int x, int y, uint8_t colour);
    void put(int x, int y, const Ink& ink);
    // The colour of a pixel over the first `planes` planes.
    uint8_t colour_at(int x, int y, int planes) const;
    // Pixels x0..x1 (in any order) of row y.
    void span(int y, int x0, int x1, const Ink& ink);
    // The pixels of mask (bit 7 leftmost) in byte column `col` of row y.
    void write_byte(int y, int col, uint8_t mask, const Ink& ink);

private:
    std::array<uint8_t*, kPlaneCount> planes_;
    int height_;
};

// Calls f(x, y, i) for each pixel of the line from (x1, y1) to (x2, y2), end points
// included, i counting from 0 at the start point. Each pixel is visited once.
template <typename F>
void walk_line(int x1, int y1, int x2, int y2, F&& f) {
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (int i = 0;; ++i) {
        f(x1, y1, i);
        if (x1 == x2 && y1 == y2) return;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// Bit i of a 16-bit line pattern, bit 15 first, repeating.
inline bool pattern_bit(uint16_t pattern, int i) { return (pattern >> (15 - (i & 15))) & 1; }

}  // namespace pc98::video
