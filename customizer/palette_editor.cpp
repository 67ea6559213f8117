// The palette editor: every entry of the colour mode split into its blue, red and green
// components, stepped with the arrows under them and programmed at once; the set itself
// changes only when the editor is accepted.
#include "customizer/palette_editor.h"

#include "customizer/palette_glyphs.h"
#include "pc98/run_state.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/shapes.h"
#include "toolkit/message_box.h"

namespace {

constexpr int16_t kAccepted = 13;
constexpr int16_t kCancelled = 27;
constexpr int16_t kGoOn = -1;
constexpr int16_t kBlack = 0, kGreen = 4, kLetters = 5, kWhite = 7;
constexpr int16_t kMaxEntries = 16;
// Rows of the band, from its top.
constexpr int16_t kNumberRow = 4, kSwatchTop = 12, kSwatchBottom = 25, kCaption2Row = 19;
constexpr int16_t kValueRow = 27, kValueLastRow = 33, kUpRow = 35, kDownRow = 44;
constexpr int16_t kLetterRow = 53, kOkRow = 38;
constexpr int16_t kArrowRows = 8, kCellWidth = 8;
constexpr int16_t kOkLeft = 32, kOkSize = 16;

// Positions of one layout (8 or 16 entries).
struct PaletteLayout {
    int16_t swatch_left, swatch_step, swatch_width, label_offset, cell_left;
};
const PaletteLayout kLayouts[2] = {
    {84, 68, 64, 28, 102},
    {84, 34, 32, 12, 86},
};
constexpr int16_t kComponentStep = 10;

struct PaletteState {
    int16_t colour_mode;
    int16_t count;
    int16_t cells;
    int16_t top;
    int16_t layout;
    int16_t components[3 * kMaxEntries];
    int16_t current;
    int16_t arrow;  // 0 up, 1 down
    int16_t exit_focus;
    EventRecord event;
};
PaletteState st;
PC98_RUN_STATE(st);

const PaletteLayout& lay() { return kLayouts[st.layout]; }
bool digital() { return st.colour_mode == 0; }
int16_t shift() { return digital() ? 1 : 4; }

int16_t cell_x(int16_t cell) {
    return int16_t(lay().cell_left + lay().swatch_step * (cell / 3) + kComponentStep * (cell % 3));
}
int16_t arrow_row(int16_t arrow) { return arrow == 0 ? kUpRow : kDownRow; }

void glyph(int16_t x, int16_t y_offset, int16_t colour, int index) {
    gr_put_glyph(x, int16_t(st.top + y_offset), colour, &cus_palette_small_glyphs[index]);
}

// The digit shown in the value area of a cell: the packed code of the entry (digital
// mode, middle cell only) or the component's hex digit.
void draw_value(int16_t cell) {
    const int16_t x = cell_x(cell);
    if (digital()) {
        if (cell % 3 == 1) glyph(x, kValueRow, kWhite, cus_palette_pack(int16_t(cell / 3)));
    } else {
        glyph(x, kValueRow, kWhite, st.components[cell]);
    }
}

void draw_captions() {
    static const int kColor[5] = {0, 1, 2, 1, 3};
    static const int kPalette[7] = {4, 5, 2, 6, 7, 7, 6};
    for (int i = 0; i < 5; ++i)
        gr_put_glyph(int16_t(14 + 9 * i), int16_t(st.top + kNumberRow), kWhite,
                     &cus_palette_caption_glyphs[kColor[i]]);
    for (int i = 0; i < 7; ++i)
        gr_put_glyph(int16_t(14 + 9 * i), int16_t(st.top + kCaption2Row), kWhite,
                     &cus_palette_caption_glyphs[kPalette[i]]);
}

void draw_entry(int16_t i) {
    const int16_t left = int16_t(lay().swatch_left + lay().swatch_step * i);
    const int16_t label = int16_t(left + lay().label_offset);
    if (i < 10) {
        glyph(label, kNumberRow, kWhite, i);
    } else {
        glyph(int16_t(label - 4), kNumberRow, kWhite, 1);
        glyph(int16_t(label + 4), kNumberRow, kWhite, i - 10);
    }
    gr_box(left, int16_t(st.top + kSwatchTop), int16_t(left + lay().swatch_width),
           int16_t(st.top + kSwatchBottom), kWhite, 3, i, 0, nullptr);
    static const int kLettersOf[3] = {kGlyphB, kGlyphR, kGlyphG};
    for (int16_t c = 0; c < 3; ++c) {
        const int16_t cell = int16_t(3 * i + c);
        const int16_t x = cell_x(cell);
        draw_value(cell);
        glyph(x, kUpRow, kWhite, kGlyphUp);
        glyph(x, kDownRow, kWhite, kGlyphDown);
        glyph(x, kLetterRow, kLetters, kLettersOf[c]);
    }
}

void draw_ok(int16_t colour) {
    gr_put_glyph(kOkLeft, int16_t(st.top + kOkRow), colour, &cus_palette_ok_glyph);
}

bool on_ok(int16_t x, int16_t y) {
    return x >= kOkLeft && x < kOkLeft + kOkSize && y >= st.top + kOkRow &&
           y < st.top + kOkRow + kOkSize;
}

void take_exit_focus() {
    if (st.exit_focus == 0) cus_palette_paint_exit(kGreen);
    st.exit_focus = 1;
}

// The arrow (0 up, 1 down, -1 none) under the pointer's y.
int16_t arrow_at(int16_t y) {
    for (int16_t k = 0; k < 2; ++k) {
        const int16_t top = int16_t(st.top + arrow_row(k));
        if (y >= top && y < top + kArrowRows) return k;
    }
    return -1;
}

// The cell under the pointer's x, or -1.
int16_t cell_at(int16_t x) {
    for (int16_t j = 0; j < st.cells; ++j)
        if (x >= cell_x(j) && x < cell_x(j) + kCellWidth) return j;
    return -1;
}

}  // namespace

