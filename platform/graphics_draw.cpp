// The drawing calls: each fills its fields of the shared call block and goes through the
// package path (so failures reach the error hook with the call's id), and the clipped
// one-plane line through the graphics BIOS.
#include <utility>

#include "pc98/cpu.h"
#include "platform/graphics.h"

namespace {

constexpr uint8_t kIntClear = 0xA5;
constexpr uint8_t kIntPoint = 0xA6;
constexpr uint8_t kIntLine = 0xA7;
constexpr uint8_t kIntCircle = 0xA8;
constexpr uint8_t kIntPaint = 0xA9;
constexpr uint8_t kIntTilePaint = 0xAA;
constexpr uint8_t kIntChar = 0xAD;
constexpr int16_t kBiosPlaneLine = 0x47;
constexpr int16_t kRightEdge = 639;

struct BoxKind {
    uint8_t draw_code;
    uint8_t sw;
};
constexpr BoxKind kBoxKinds[6] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {0, 0}};

enum class FillByte { Argument, Solid };
struct CircleKind {
    uint8_t flags;
    int16_t call_id;
    FillByte fill;
};
constexpr CircleKind kCircleKinds[9] = {
    {0x0F, kGrCallFan, FillByte::Argument},     {0x2F, kGrCallFan, FillByte::Solid},
    {0x2F, kGrCallFan, FillByte::Argument},     {0x6F, kGrCallFan, FillByte::Argument},
    {0x05, kGrCallArc, FillByte::Argument},     {0x00, kGrCallEllipse, FillByte::Argument},
    {0x20, kGrCallEllipse, FillByte::Solid},    {0x20, kGrCallEllipse, FillByte::Argument},
    {0x60, kGrCallEllipse, FillByte::Argument},
};
constexpr uint8_t kFillInOwnColour = 0xFF;

pc98::FarPtr far_of_tile(const uint8_t* tile) {
    return tile ? pc98::far_of(tile) : pc98::FarPtr();
}

void set_corners(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    gr_call_block.set_word(0, uint16_t(x1));
    gr_call_block.set_word(2, uint16_t(y1));
    gr_call_block.set_word(4, uint16_t(x2));
    gr_call_block.set_word(6, uint16_t(y2));
}

}  // namespace

int16_t gr_clear() { return gr_package_call(kIntClear, kGrCallClear); }

int16_t gr_pset(int16_t x, int16_t y, int16_t colour) {
    gr_call_block.set_word(0, uint16_t(x));
    gr_call_block.set_word(2, uint16_t(y));
    gr_call_block.set_byte(4, uint8_t(colour));
    return gr_package_call(kIntPoint, kGrCallPoint);
}

int16_t gr_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour, int16_t style,
                int16_t pattern) {
    set_corners(x1, y1, x2, y2);
    gr_call_block.set_byte(8, uint8_t(colour));
    gr_call_block.set_byte(9, 0);
    gr_call_block.set_byte(10, uint8_t(style));
    gr_call_block.set_word(11, uint16_t(pattern));
    return gr_package_call(kIntLine, kGrCallLine);
}

int16_t gr_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour, int16_t kind,
               int16_t pattern, int16_t tile_length, const uint8_t* tile) {
    const BoxKind& k = kBoxKinds[kind];
    set_corners(x1, y1, x2, y2);
    gr_call_block.set_byte(8, uint8_t(colour));
    gr_call_block.set_byte(9, k.draw_code);
    gr_call_block.set_byte(10, k.sw);
    gr_call_block.set_word(11, uint16_t(pattern));
    gr_call_block.set_byte(13, uint8_t(tile_length));
    gr_call_block.set_far(14, far_of_tile(tile));
    return gr_package_call(kIntLine, kGrCallBox);
}

int16_t gr_circle(int16_t cx, int16_t cy, int16_t rx, int16_t ry, int16_t colour, int16_t kind,
                  int16_t start_x, int16_t start_y, int16_t end_x, int16_t end_y, int16_t fill,
                  const uint8_t* tile) {
    const CircleKind& k = kCircleKinds[kind];
    set_corners(cx, cy, rx, ry);
    gr_call_block.set_byte(8, uint8_t(colour));
    gr_call_block.set_byte(9, k.flags);
    gr_call_block.set_word(10, uint16_t(start_x));
    gr_call_block.set_word(12, uint16_t(start_y));
    gr_call_block.set_word(14, uint16_t(end_x));
    gr_call_block.set_word(16, uint16_t(end_y));
    gr_call_block.set_byte(18, k.fill == FillByte::Solid ? kFillInOwnColour : uint8_t(fill));
    gr_call_block.set_far(19, far_of_tile(tile));
    return gr_package_call(kIntCircle, k.call_id);
}

