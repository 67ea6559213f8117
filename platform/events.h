// The event reader every screen waits with (a mouse movement or button, a key byte, or a
// change of SHIFT, CTRL or GRPH, whichever comes first), the prompts' filter that turns
// clicks into RETURN and ESC, and two direct tests of the BIOS shift byte.
#pragma once

#include <cstdint>

inline constexpr uint16_t kEventMouse = 0xFFFF;
inline constexpr uint16_t kEventShift = 0xFFFE;

#pragma pack(push, 1)
struct EventRecord {
    uint16_t code;  // key byte 1-255, kEventMouse or kEventShift
    int16_t shift;  // 1 held (or the prompt armed by the pointer on its OK cells)
    int16_t ctrl;
    int16_t grph;
    int16_t x, y;         // pointer in pixels
    int16_t left, right;  // -1 pressed, 0 released
};
#pragma pack(pop)
static_assert(sizeof(EventRecord) == 16);

// SHIFT, CTRL and GRPH as the last shift event reported them; shared by all callers.
extern int16_t ev_last_shifts[3];

// Waits for the next event and returns its code (also in event->code).
uint16_t ev_read(EventRecord* event);
// ev_read for screens that take single keys: a Shift-JIS character (its lead byte and
// trail byte) is no key of theirs and is read whole and passed over, so that its trail
// byte never acts as a letter.
uint16_t ev_read_key(EventRecord* event);
// 0 when a click became RETURN (left) or ESC (right) in the record, 1 when the caller is
// to handle the event as it is. ok_col < 0: the prompt has no OK cells.
int16_t ev_prompt_filter(EventRecord* event, int16_t ok_col, int16_t ok_row);

// 1 when SHIFT, CAPS, KANA, GRPH and CTRL are all on.
int16_t kb_all_shift_bits();
// 1 while SHIFT is held.
int16_t kb_shift_down();