void cus_palette_split(int16_t entry, const uint16_t* palette) {
    const uint16_t word = palette[entry];
    const int16_t s = shift();
    const uint16_t mask = uint16_t((1u << s) - 1);
    for (int16_t c = 0; c < 3; ++c) st.components[3 * entry + c] = int16_t((word >> (s * c)) & mask);
}

int16_t cus_palette_pack(int16_t entry) {
    const int16_t s = shift();
    const int16_t* p = &st.components[3 * entry];
    return int16_t((p[2] << (2 * s)) + (p[1] << s) + p[0]);
}

void cus_palette_paint_cursor(int16_t colour) {
    ms_show(0);
    glyph(cell_x(st.current), arrow_row(st.arrow), colour, st.arrow == 0 ? kGlyphUp : kGlyphDown);
}

void cus_palette_paint_exit(int16_t colour) {
    cus_palette_paint_cursor(colour == kGreen ? kWhite : kGreen);
    draw_ok(colour);
}

void cus_palette_step() {
    const int16_t entry = int16_t(st.current / 3);
    int16_t& value = st.components[st.current];
    const int16_t top = digital() ? 1 : 15;
    if (st.arrow == 0 && value < top) ++value;
    if (st.arrow == 1 && value > 0) --value;
    // Digital mode shows the entry's code once, in its middle cell.
    const int16_t shown = digital() ? int16_t(3 * entry + 1) : st.current;
    const int16_t x = cell_x(shown);
    ms_show(0);
    gr_box(x, int16_t(st.top + kValueRow), int16_t(x + kCellWidth - 1),
           int16_t(st.top + kValueLastRow), kBlack, 2, 0, 0, nullptr);
    draw_value(shown);
    gr_set_palette(entry, cus_palette_pack(entry));
}

