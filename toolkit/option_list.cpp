// The option-list engine: drawing, the modal loop and its two event handlers.
#include "toolkit/option_list.h"

#include "pc98/run_state.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/numbers.h"
#include "platform/sjis.h"
#include "platform/text_screen.h"
#include "toolkit/message_box.h"
#include "toolkit/windows.h"

namespace {

constexpr int16_t kAttrItem = 0xE1;       // white: items, the bar removed
constexpr int16_t kAttrBar = 0xC5;        // yellow reversed
constexpr int16_t kAttrSeparator = 0xF1;  // white with the vertical line
constexpr int16_t kAccept = 13, kCancel = 27;
constexpr int16_t kNoDecision = int16_t(0xFFFF);
constexpr int16_t kFontEnglish = 6;

bool english() { return tv_font() == kFontEnglish; }

const char* const* texts_of(const OptionListDescriptor* d) {
    return english() ? d->texts_en : d->texts_jp;
}

int16_t width_of(const OptionListDescriptor* d) {
    return english() ? d->width_en : d->width_jp;
}

int16_t last_item(const OptionListDescriptor* d) {
    return d->rows - 3 < 0 ? 0 : int16_t(d->rows - 3);
}

// A stored value may come from a damaged settings file: only items of the list are
// drawn or named.
int16_t clamp_item(int16_t value, const OptionListDescriptor* d) {
    if (value < 0) return 0;
    return value > last_item(d) ? last_item(d) : value;
}

const char* item_text(const OptionListDescriptor* d, int16_t value) {
    return texts_of(d)[clamp_item(value, d) + 1];
}

void draw_items(int16_t x, int16_t y, const OptionListDescriptor* d) {
    const char* const* texts = texts_of(d);
    int16_t width = width_of(d);
    tv_set_attr(kAttrItem);
    for (int16_t j = 1; j <= d->rows - 2; ++j) {
        tv_put_char_at(int16_t(x + 1), int16_t(y + j), uint8_t(d->hot_keys[j - 1]));
        const char* text = texts[j];
        tv_put_string_at(int16_t(x + 3 + (width - sj_width(text) - 4) / 2), int16_t(y + j), text);
        tv_fill_attr(int16_t(x + 2), int16_t(y + j), int16_t(x + 2), int16_t(y + j),
                     kAttrSeparator);
    }
}

// Draws the window and its items and sets up the engine state for it.
void draw_list(int16_t x, int16_t y, int16_t value, const OptionListDescriptor* d) {
    int16_t width = width_of(d);
    opt_state.descriptor = d;
    opt_state.last = last_item(d);
    opt_state.bar_left = int16_t(x + 3);
    opt_state.bar_right = int16_t(x + width - 2);
    opt_state.bar_top = int16_t(y + 1);
    opt_state.bar_bottom = int16_t(y + d->rows - 2);
    bool from_value = d->mode == kOptRunValue || d->mode == kOptShowValue;
    opt_state.current = from_value ? clamp_item(value, d) : int16_t(0);
    win_window(x, y, int16_t(x + width - 1), int16_t(y + d->rows - 1), texts_of(d)[0], 0, 1);
    draw_items(x, y, d);
}

int16_t run_list() {
    bz_beep(kBeepOpen);
    int16_t result;
    do {
        opt_paint_bar(kAttrBar);
        ms_show(1);
        uint16_t code = ev_read_key(&opt_state.event);
        result = code == kEventMouse ? opt_mouse() : opt_key();
        opt_state.event.code = uint16_t(result);
    } while (result != kAccept && result != kCancel);
    return result;
}

void move_bar_to(int16_t item) {
    opt_paint_bar(kAttrItem);
    opt_state.current = item;
}

}  // namespace

OptionListState opt_state = {};
PC98_RUN_STATE(opt_state);

void opt_paint_bar(int16_t attr) {
    int16_t row = int16_t(opt_state.bar_top + opt_state.current);
    tv_fill_attr(opt_state.bar_left, row, opt_state.bar_right, row, attr);
}

int16_t opt_choose(int16_t x, int16_t y, int16_t* value, const char** name,
                   const OptionListDescriptor* descriptor) {
    const OptionListDescriptor* d = descriptor;
    if (x == kOptTitleOnly && y == kOptTitleOnly) {
        *name = texts_of(d)[0];
        return int16_t(opt_state.event.code);
    }
    if (x == kOptCentred && y == kOptCentred) {
        x = int16_t((tv_columns() - width_of(d)) / 2);
        y = int16_t((tv_rows() - d->rows) / 2);
    }
    if (x >= 0 && y >= 0) {
        draw_list(x, y, *value, d);
        if (d->mode == kOptShowFirst || d->mode == kOptShowValue) {
            opt_paint_bar(kAttrBar);
            opt_state.event.code = 0;
        } else {
            int16_t result = run_list();
            if (result == kAccept) *value = opt_state.current;
            ms_show(0);
        }
    }
    *name = item_text(d, *value);
    return int16_t(opt_state.event.code);
}

int16_t opt_key() {
    uint16_t code = opt_state.event.code;
    switch (code) {
        case kKeyDown:
            move_bar_to(opt_state.current == opt_state.last ? int16_t(0)
                                                            : int16_t(opt_state.current + 1));
            return int16_t(code);
        case kKeyUp:
            move_bar_to(opt_state.current == 0 ? opt_state.last : int16_t(opt_state.current - 1));
            return int16_t(code);
        case kKeyHelp: help_show(); return int16_t(code);
        case kKeyFunction: kb_get_byte(); return kCancel;
        default: break;
    }
    uint8_t low = uint8_t(code & 0xFF);
    const OptionListDescriptor* d = opt_state.descriptor;
    for (int16_t i = 0; i <= opt_state.last; ++i) {
        if (txt_equal_nocase(char(low), d->hot_keys[i])) {
            move_bar_to(i);
            opt_paint_bar(kAttrBar);
            return kAccept;
        }
    }
    return int16_t(code);
}

int16_t opt_mouse() {
    const EventRecord& e = opt_state.event;
    int16_t col, row;
    gr_pixel_to_cell(e.x, e.y, &col, &row);
    if (col >= opt_state.bar_left && col <= opt_state.bar_right && row >= opt_state.bar_top &&
        row <= opt_state.bar_bottom) {
        int16_t pointed = int16_t(row - opt_state.bar_top);
        if (pointed != opt_state.current) move_bar_to(pointed);
        if (e.left == -1) {
            // The pointed item is the one chosen, even when no move brought the bar there.
            opt_paint_bar(kAttrBar);
            return kAccept;
        }
    }
    return e.right == -1 ? kCancel : kNoDecision;
}

int16_t opt_colour_mode(int16_t x, int16_t y, int16_t* value, const char** name) {
    if (x < 0 || y < 0 || gr_has_16_colours())
        return opt_choose(x, y, value, name, &opt_colour_mode_list);
    msg_show(kMsgCannotChange);
    return kCancel;
}
