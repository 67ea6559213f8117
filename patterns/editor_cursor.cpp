// The editors' arrow pointer, drawn by masking and setting whole bytes of the planes.
#include "patterns/editor_cursor.h"

#include "pc98/cpu.h"
#include "pc98/run_state.h"
#include "platform/mouse.h"

namespace {

constexpr uint16_t kPlaneSegments[4] = {0xA800, 0xB000, 0xB800, 0xE000};
constexpr int kRowBytes = 80;
constexpr int kPlaneBytes = 32000;
constexpr int kShapeRows = 32;
constexpr uint8_t kRightMask[8] = {0xFF, 0x7F, 0x3F, 0x1F, 0x0F, 0x07, 0x03, 0x01};

int16_t last_show = 0;
PC98_RUN_STATE(last_show);
int16_t cursor_colour = 7;
PC98_RUN_STATE(cursor_colour);

// A shift of an 8-bit value; by 8 or more it gives 0.
uint8_t shl(uint8_t v, int n) { return uint8_t(unsigned(v) << n); }
uint8_t shr(uint8_t v, int n) { return uint8_t(unsigned(v) >> n); }

// Where the shape lands: byte column, pixel shift and top row.
struct Place {
    int column, shift, top;
};

Place place_of(int16_t x, int16_t y) {
    const int left = x;  // the hot spot is the top-left pixel
    const int shift = ((left % 8) + 8) % 8;
    return {(left - shift) / 8, shift, y};
}

pc98::FarPtr plane_byte(int plane, int offset) {
    return pc98::FarPtr(kPlaneSegments[plane], uint16_t(offset));
}

// Byte k (0-2) of a row is on the screen: never left of column 0 or right of column 79.
bool on_screen(int column, int k) { return column + k >= 0 && column + k <= 79; }

void draw_row(const Place& p, int r, int offset) {
    const uint8_t m0 = ecur_arrow_shape[0][r][0], m1 = ecur_arrow_shape[0][r][1];
    const uint8_t i0 = ecur_arrow_shape[1][r][0], i1 = ecur_arrow_shape[1][r][1];
    const int s = p.shift;
    const uint8_t right = kRightMask[s], left = uint8_t(~right);
    for (int plane = 0; plane < 4 && ecur_plane_flags[plane] != -1; ++plane) {
        uint8_t b[3];
        for (int k = 0; k < 3; ++k) {
            b[k] = pc98::peekb(plane_byte(plane, offset + k));
            ecur_save_buffer[plane][r][k] = b[k];
        }
        b[0] &= shr(m0, s) | left;
        b[1] &= shl(m0, 8 - s) | shr(m1, s);
        b[2] &= shl(m1, 8 - s) | right;
        if (ecur_plane_flags[plane] == 1) {
            b[0] |= shr(i0, s);
            b[1] |= (shl(i0, 8 - s) & left) | shr(i1, s);
            b[2] |= shl(i1, 8 - s) & left;
        }
        for (int k = 0; k < 3; ++k)
            if (on_screen(p.column, k)) pc98::pokeb(plane_byte(plane, offset + k), b[k]);
    }
}

// Puts back only the bytes that drawing wrote: the others were never changed, and a byte
// left of column 0 lies outside the plane.
void erase_row(const Place& p, int r, int offset) {
    for (int plane = 0; plane < 4 && ecur_plane_flags[plane] != -1; ++plane)
        for (int k = 0; k < 3; ++k)
            if (on_screen(p.column, k))
                pc98::pokeb(plane_byte(plane, offset + k), ecur_save_buffer[plane][r][k]);
}

}  // namespace

// Rows 0-17 of the arrow; the rest are transparent.
const uint8_t ecur_arrow_shape[2][32][2] = {
    {{0x3F, 0xFF}, {0x0F, 0xFF}, {0x83, 0xFF}, {0x80, 0xFF}, {0x80, 0x3F}, {0xC0, 0x0F},
     {0xC0, 0x03}, {0xC0, 0x00}, {0xE0, 0x00}, {0xE0, 0x01}, {0xE0, 0x07}, {0xF0, 0x0F},
     {0xF0, 0x07}, {0xF0, 0x03}, {0xF8, 0xC1}, {0xF8, 0xE0}, {0xF9, 0xF1}, {0xFD, 0xFB},
     {0xFF, 0xFF}, {0xFF, 0xFF}, {0xFF, 0xFF}, {0xFF, 0xFF}, {0xFF, 0xFF}, {0xFF, 0xFF},
     {0xFF, 0xFF}, {0xFF, 0xFF}, {0xFF, 0xFF}, {0xFF, 0xFF}, {0xFF, 0xFF}, {0xFF, 0xFF},
     {0xFF, 0xFF}, {0xFF, 0xFF}},
    {{0x00, 0x00}, {0x40, 0x00}, {0x30, 0x00}, {0x3C, 0x00}, {0x3F, 0x00}, {0x1F, 0xC0},
     {0x1F, 0xF0}, {0x1F, 0xFC}, {0x0F, 0xFE}, {0x0F, 0xF8}, {0x0F, 0xF0}, {0x07, 0xE0},
     {0x07, 0xF0}, {0x07, 0x38}, {0x02, 0x1C}, {0x02, 0x0E}, {0x00, 0x04}, {0x00, 0x00}},
};

int16_t ecur_plane_flags[5] = {1, 1, 1, -1, -1};
PC98_RUN_STATE(ecur_plane_flags);
uint8_t ecur_save_buffer[4][32][3];
PC98_RUN_STATE(ecur_save_buffer);

void ecur_draw(int16_t x, int16_t y, int16_t show) {
    if (show == last_show) return;
    last_show = show;
    const Place p = place_of(x, y);
    for (int r = p.top < 0 ? -p.top : 0; r < kShapeRows; ++r) {
        const int offset = (p.top + r) * kRowBytes + p.column;
        if (offset >= kPlaneBytes) break;
        if (show)
            draw_row(p, r, offset);
        else
            erase_row(p, r, offset);
    }
}

void ecur_set_colour(int16_t colour) {
    const bool shown = last_show == 1;
    if (shown) ms_show(0);
    for (int plane = 0; plane < 3; ++plane) ecur_plane_flags[plane] = int16_t((colour >> plane) & 1);
    cursor_colour = colour;
    if (shown) ms_show(1);
}

void ecur_reset() {
    last_show = 0;
    cursor_colour = 7;
    for (int plane = 0; plane < 3; ++plane) ecur_plane_flags[plane] = 1;
    ecur_plane_flags[3] = -1;
}