void cus_draw_palette() {
    ms_show(0);
    gr_box(0, st.top, 639, int16_t(st.top + 63), kBlack, 2, 0, 0, nullptr);
    gr_double_round_rect(2, int16_t(st.top + 2), 637, int16_t(st.top + 61), 3, 3, kWhite, 2);
    draw_captions();
    for (int16_t i = 0; i < st.count; ++i) draw_entry(i);
    draw_ok(kWhite);
}

int16_t cus_palette_on_mouse() {
    const EventRecord& e = st.event;
    if (on_ok(e.x, e.y)) {
        take_exit_focus();
        return e.left != 0 ? kAccepted : kGoOn;  // the right button does nothing here
    }
    if (st.exit_focus == 1) {
        cus_palette_paint_exit(kWhite);
        st.exit_focus = 0;
    }
    const int16_t j = cell_at(e.x), k = arrow_at(e.y);
    if (j >= 0 && k >= 0) {
        if (e.left != 0) {
            cus_palette_step();
        } else if (j != st.current || k != st.arrow) {
            cus_palette_paint_cursor(kWhite);
            st.current = j;
            st.arrow = k;
            cus_palette_paint_cursor(kGreen);
        }
    }
    return e.right != 0 ? kCancelled : kGoOn;
}

int16_t cus_palette_on_key() {
    int16_t code = int16_t(st.event.code);
    if (st.event.shift == 1) {
        take_exit_focus();
        return code == kKeyReturn ? kAccepted : kGoOn;
    }
    if (st.exit_focus == 1) cus_palette_paint_exit(kWhite);
    cus_palette_paint_cursor(kWhite);
    st.exit_focus = 0;
    switch (code) {
        case kKeyRight: st.current = st.current >= st.cells - 1 ? 0 : int16_t(st.current + 1); break;
        case kKeyLeft: st.current = st.current <= 0 ? int16_t(st.cells - 1) : int16_t(st.current - 1); break;
        case kKeyUp:
        case kKeyDown: st.arrow = int16_t(1 - st.arrow); break;
        case kKeyReturn:
            cus_palette_step();
            code = kGoOn;  // RETURN steps; only SHIFT+RETURN or the OK mark accepts
            break;
        case kKeyHelp: help_show(); break;
        case kKeyFunction:
            kb_get_byte();  // the function key's number goes nowhere
            code = kCancelled;
            break;
        default: break;
    }
    cus_palette_paint_cursor(kGreen);
    return code;
}

int16_t cus_edit_palette(int16_t top, uint16_t* palette) {
    st.colour_mode = gr_colour_mode();
    st.count = gr_colours() > kMaxEntries ? kMaxEntries : gr_colours();
    st.cells = int16_t(3 * st.count);
    st.top = top;
    st.layout = st.colour_mode == 2 ? 1 : 0;
    for (int16_t i = 0; i < st.count; ++i) cus_palette_split(i, palette);
    cus_draw_palette();
    st.current = 0;
    st.arrow = 0;
    st.exit_focus = 0;
    // No SHIFT word left over from the previous run: a key read at once keeps it.
    st.event = EventRecord{};
    cus_palette_paint_cursor(kGreen);
    bz_beep(kBeepOpen);
    int16_t result = 0;
    do {
        ms_show(1);
        const uint16_t code = ev_read_key(&st.event);
        result = code == kEventMouse ? cus_palette_on_mouse() : cus_palette_on_key();
        st.event.code = uint16_t(result);
    } while (result != kAccepted && result != kCancelled);
    // The hardware gets the set's words as the editor splits them, so that bits no
    // component holds never reach the graphics package.
    for (int16_t i = 0; i < st.count; ++i) {
        if (result == kAccepted) palette[i] = uint16_t(cus_palette_pack(i));
        else cus_palette_split(i, palette);
        gr_set_palette(i, cus_palette_pack(i));
    }
    ms_show(0);
    return result;
}