int16_t gr_ellipse(int16_t cx, int16_t cy, int16_t rx, int16_t ry, int16_t colour, int16_t kind,
                   int16_t fill, const uint8_t* tile) {
    return gr_circle(cx, cy, rx, ry, colour, int16_t(kind + 5), 0, 0, 0, 0, fill, tile);
}

int16_t gr_arc(int16_t cx, int16_t cy, int16_t rx, int16_t ry, int16_t colour, int16_t start_x,
               int16_t start_y, int16_t end_x, int16_t end_y) {
    return gr_circle(cx, cy, rx, ry, colour, 4, start_x, start_y, end_x, end_y, 0, nullptr);
}

int16_t gr_paint(int16_t x, int16_t y, int16_t paint_colour, int16_t border_colour) {
    gr_call_block.set_word(0, uint16_t(x));
    gr_call_block.set_word(2, uint16_t(y));
    gr_call_block.set_byte(4, uint8_t(paint_colour));
    gr_call_block.set_byte(5, uint8_t(border_colour));
    gr_call_block.set_word(6, kGrPaintAreaEnd);
    gr_call_block.set_word(8, kGrPaintAreaStart);
    return gr_package_call(kIntPaint, kGrCallPaint);
}

int16_t gr_tile_paint(int16_t x, int16_t y, int16_t border_colour, const uint8_t* tile,
                      int16_t tile_length) {
    gr_call_block.set_word(0, uint16_t(x));
    gr_call_block.set_word(2, uint16_t(y));
    gr_call_block.set_byte(5, uint8_t(tile_length));
    gr_call_block.set_far(6, far_of_tile(tile));
    gr_call_block.set_byte(10, uint8_t(border_colour));
    gr_call_block.set_word(16, kGrPaintAreaEnd);
    gr_call_block.set_word(18, kGrPaintAreaStart);
    return gr_package_call(kIntTilePaint, kGrCallTilePaint);
}

int16_t gr_put_char(int16_t x, int16_t y, uint16_t code, int16_t draw_mode, int16_t colour_flag,
                    int16_t foreground, int16_t background) {
    gr_call_block.set_word(0, uint16_t(x));
    gr_call_block.set_word(2, uint16_t(y));
    gr_call_block.set_word(4, code);
    gr_call_block.set_byte(6, uint8_t(draw_mode));
    gr_call_block.set_byte(7, uint8_t(colour_flag));
    gr_call_block.set_byte(8, uint8_t(foreground));
    gr_call_block.set_byte(9, uint8_t(background));
    return gr_package_call(kIntChar, kGrCallChar);
}

int16_t gr_interpolate(int16_t a, int16_t b, int16_t c, int16_t d) {
    // The clipping never divides by zero; a zero divisor from any other caller adds nothing.
    if (c == 0) return d;
    int32_t product = int32_t(a) * int32_t(b);
    return int16_t(uint16_t(int32_t(d) + product / int32_t(c)));
}

int16_t gr_plane_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t plane,
                      int16_t pattern) {
    const int16_t bottom = int16_t(gr_lines() - 1);
    if (y2 < y1) std::swap(x1, x2), std::swap(y1, y2);
    if (y1 < 0) {
        if (y2 < 0) return 1;
        x1 = gr_interpolate(int16_t(-y1), int16_t(x2 - x1), int16_t(y2 - y1), x1);
        y1 = 0;
    }
    if (y2 > bottom) {
        if (y1 > bottom) return 1;
        x2 = gr_interpolate(int16_t(bottom - y1), int16_t(x2 - x1), int16_t(y2 - y1), x1);
        y2 = bottom;
    }
    if (x2 < x1) std::swap(x1, x2), std::swap(y1, y2);
    if (x1 < 0) {
        if (x2 < 0) return 1;
        y1 = gr_interpolate(int16_t(-x1), int16_t(y2 - y1), int16_t(x2 - x1), y1);
        x1 = 0;
    }
    if (x2 > kRightEdge) {
        if (x1 > kRightEdge) return 1;
        y2 = gr_interpolate(int16_t(kRightEdge - x1), int16_t(y2 - y1), int16_t(x2 - x1), y1);
        x2 = kRightEdge;
    }
    gr_call_block.set_byte(0, 7);
    gr_call_block.set_byte(2, 1);
    gr_call_block.set_byte(3, 0);
    gr_call_block.set_word(8, uint16_t(x1));
    gr_call_block.set_word(10, uint16_t(y1));
    gr_call_block.set_word(22, uint16_t(x2));
    gr_call_block.set_word(24, uint16_t(y2));
    gr_call_block.set_word(32, uint16_t(pattern));
    gr_call_block.set_byte(40, 1);
    gr_bios_call(kBiosPlaneLine, plane);
    return 0;
}
