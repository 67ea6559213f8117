// The event reader and the prompt filter.
#include "platform/events.h"

#include "pc98/cpu.h"
#include "pc98/run_state.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sjis.h"

namespace {

constexpr pc98::FarPtr kShiftByte(0x0000, 0x053A);
constexpr uint8_t kShiftBit = 0x01;
constexpr uint8_t kAllShiftBits = 0x1F;  // SHIFT, CAPS, KANA, GRPH, CTRL
constexpr int16_t kOkCells = 4;
constexpr uint16_t kReturn = 13, kEsc = 27;

bool mouse_event(EventRecord* e, int16_t x0, int16_t y0) {
    ms_get_state(&e->x, &e->y, &e->left, &e->right);
    return e->x != x0 || e->y != y0 || e->left == -1 || e->right == -1;
}

// Reads the shift keys into the record; true when they differ from the last reported.
bool shift_change(EventRecord* e) {
    int16_t caps, kana;
    kb_shift_flags(&e->shift, &caps, &kana, &e->grph, &e->ctrl);
    if (e->shift == ev_last_shifts[0] && e->ctrl == ev_last_shifts[1] &&
        e->grph == ev_last_shifts[2])
        return false;
    ev_last_shifts[0] = e->shift;
    ev_last_shifts[1] = e->ctrl;
    ev_last_shifts[2] = e->grph;
    return true;
}

}  // namespace

int16_t ev_last_shifts[3] = {0, 0, 0};
PC98_RUN_STATE(ev_last_shifts);

uint16_t ev_read(EventRecord* event) {
    // A press reported once is not reported again.
    ms_wait_release();
    int16_t x0, y0, left, right;
    ms_get_state(&x0, &y0, &left, &right);
    for (;;) {
        if (mouse_event(event, x0, y0)) {
            event->code = kEventMouse;
            break;
        }
        event->code = uint16_t(kb_poll_byte());
        if (event->code != 0) break;
        if (shift_change(event)) {
            event->code = kEventShift;
            break;
        }
    }
    return event->code;
}

uint16_t ev_read_key(EventRecord* event) {
    ev_read(event);
    // A lead byte whose next byte is no trail byte stands alone and is dropped; that
    // next byte is a key of its own (or the lead byte of the next character).
    while (event->code <= 0xFF && sj_is_lead(uint8_t(event->code))) {
        const uint8_t next = uint8_t(kb_get_byte());
        if (sj_is_trail(next)) {
            ev_read(event);
            continue;
        }
        event->code = next;
    }
    return event->code;
}

int16_t ev_prompt_filter(EventRecord* event, int16_t ok_col, int16_t ok_row) {
    if (event->code == kEventShift) return 1;
    if (event->code != kEventMouse) {
        bz_beep(kBeepClick);
        return 1;
    }
    int16_t col, row;
    gr_pixel_to_cell(event->x, event->y, &col, &row);
    if (ok_col >= 0 && col >= ok_col && col <= ok_col + kOkCells - 1 && row == ok_row)
        event->shift = 1;
    if (event->left == -1) {
        event->code = kReturn;
        return 0;
    }
    if (event->right == -1) {
        event->code = kEsc;
        return 0;
    }
    return 1;
}

int16_t kb_all_shift_bits() {
    return (pc98::peekb(kShiftByte) & kAllShiftBits) == kAllShiftBits ? 1 : 0;
}

int16_t kb_shift_down() {
    return (pc98::peekb(kShiftByte) & kShiftBit) ? 1 : 0;
}
