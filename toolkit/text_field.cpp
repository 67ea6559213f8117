// The fixed-width text field.
#include "toolkit/text_field.h"

#include <algorithm>
#include <cstring>

#include "pc98/run_state.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "toolkit/field_cells.h"
#include "toolkit/line_field.h"

TextFieldState tfld_state;
PC98_RUN_STATE(tfld_state);
TextCell tfld_cells[kTextFieldCells];
PC98_RUN_STATE(tfld_cells);

namespace {

constexpr uint16_t kReturn = 13, kEsc = 27, kArmedReturn = 32;

TextFieldState& S = tfld_state;
int16_t attr_edit_, attr_armed_, start_cursor_;
PC98_RUN_STATE(start_cursor_);
PC98_RUN_STATE(attr_edit_);
PC98_RUN_STATE(attr_armed_);
// The caller's text as the field took it (cut to what fits), for ESC.
char taken_[2 * kTextFieldMaxWidth + 1];
PC98_RUN_STATE(taken_);

uint8_t kind(int16_t i) { return tfld_cells[i].kind; }

void redraw_field() { tv_put_cells_at(S.x, S.y, tfld_cells, 1, S.n); }

void redraw_from_cursor() {
    tv_put_cells_at(int16_t(S.x + S.cursor), S.y, &tfld_cells[S.cursor], 1, int16_t(S.n - S.cursor));
}

// Leading cells whose kind is not 0: the text the field hands back.
int16_t text_cells() {
    int16_t i = 0;
    while (i < S.n && kind(i) != kCellBlank) ++i;
    return i;
}

int16_t text_bytes() {
    int16_t bytes = 0;
    for (int16_t i = 0, end = text_cells(); i < end; ++i)
        bytes = int16_t(bytes + (kind(i) == kCellNarrow ? 2 : 1));
    return bytes;
}

// Types a character of k cells at the cursor, or refuses it with the bell when the text
// would no longer fit the caller's buffer.
void put_char(int16_t k, const TextCell* cells) {
    TextCell before[kTextFieldCells];
    std::copy(tfld_cells, tfld_cells + kTextFieldCells, before);
    tfld_open_gap(k);
    for (int16_t j = 0; j < k; ++j)
        tfld_set_cell(int16_t(S.cursor + j), cells[j].c0, cells[j].c1, cells[j].kind);
    tfld_fix_halves(k);
    if (text_bytes() > S.limit) {
        std::copy(before, before + kTextFieldCells, tfld_cells);
        bz_bell();
        return;
    }
    redraw_from_cursor();
    tfld_advance(k);
}

int16_t type_char() {
    tfld_type_char();
    return 0;
}

// Acts on the event code; true when it ends the edit.
bool act() {
    static constexpr FieldSteps kSteps{tfld_cursor_right, tfld_cursor_left,     tfld_toggle_insert,
                                       tfld_delete,       tfld_backspace,       tfld_clear,
                                       tfld_delete_to_end, tfld_delete_to_start, type_char};
    return fc_act(&S.event, kSteps);
}

// The text ends after its last non-empty cell; only whole characters that fit the
// caller's buffer are written.
void write_back(char* text) {
    const int16_t end = text_cells();
    tfld_cells[end].c0 = 0;
    TextCell out[kTextFieldCells];
    int16_t i = 0, bytes = 0;
    while (i < end) {
        const bool pair = kind(i) == kCellLeftHalf && i + 1 < end && kind(int16_t(i + 1)) == kCellRightHalf;
        const int16_t b = pair || kind(i) == kCellNarrow ? 2 : 1;
        if (bytes + b > S.limit) break;
        for (int16_t j = 0; j < (pair ? 2 : 1); ++j) out[i + j] = tfld_cells[i + j];
        bytes = int16_t(bytes + b);
        i = int16_t(i + (pair ? 2 : 1));
    }
    out[i] = TextCell{0, 0, 0, 0};
    cell_to_text(text, out);
}

}  // namespace

void tfld_set_cell(int16_t i, int16_t c0, int16_t c1, int16_t kind) {
    fc_set_cell(tfld_cells, i, c0, c1, kind);
}

void tfld_blank_cell(int16_t i) { fc_blank_cell(tfld_cells, i); }

void tfld_pad(int16_t start, int16_t limit) {
    for (int16_t i = start; i < S.n; ++i) {
        if (i < limit)
            tfld_set_cell(i, 0x20, 0, kCellSingle);
        else
            tfld_blank_cell(i);
    }
}

void tfld_load(const char* text, int16_t limit) {
    cell_from_text(tfld_cells, text, kFieldCellAttr);
    tfld_pad(cell_count(tfld_cells), limit);
    tfld_cells[S.n].c0 = 0;
}

void tfld_measure() {
    S.length = text_cells();
    if (S.length == S.n) S.length = int16_t(S.n - 1);
}

