// GLINE: lines and boxes, plain, patterned, filled, edged and filled, and tiled.
#include <algorithm>

#include "pc98/video/grpkg.h"
#include "pc98/video/grpkg_canvas.h"

namespace pc98::video {

using grpkg::Block;

namespace {

enum DrawCode : uint8_t { kLine = 0, kBox = 1, kFilledBox = 2 };

// A line where the pattern's 1-bits get the colour and its 0-bits leave the screen as it
// was; `i0` is the pattern position of the first pixel.
int draw_line(Canvas& c, int x1, int y1, int x2, int y2, uint8_t colour, uint16_t pattern,
              int i0 = 0) {
    int count = 0;
    walk_line(x1, y1, x2, y2, [&](int x, int y, int i) {
        if (pattern_bit(pattern, i0 + i)) c.pset(x, y, colour);
        count = i + 1;
    });
    return i0 + count;
}

// The outline clockwise from the top-left corner, each pixel once, the pattern running on
// around the corners.
void draw_box(Canvas& c, int l, int t, int r, int b, uint8_t colour, uint16_t pattern) {
    if (l == r || t == b) {
        draw_line(c, l, t, r, b, colour, pattern);
        return;
    }
    int i = draw_line(c, l, t, r, t, colour, pattern);
    i = draw_line(c, r, t + 1, r, b, colour, pattern, i);
    i = draw_line(c, r - 1, b, l, b, colour, pattern, i);
    if (b - t >= 2) draw_line(c, l, b - 1, l, t + 1, colour, pattern, i);
}

void fill_box(Canvas& c, int l, int t, int r, int b, const Ink& ink) {
    if (l > r) return;  // the inside of a box two pixels wide
    for (int y = std::max(t, 0); y <= std::min(b, c.height() - 1); ++y) c.span(y, l, r, ink);
}

}  // namespace

uint8_t GraphicsPackage::gline(const Block& b) {
    int x1 = b.w(0), y1 = b.w(2), x2 = b.w(4), y2 = b.w(6);
    uint8_t colour = b.b(8), code = b.b(9), sw = b.b(10);
    uint16_t pattern = b.uw(11);
    int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), bt = std::max(y1, y2);
    Canvas c = canvas();
    switch (code) {
        case kLine:
        case kBox: {
            if (sw > 1) return grpkg::kBadParameter;
            uint16_t p = sw == 1 ? pattern : 0xFFFF;
            if (code == kLine)
                draw_line(c, x1, y1, x2, y2, colour, p);
            else
                draw_box(c, l, t, r, bt, colour, p);
            return grpkg::kOk;
        }
        case kFilledBox:
            if (sw == 0) {
                fill_box(c, l, t, r, bt, Ink::solid(colour));
            } else if (sw == 1) {
                draw_box(c, l, t, r, bt, colour, 0xFFFF);
                fill_box(c, l + 1, t + 1, r - 1, bt - 1, Ink::solid(uint8_t(pattern)));
            } else if (sw == 2) {
                Ink tile = Ink::solid(0);
                if (!read_tile(b.far(14), b.b(13), tile)) return grpkg::kBadParameter;
                fill_box(c, l, t, r, bt, tile);
            } else {
                return grpkg::kBadParameter;
            }
            return grpkg::kOk;
        default:
            return grpkg::kBadParameter;
    }
}

}  // namespace pc98::video
