// The numeric field editor: its text, the calculator-style digit entry with the range
// held at every keystroke, and the edit loop.
#include "toolkit/numeric_field.h"

#include <algorithm>
#include <cstring>

#include "pc98/run_state.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/numbers.h"
#include "platform/text_screen.h"

namespace {

constexpr int16_t kCursorUnderline = 2;
constexpr int16_t kOkCells = 4;
constexpr int16_t kAttrOkArmed = 0xC5;
constexpr int16_t kAttrOkIdle = 0xE1;
constexpr uint16_t kResultArmed = 32;

NumericFieldState& st = nfld_state;

bool is_decimal() { return st.field->hex == 0; }
bool is_signed() { return is_decimal() && st.field->is_unsigned == 0; }
int16_t last_column() { return int16_t(st.digits - 1); }

int16_t usable_digits(const NumericField* f) {
    int16_t lowest = (f->hex == 0 && f->is_unsigned == 0) ? 2 : 1;
    return std::clamp<int16_t>(f->digits, lowest, kNfldMaxDigits);
}

// The number the field's value stands for: hexadecimal and unsigned fields read it as
// unsigned, signed fields as signed.
int32_t number_of(int16_t value) {
    return is_signed() ? int32_t(value) : int32_t(uint16_t(value));
}

// The smallest and largest numbers the field's columns can show.
void column_limits(int32_t* lo, int32_t* hi) {
    int32_t top = 1;
    int16_t value_columns = is_signed() ? int16_t(st.digits - 1) : st.digits;
    for (int16_t i = 0; i < value_columns; ++i) top *= is_decimal() ? 10 : 16;
    *hi = top - 1;
    *lo = is_signed() ? -(top - 1) : 0;
}

// A value from a settings file may lie outside the range or need more columns than the
// field has: it is brought to the nearest number the field shows and accepts, so that
// the text never silently keeps only its low digits.
int16_t clamped_start(int16_t value) {
    int32_t lo, hi;
    column_limits(&lo, &hi);
    // By value: the packed record's fields need not sit on their natural alignment.
    const int32_t field_min = st.field->min, field_max = st.field->max;
    lo = std::max(lo, field_min);
    hi = std::min(hi, field_max);
    int32_t n = number_of(value);
    if (n > hi) n = hi;
    if (n < lo) n = lo;
    return int16_t(uint16_t(uint32_t(n)));
}

void build_text(int16_t value) {
    std::memset(st.text, 0, sizeof st.text);
    if (!is_decimal()) {
        num_to_hex(st.text, int32_t(value), st.digits);
    } else if (!is_signed()) {
        std::memcpy(st.text, num_format_ushort(uint16_t(value), st.digits, 1), size_t(st.digits));
    } else {
        st.text[0] = value < 0 ? '-' : ' ';
        uint16_t magnitude = value < 0 ? uint16_t(0u - uint16_t(value)) : uint16_t(value);
        std::memcpy(st.text + 1, num_format_ushort(magnitude, int16_t(st.digits - 1), 1),
                    size_t(st.digits - 1));
    }
}

// The text's number for the range check: hexadecimal digits, or decimal with blanks
// counting as 0 digits and a leading "-" negating.
int32_t text_number() {
    return is_decimal() ? num_parse_long(st.text) : num_parse_hex(st.text, st.digits);
}

int16_t text_value() {
    if (!is_decimal()) return int16_t(uint16_t(uint32_t(num_parse_hex(st.text, st.digits))));
    if (!is_signed()) return int16_t(num_parse_ushort(st.text));
    int16_t magnitude = num_parse_short(st.text + 1);
    return st.text[0] == '-' ? int16_t(0 - magnitude) : magnitude;
}

bool ends_edit(uint16_t code) {
    switch (code) {
        case kKeyHelp: case kKeyRollUp: case kKeyUp: case kKeyTab: case kKeyClr:
        case kKeyReturn: case kKeyRollDown: case kKeyDown: case kKeyEsc: return true;
        default: return false;
    }
}

// One pass of the loop; true when the event ended the edit.
bool handle_event() {
    NumericField* f = st.field;
    tv_locate(int16_t(f->x + last_column()), f->y);
    tv_show_cursor(1);
    ev_read_key(&st.event);
    int16_t go_on = ev_prompt_filter(&st.event, f->ok_x, f->ok_y);
    if (f->ok_x >= 0) nfld_paint();
    uint16_t code = st.event.code;
    if (ends_edit(code)) return true;
    if (code == kKeyFunction) {
        st.event.code = uint16_t(kb_get_byte());
        return true;
    }
    if (code == kKeyDel || code == kKeyBs) {
        nfld_delete_digit();
    } else if (code != kEventShift && code != kEventMouse) {
        nfld_type_char(code);
    }
    return go_on != 1;
}

void finish(uint16_t code) {
    NumericField* f = st.field;
    if (code == kKeyEsc) {
        std::memcpy(st.text, st.saved, sizeof st.text);
        return;
    }
    f->value = text_value();
    if (is_signed()) std::memcpy(st.text, num_format_short(f->value, st.digits, 1), size_t(st.digits));
}

}  // namespace

