// The settings-dialog engine: the modal loop and its two event handlers.
#include "toolkit/dialog.h"

#include "pc98/run_state.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/numbers.h"
#include "platform/text_screen.h"
#include "toolkit/message_box.h"

namespace {

constexpr int16_t kAttrOff = 0xE1;  // white: the bar removed, the done button idle
constexpr int16_t kAttrOn = 0xC5;   // yellow reversed: the bar, the armed done button
constexpr int16_t kAccept = 13, kCancel = 27;
constexpr int16_t kNoDecision = int16_t(0xFFFF);

const DialogDescriptor& desc() { return *dialog_state.descriptor; }

void move_bar_to(int16_t item) {
    dialog_paint_bar(kAttrOff);
    dialog_state.current = item;
    dialog_paint_bar(kAttrOn);
}

// The done button lit, the bar taken away.
void arm_done() {
    dialog_paint_bar(kAttrOff);
    dialog_paint_done(kAttrOn);
}

// The done button idle, the bar back.
void disarm_done() {
    dialog_paint_done(kAttrOff);
    dialog_paint_bar(kAttrOn);
}

int16_t hot_key(uint16_t code) {
    uint8_t low = uint8_t(code & 0xFF);
    for (int16_t i = 0; i < desc().item_count; ++i) {
        if (txt_equal_nocase(char(low), desc().hot_keys[i])) {
            move_bar_to(i);
            desc().handler(i);
            break;
        }
    }
    return int16_t(code);
}

}  // namespace

DialogState dialog_state = {};
PC98_RUN_STATE(dialog_state);

void dialog_paint_bar(int16_t attr) {
    int16_t row = desc().item_rows[dialog_state.current];
    tv_fill_attr(kDialogBarLeft, row, desc().bar_right, row, attr);
}

void dialog_paint_done(int16_t attr) {
    tv_fill_attr(kDialogDoneLeft, kDialogDoneRow, kDialogDoneRight, kDialogDoneRow, attr);
}

int16_t dialog_run(const DialogDescriptor* descriptor) {
    dialog_state.descriptor = descriptor;
    dialog_state.current = 0;
    descriptor->draw();
    dialog_paint_bar(kAttrOn);
    bz_beep(kBeepOpen);
    int16_t result;
    do {
        ms_show(1);
        uint16_t code = ev_read_key(&dialog_state.event);
        result = code == kEventMouse ? dialog_mouse() : dialog_key();
        dialog_state.event.code = uint16_t(result);
    } while (result != kAccept && result != kCancel);
    return result;
}

int16_t dialog_key() {
    uint16_t code = dialog_state.event.code;
    if (dialog_state.event.shift == 1) {
        arm_done();
        return code == kKeyReturn ? kAccept : kNoDecision;
    }
    disarm_done();
    int16_t last = int16_t(desc().item_count - 1);
    switch (code) {
        case kKeyDown:
            move_bar_to(dialog_state.current >= last ? int16_t(0)
                                                     : int16_t(dialog_state.current + 1));
            return int16_t(code);
        case kKeyUp:
            move_bar_to(dialog_state.current == 0 ? last : int16_t(dialog_state.current - 1));
            return int16_t(code);
        case kKeyHelp: help_show(); return int16_t(code);
        case kKeyFunction: kb_get_byte(); return kCancel;
        case kKeyReturn: desc().handler(dialog_state.current); return 0;
        default: return hot_key(code);
    }
}

int16_t dialog_mouse() {
    const EventRecord& e = dialog_state.event;
    int16_t col, row;
    gr_pixel_to_cell(e.x, e.y, &col, &row);
    if (row == kDialogDoneRow && col >= kDialogDoneLeft && col <= kDialogDoneRight) {
        arm_done();
        return e.left == -1 ? kAccept : kNoDecision;
    }
    disarm_done();
    if (col >= kDialogBarLeft && col <= kDialogHitRight) {
        for (int16_t i = 0; i < desc().item_count; ++i) {
            if (desc().item_rows[i] != row) continue;
            if (i != dialog_state.current) move_bar_to(i);
            if (e.left == -1) desc().handler(i);
        }
    }
    return e.right == -1 ? kCancel : kNoDecision;
}