void tfld_cursor_right() {
    if (S.event.shift == 1) {
        S.cursor = S.length;
        if (S.cursor > 0 && kind(S.cursor) == kCellRightHalf) --S.cursor;
        return;
    }
    const int16_t step = kind(S.cursor) == kCellLeftHalf ? 2 : 1;
    if (S.cursor < S.n - step && S.cursor <= S.length - step) S.cursor = int16_t(S.cursor + step);
}

void tfld_cursor_left() {
    if (S.event.shift == 1) {
        S.cursor = 0;
        return;
    }
    if (S.cursor <= 0) return;
    --S.cursor;
    if (S.cursor > 0 && kind(S.cursor) == kCellRightHalf) --S.cursor;
}

void tfld_toggle_insert() { fc_toggle_insert(&S.insert); }

void tfld_close_gap(int16_t k) { fc_close_gap(tfld_cells, S.n, S.cursor, k); }

void tfld_open_gap(int16_t k) {
    if (S.insert == 1) fc_open_gap(tfld_cells, S.n, S.cursor, k);
}

void tfld_advance(int16_t k) {
    if (S.cursor < S.n - k) S.cursor = int16_t(S.cursor + k);
}

void tfld_fix_halves(int16_t k) { fc_fix_halves(tfld_cells, S.n, S.cursor, k); }

void tfld_delete() {
    tv_show_cursor(0);
    tfld_close_gap(kind(S.cursor) == kCellLeftHalf ? 2 : 1);
    redraw_from_cursor();
}

void tfld_backspace() {
    if (S.cursor <= 0) return;
    S.event.shift = 0;
    tfld_cursor_left();
    tfld_delete();
}

void tfld_clear() {
    S.cursor = 0;
    tv_show_cursor(0);
    tfld_close_gap(0);
    redraw_field();
}

void tfld_delete_to_end() {
    tv_show_cursor(0);
    tfld_pad(S.cursor, S.cursor);
    redraw_from_cursor();
}

void tfld_delete_to_start() {
    if (S.cursor <= 0) return;
    tv_show_cursor(0);
    fc_delete_to_start(tfld_cells, S.n, S.cursor);
    S.cursor = 0;
    redraw_field();
}

void tfld_type_char() {
    const uint8_t c = uint8_t(S.event.code & 0xFF);
    if (sj_is_lead(c)) {
        const uint8_t t = uint8_t(kb_get_byte() & 0xFF);
        if (sj_is_narrow(sj_make_code(c, t))) {
            const TextCell narrow{c, t, kCellNarrow, 0};
            put_char(1, &narrow);
        } else if (S.cursor < S.n - 1) {
            const TextCell halves[2] = {{c, 0, kCellLeftHalf, 0}, {t, 0, kCellRightHalf, 0}};
            put_char(2, halves);
        }
        return;
    }
    if (c < 0x20) return;
    const TextCell single{c, 0, kCellSingle, 0};
    put_char(1, &single);
}

void tfld_paint() { fc_paint_armed(S.event, S.x, S.y, S.n, S.ok_x, S.ok_y, attr_edit_, attr_armed_); }

int16_t tfld_edit(int16_t x, int16_t y, char* text, int16_t n, int16_t cursor, int16_t attr_edit,
                  int16_t attr_armed, int16_t ok_x, int16_t ok_y, int16_t capacity) {
    if (capacity < 1) return int16_t(kEsc);  // not even the NUL would fit
    S.x = x;
    S.y = y;
    S.n = std::clamp<int16_t>(n, 1, kTextFieldMaxWidth);
    S.ok_x = ok_x;
    S.ok_y = ok_y;
    S.cursor = start_cursor_ = std::clamp<int16_t>(cursor, 0, int16_t(S.n - 1));
    S.insert = 1;
    S.limit = std::min<int16_t>(int16_t(capacity - 1), int16_t(2 * S.n));
    attr_edit_ = attr_edit;
    attr_armed_ = attr_armed;
    fld_fit_text(taken_, text, capacity, S.limit, S.n);
    tfld_load(taken_, start_cursor_);

    tv_show_cursor(0);
    tv_set_attr(attr_edit);
    redraw_field();
    tv_cursor_shape(1);
    kb_flush();
    S.event = EventRecord{};  // nothing of an earlier edit's last event (its SHIFT) carries over
    ms_show(1);
    for (;;) {
        tv_locate(int16_t(S.x + S.cursor), S.y);
        tv_show_cursor(1);
        tfld_measure();
        ev_read(&S.event);
        const int16_t go_on = ev_prompt_filter(&S.event, S.ok_x, S.ok_y);
        tfld_paint();
        if (act() || go_on != 1) break;
    }

    ms_show(0);
    if (S.event.code == kReturn && S.event.shift == 1) S.event.code = kArmedReturn;
    // ESC: the field shows the caller's text again and leaves the buffer as it was.
    if (S.event.code == kEsc) tfld_load(taken_, start_cursor_);
    S.cursor = 0;
    if (S.event.code != kEsc) write_back(text);
    tv_set_attr(attr_armed);
    redraw_field();
    tv_cursor_shape(0);
    return int16_t(S.event.code);
}
