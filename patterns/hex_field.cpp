// The hex-digit field editor: a fixed row of digits edited in a buffer and written back into
// the bytes only when the edit ends.
#include "patterns/hex_field.h"

#include <cstring>

#include "pc98/run_state.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/numbers.h"
#include "platform/text_screen.h"

namespace {

constexpr int16_t kMaxDigits = 80;  // the buffer holds 81 digits; whole bytes only
constexpr char kDigits[] = "0123456789ABCDEF";
constexpr int16_t kArmedAttr = 0xC5;
constexpr int16_t kOkIdleAttr = 0xE1;

struct HexField {
    int16_t x, y, n;
    int16_t ok_x, ok_y;
    int16_t attr_edit, attr_done;
    int16_t cursor;
    int16_t insert;
    uint8_t* bytes;
    char digits[kMaxDigits + 2];
    EventRecord event;
};

HexField f;
PC98_RUN_STATE(f);

void hexf_bytes_to_digits() {
    for (int16_t i = 0; i < f.n / 2; ++i) {
        f.digits[2 * i] = kDigits[f.bytes[i] >> 4];
        f.digits[2 * i + 1] = kDigits[f.bytes[i] & 0x0F];
    }
    f.digits[f.n] = '\0';
}

int nibble(char digit) { return int(std::strchr(kDigits, digit) - kDigits); }

void hexf_digits_to_bytes() {
    for (int16_t i = 0; i < f.n / 2; ++i)
        f.bytes[i] = uint8_t(nibble(f.digits[2 * i]) << 4 | nibble(f.digits[2 * i + 1]));
}

// The digits from index `from` to the end, with the current attribute.
void rewrite_from(int16_t from) {
    tv_show_cursor(0);
    tv_put_string_at(int16_t(f.x + from), f.y, f.digits + from);
}

void hexf_cursor_right() {
    if (f.event.shift == 1) f.cursor = int16_t(f.n - 1);
    else if (f.cursor < f.n - 1) ++f.cursor;
}

void hexf_cursor_left() {
    if (f.event.shift == 1) f.cursor = 0;
    else if (f.cursor > 0) --f.cursor;
}

void hexf_toggle_insert() {
    f.insert = int16_t(f.insert ? 0 : 1);
    tv_cursor_shape(f.insert ? 1 : 0);
}

// Removes k digits at position `at`; those behind move left and "0" fills the end.
void hexf_shift_left(int16_t at, int16_t k) {
    for (int16_t i = at; i + k < f.n; ++i) f.digits[i] = f.digits[i + k];
    for (int16_t i = int16_t(f.n - k); i < f.n; ++i) f.digits[i] = '0';
}

void hexf_delete_digit() {
    hexf_shift_left(f.cursor, 1);
    rewrite_from(f.cursor);
}

void hexf_backspace() {
    if (f.cursor == 0) return;
    f.event.shift = 0;
    --f.cursor;
    hexf_delete_digit();
}

void hexf_clear_all() {
    std::memset(f.digits, '0', size_t(f.n));
    f.cursor = 0;
    rewrite_from(0);
}

void hexf_clear_to_end() {
    std::memset(f.digits + f.cursor, '0', size_t(f.n - f.cursor));
    rewrite_from(f.cursor);
}

void hexf_delete_to_cursor() {
    if (f.cursor == 0) return;
    hexf_shift_left(0, f.cursor);
    f.cursor = 0;
    rewrite_from(0);
}

void hexf_type_digit(uint16_t code) {
    int16_t ch = int16_t(code);
    if (code > 0xFF || !txt_is_hex_digit(&ch, 0)) return;
    if (f.insert)
        for (int16_t i = int16_t(f.n - 1); i > f.cursor; --i) f.digits[i] = f.digits[i - 1];
    f.digits[f.cursor] = char(ch);
    rewrite_from(f.cursor);
    if (f.cursor < f.n - 1) ++f.cursor;
}

// Armed (SHIFT held or the pointer on the OK cells) shows in the digits and the OK cells.
void hexf_paint_field() {
    if (f.ok_x < 0) return;
    const bool armed = f.event.shift == 1;
    tv_fill_attr(f.x, f.y, int16_t(f.x + f.n - 1), f.y, armed ? f.attr_done : f.attr_edit);
    tv_fill_attr(f.ok_x, f.ok_y, int16_t(f.ok_x + 3), f.ok_y, armed ? kArmedAttr : kOkIdleAttr);
}

// Acts on one key; true when it ends the edit.
bool hexf_act(uint16_t code) {
    switch (code) {
    case 0x01: case 0x03: case 0x05: case 0x09: case 0x0C: case 0x0D: case 0x12: case 0x18:
    case 0x1B:
        return true;
    case 0x02: f.event.code = uint16_t(kb_get_byte()); return true;
    case 0x04: hexf_cursor_right(); break;
    case 0x06: hexf_toggle_insert(); break;
    case 0x07: hexf_delete_digit(); break;
    case 0x08: hexf_backspace(); break;
    case 0x0A: hexf_clear_all(); break;
    case 0x0B: hexf_clear_to_end(); break;
    case 0x13: hexf_cursor_left(); break;
    case 0x15: hexf_delete_to_cursor(); break;
    case kEventShift: case kEventMouse: break;
    default: hexf_type_digit(code); break;
    }
    return false;
}

void hexf_start(int16_t x, int16_t y, uint8_t* bytes, int16_t n, int16_t attr_edit,
                int16_t attr_done, int16_t ok_x, int16_t ok_y) {
    f.x = x;
    f.y = y;
    f.bytes = bytes;
    f.n = int16_t(n < 0 ? 0 : n > kMaxDigits ? kMaxDigits : n & ~1);
    f.attr_edit = attr_edit;
    f.attr_done = attr_done;
    f.ok_x = ok_x;
    f.ok_y = ok_y;
    f.cursor = 0;
    hexf_bytes_to_digits();
    f.insert = 1;
    tv_show_cursor(0);
    tv_set_attr(attr_edit);
    tv_put_string_at(x, y, f.digits);
    tv_cursor_shape(1);
    kb_flush();
    f.event.code = 0;
    ms_show(1);
}

uint16_t hexf_finish() {
    ms_show(0);
    if (f.event.code == kKeyReturn && f.event.shift == 1) f.event.code = 32;
    if (f.event.code == kKeyEsc) hexf_bytes_to_digits();
    f.cursor = 0;
    hexf_digits_to_bytes();
    tv_set_attr(f.attr_done);
    tv_put_string_at(f.x, f.y, f.digits);
    tv_cursor_shape(0);
    tv_show_cursor(0);
    return f.event.code;
}

}  // namespace

uint16_t hexf_edit(int16_t x, int16_t y, uint8_t* bytes, int16_t n, int16_t attr_edit,
                   int16_t attr_done, int16_t ok_x, int16_t ok_y) {
    hexf_start(x, y, bytes, n, attr_edit, attr_done, ok_x, ok_y);
    bool ended = false, last_pass = false;
    while (!ended && !last_pass) {
        tv_locate(int16_t(f.x + f.cursor), f.y);
        tv_show_cursor(1);
        ev_read_key(&f.event);
        last_pass = ev_prompt_filter(&f.event, f.ok_x, f.ok_y) == 0;
        hexf_paint_field();
        ended = hexf_act(f.event.code);
    }
    return hexf_finish();
}
