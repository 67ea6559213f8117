#include "pc98/video/grpkg_canvas.h"

#include <algorithm>

namespace pc98::video {

Ink Ink::solid(uint8_t colour) {
    Ink ink;
    for (int p = 0; p < kPlaneCount; ++p) ink.rows_data_[0][p] = (colour >> p) & 1 ? 0xFF : 0x00;
    return ink;
}

Ink Ink::tile(const uint8_t* bytes, int length, int planes) {
    Ink ink;
    ink.rows_ = (length + planes - 1) / planes;
    for (int i = 0; i < length; ++i) ink.rows_data_[i / planes][i % planes] = bytes[i];
    return ink;
}

Canvas::Canvas(GraphicsMemory& gm, int page, int height) : height_(height) {
    for (int p = 0; p < kPlaneCount; ++p) planes_[p] = gm.plane(page, p);
}

void Canvas::pset(int x, int y, uint8_t colour) {
    if (!inside(x, y)) return;
    int at = y * kPlaneBytesPerRow + x / 8;
    uint8_t bit = uint8_t(0x80 >> (x & 7));
    for (int p = 0; p < kPlaneCount; ++p) {
        if ((colour >> p) & 1)
            planes_[p][at] |= bit;
        else
            planes_[p][at] &= uint8_t(~bit);
    }
}

void Canvas::put(int x, int y, const Ink& ink) {
    if (inside(x, y) && !ink.empty()) write_byte(y, x / 8, uint8_t(0x80 >> (x & 7)), ink);
}

uint8_t Canvas::colour_at(int x, int y, int planes) const {
    int at = y * kPlaneBytesPerRow + x / 8;
    int shift = 7 - (x & 7);
    uint8_t c = 0;
    for (int p = 0; p < planes; ++p) c |= uint8_t(((planes_[p][at] >> shift) & 1) << p);
    return c;
}

void Canvas::write_byte(int y, int col, uint8_t mask, const Ink& ink) {
    int at = y * kPlaneBytesPerRow + col;
    for (int p = 0; p < kPlaneCount; ++p)
        planes_[p][at] = uint8_t((planes_[p][at] & ~mask) | (ink.byte(p, y) & mask));
}

void Canvas::span(int y, int x0, int x1, const Ink& ink) {
    if (x1 < x0) std::swap(x0, x1);
    if (y < 0 || y >= height_ || ink.empty()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, kScreenWidth - 1);
    if (x0 > x1) return;
    int c0 = x0 / 8, c1 = x1 / 8;
    uint8_t first = uint8_t(0xFF >> (x0 & 7));
    uint8_t last = uint8_t(0xFF << (7 - (x1 & 7)));
    if (c0 == c1) {
        write_byte(y, c0, first & last, ink);
        return;
    }
    write_byte(y, c0, first, ink);
    for (int c = c0 + 1; c < c1; ++c) write_byte(y, c, 0xFF, ink);
    write_byte(y, c1, last, ink);
}

}  // namespace pc98::video