NumericFieldState nfld_state = {};
PC98_RUN_STATE(nfld_state);

int16_t nfld_edit(NumericField* field) {
    st.field = field;
    st.digits = usable_digits(field);
    st.first_digit = 0;
    st.fill = is_decimal() ? ' ' : '0';
    if (is_signed()) st.first_digit = 1;
    build_text(clamped_start(field->value));
    std::memcpy(st.saved, st.text, sizeof st.text);
    // The shift keys as last reported, so that SHIFT held into the field arms it.
    st.event.shift = ev_last_shifts[0];

    tv_show_cursor(0);
    tv_set_attr(field->attr_edit);
    tv_cursor_shape(kCursorUnderline);
    nfld_show();
    kb_flush();
    ms_show(1);
    while (!handle_event()) {
    }
    tv_show_cursor(0);
    ms_show(0);
    uint16_t code = st.event.code;
    if (code == kKeyReturn && st.event.shift == 1) code = kResultArmed;
    finish(code);
    tv_set_attr(field->attr_armed);
    tv_put_string_at(field->x, field->y, st.text);
    return int16_t(code);
}

void nfld_type_char(uint16_t c) {
    tv_show_cursor(0);
    char undo[sizeof st.text];
    std::memcpy(undo, st.text, sizeof undo);
    if (is_decimal()) {
        if (is_signed() && c == '-') st.text[0] = st.text[0] == '-' ? ' ' : '-';
        else if (c >= '0' && c <= '9') nfld_append_digit(char(c));
    } else {
        int16_t ch = int16_t(c & 0xFF);
        if (c <= 0xFF && txt_is_hex_digit(&ch, 0)) nfld_append_digit(char(ch));
    }
    int32_t n = text_number();
    if (n < st.field->min || n > st.field->max) {
        bz_bell();
        std::memcpy(st.text, undo, sizeof undo);
    }
    nfld_show();
}

void nfld_append_digit(char c) {
    for (int16_t i = st.first_digit; i <= st.digits - 2; ++i) st.text[i] = st.text[i + 1];
    st.text[last_column()] = c;
}

void nfld_delete_digit() {
    tv_show_cursor(0);
    for (int16_t i = int16_t(st.digits - 2); i >= st.first_digit; --i) st.text[i + 1] = st.text[i];
    st.text[st.first_digit] = st.fill;
    if (st.text[last_column()] == ' ') st.text[last_column()] = '0';
    nfld_show();
}

void nfld_show() {
    if (is_decimal()) {
        // Leading zeros are blanked; the last column always shows its digit.
        for (int16_t i = st.first_digit; i < last_column(); ++i) {
            if (st.text[i] != '0' && st.text[i] != ' ') break;
            st.text[i] = ' ';
        }
    }
    tv_put_string_at(st.field->x, st.field->y, st.text);
}

void nfld_paint() {
    const NumericField* f = st.field;
    bool armed = st.event.shift == 1;
    tv_fill_attr(f->x, f->y, int16_t(f->x + last_column()), f->y,
                 armed ? f->attr_armed : f->attr_edit);
    tv_fill_attr(f->ok_x, f->ok_y, int16_t(f->ok_x + kOkCells - 1), f->ok_y,
                 armed ? kAttrOkArmed : kAttrOkIdle);
}
