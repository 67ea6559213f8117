// The toolkit's boxes. Frames write text video memory cell by cell (both bytes of each
// 2-byte cell, so at 40 columns the hidden cells too) after clearing the graphics under
// them; the other boxes go through the text layer.
#include "toolkit/windows.h"

#include <algorithm>

#include "pc98/cpu.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"

const int16_t win_key_guide_columns[kWinKeyGuideBoxes] = {4, 11, 18, 25, 32, 42, 49, 56, 63, 70};

const char* const win_ok_labels[2] = {
    "[\x8A\xAE\x97\xB9]",  // [完了]
    "[ OK ]",
};

namespace {

constexpr uint8_t kBlank = 0x20;
constexpr uint8_t kRightHalfBit = 0x80;  // in code byte 1: the cell is a right half
constexpr int16_t kFontKanji = 7;
// The 80 x 25 cells of text video memory; a repair never reaches outside them.
constexpr int kTextScreenBytes = 25 * kTextRowBytes;
constexpr int16_t kLastColumn = 79;
constexpr int16_t kLastRow = 24;

void put_cell(int pos, uint8_t b0, uint8_t b1, uint8_t attr) {
    pc98::pokeb(tv_state.codes + pos, b0);
    pc98::pokeb(tv_state.codes + pos + 1, b1);
    pc98::pokeb(tv_state.attrs + pos, attr);
}

bool in_screen(int pos) { return pos >= 0 && pos < kTextScreenBytes; }
bool is_right_half(int pos) { return pc98::peekb(tv_state.codes + pos + 1) & kRightHalfBit; }

// The filled pixel rectangle of the cells (x1, y1)-(x2, y2).
void fill_pixels(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour) {
    int16_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    gr_cell_to_pixel(x1, y1, 0, &px1, &py1);
    gr_cell_to_pixel(x2, y2, 8, &px2, &py2);
    gr_box(px1, py1, px2, py2, colour, 2, 0, 0, nullptr);
}

void frame_row(int16_t y, int16_t x1, int16_t x2, bool edge_row) {
    const int p = 2 * (80 / tv_state.columns);
    const int s = y * kTextRowBytes + x1 * p;
    const int e = y * kTextRowBytes + x2 * p;
    // Edge repairs: a double-width character cut by the frame goes wholly.
    if (in_screen(s - p) && is_right_half(s)) put_cell(s - p, 0, 0, 0);
    for (int pos = s; pos <= e; pos += 2) {
        const bool border = edge_row || pos == s || pos == e;
        put_cell(pos, kBlank, 0, border ? kWinAttrBorder : kWinAttrInside);
    }
    if (in_screen(e + p) && is_right_half(e + p)) put_cell(e + p, 0, 0, 0);
}

const char* ok_label() { return win_ok_labels[tv_font() == kFontKanji ? 0 : 1]; }

void print_title(int16_t col, int16_t row, const char* title) {
    tv_set_attr(kWinAttrTitle);
    tv_printf_at(col, row, "<%s>", title);
}

void print_ok_label(int16_t col, int16_t row) {
    tv_set_attr(kWinAttrInside);
    tv_put_string_at(col, row, ok_label());
}

}  // namespace

void win_panel(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t outer_attr,
               int16_t inner_attr, int16_t colour) {
    ms_show(0);
    tv_clear_box(x1, y1, x2, y2, outer_attr);
    fill_pixels(x1, y1, x2, y2, colour);
    tv_clear_box(int16_t(x1 + 1), int16_t(y1 + 1), int16_t(x2 - 1), int16_t(y2 - 1), inner_attr);
}

void win_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    tv_show_cursor(0);
    ms_show(0);
    fill_pixels(x1, y1, x2, y2, 0);
    for (int16_t y = y1; y <= y2; ++y) frame_row(y, x1, x2, y == y1 || y == y2);
}

void win_shadow(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    const auto clip = [](int v, int16_t last) { return int16_t(std::clamp(v, 0, int(last))); };
    tv_fill_attr(clip(x1 - 1, kLastColumn), clip(y1 - 1, kLastRow), clip(x2 + 1, kLastColumn),
                 clip(y2 + 1, kLastRow), kWinAttrShadow);
}

void win_key_guide() {
    tv_set_attr(kWinAttrGuide);
    for (int16_t col : win_key_guide_columns) tv_blanks_at(col, kWinKeyGuideRow, kWinKeyGuideWidth);
}

void win_window(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* title, int16_t ok,
                int16_t shadow) {
    tv_show_cursor(0);
    ms_show(0);
    if (shadow == 1) win_shadow(x1, y1, x2, y2);
    win_frame(x1, y1, x2, y2);
    print_title(int16_t(x1 + 1), y1, title);
    if (ok == 1) print_ok_label(int16_t(x2 - 6), y2);
}

void win_screen(const char* title, int16_t ok, int16_t two_bars) {
    tv_show_cursor(0);
    ms_show(0);
    tv_set_mode(80, 25);
    tv_set_font(kFontKanji);
    gr_set_screen(3, 0, 0, 1);
    gr_clear();
    ms_set_range(0, 0, 639, 399);
    if (two_bars == 0) {
        win_frame(0, 0, 79, 23);
    } else {
        win_frame(0, 0, 79, 0);
        win_frame(0, 23, 79, 23);
    }
    win_key_guide();
    print_title(1, 0, title);
    if (ok == 1) print_ok_label(73, 23);
}
