// Shapes and outlines. The package shapes are clipped by the package; the outlines go
// through the clipped plane line, so no shape writes outside the planes whatever its
// coordinates.
#include "platform/shapes.h"

#include <cstdlib>
#include <utility>

#include "pc98/cpu.h"
#include "platform/graphics.h"

namespace {

constexpr uint16_t kAccessPagePort = 0xA6;
constexpr int16_t kGreenPlane = 4;
constexpr int16_t kSolid = int16_t(0xFFFF);

void order_corners(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
}

}  // namespace

void gr_set_draw_page(int16_t page) { pc98::outp(kAccessPagePort, uint8_t(page)); }

void gr_round_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t rx, int16_t ry,
                   int16_t colour) {
    const int16_t xl = int16_t(x1 + rx), xr = int16_t(x2 - rx);
    const int16_t yt = int16_t(y1 + ry), yb = int16_t(y2 - ry);
    gr_line(xl, y1, xr, y1, colour, 0, 0);
    gr_arc(xr, yt, rx, ry, colour, x2, yt, xr, y1);
    gr_line(x2, yt, x2, yb, colour, 0, 0);
    gr_arc(xr, yb, rx, ry, colour, xr, y2, x2, yb);
    gr_line(xl, y2, xr, y2, colour, 0, 0);
    gr_arc(xl, yb, rx, ry, colour, x1, yb, xl, y2);
    gr_line(x1, yt, x1, yb, colour, 0, 0);
    gr_arc(xl, yt, rx, ry, colour, xl, y1, x1, yt);
}

void gr_framed_box(int16_t x, int16_t y, int16_t x2, int16_t y2, int16_t colour, int16_t border,
                   int16_t kind, int16_t pattern, int16_t tile_length, const uint8_t* tile) {
    gr_box(int16_t(x - border), int16_t(y - border), int16_t(x2 + border), int16_t(y2 + border),
           colour, 0, 0, 0, nullptr);
    gr_box(x, y, x2, y2, colour, kind, pattern, tile_length, tile);
}

void gr_double_round_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t rx, int16_t ry,
                          int16_t colour, int16_t gap) {
    gr_round_rect(int16_t(x1 - gap), int16_t(y1 - gap), int16_t(x2 + gap), int16_t(y2 + gap),
                  int16_t(rx + gap), int16_t(ry + gap), colour);
    gr_round_rect(x1, y1, x2, y2, rx, ry, colour);
}

int16_t gr_preview_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    return gr_plane_line(x1, y1, x2, y2, kGreenPlane, kSolid);
}

void gr_preview_mark(int16_t x, int16_t y) {
    gr_preview_line(int16_t(x - 3), int16_t(y - 3), int16_t(x + 3), int16_t(y + 3));
    gr_preview_line(int16_t(x - 3), int16_t(y + 3), int16_t(x + 3), int16_t(y - 3));
}

// An outline in which no pixel is drawn twice (the plane line complements its dots).
void gr_preview_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    order_corners(x1, y1, x2, y2);
    if (x1 == x2 || y1 == y2) {
        gr_preview_line(x1, y1, x2, y2);
    } else if (x2 - x1 == 1) {
        gr_preview_line(x1, y1, x1, y2);
        gr_preview_line(x2, y1, x2, y2);
    } else if (y2 - y1 == 1) {
        gr_preview_line(x1, y1, x2, y1);
        gr_preview_line(x1, y2, x2, y2);
    } else {
        gr_preview_line(x1, y1, x2, y1);
        gr_preview_line(x2, int16_t(y1 + 1), x2, int16_t(y2 - 1));
        gr_preview_line(x1, y2, x2, y2);
        gr_preview_line(x1, int16_t(y1 + 1), x1, int16_t(y2 - 1));
    }
}

void gr_preview_round_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t rx,
                           int16_t ry) {
    order_corners(x1, y1, x2, y2);
    gr_preview_rect(x1, y1, x2, y2);
    gr_preview_line(x1, int16_t(y1 + ry), int16_t(x1 + rx), y1);
    gr_preview_line(x1, int16_t(y2 - ry), int16_t(x1 + rx), y2);
    gr_preview_line(x2, int16_t(y1 + ry), int16_t(x2 - rx), y1);
    gr_preview_line(x2, int16_t(y2 - ry), int16_t(x2 - rx), y2);
}

void gr_preview_ellipse(int16_t cx, int16_t cy, int16_t rx, int16_t ry) {
    rx = int16_t(std::abs(rx));
    ry = int16_t(std::abs(ry));
    gr_preview_rect(int16_t(cx - rx), int16_t(cy - ry), int16_t(cx + rx), int16_t(cy + ry));
    if (rx > 1 && ry > 1) {
        gr_preview_line(int16_t(cx - rx + 1), cy, int16_t(cx + rx - 1), cy);
        gr_preview_line(cx, int16_t(cy - ry + 1), cx, int16_t(cy + ry - 1));
    }
}

void gr_preview_fan(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    gr_preview_line(x0, y0, x1, y1);
    if (x2 != x1 || y2 != y1) gr_preview_line(x0, y0, x2, y2);
}
