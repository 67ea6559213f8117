// The one-line input field.
#include "toolkit/line_field.h"

#include <algorithm>
#include <cstring>

#include "pc98/run_state.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "toolkit/field_cells.h"

LineFieldState fld_state;
PC98_RUN_STATE(fld_state);
TextCell fld_cells[kFieldCells + 1];
PC98_RUN_STATE(fld_cells);

namespace {

constexpr int16_t kLastCell = kFieldCells - 1;
constexpr uint16_t kReturn = 13, kEsc = 27, kArmedReturn = 32;

LineFieldState& S = fld_state;
int16_t attr_edit_, attr_armed_;
PC98_RUN_STATE(attr_armed_);
PC98_RUN_STATE(attr_edit_);
// The caller's text as the field took it (cut to what fits), for ESC.
char taken_[kFieldTextMax + 1];
PC98_RUN_STATE(taken_);

uint8_t kind(int16_t i) { return fld_cells[i].kind; }

void redraw_window() { tv_put_cells_at(S.x, S.y, &fld_cells[S.scroll], 1, S.width); }

void redraw_from_cursor() {
    tv_put_cells_at(int16_t(S.x + S.col), S.y, &fld_cells[S.cursor], 1, int16_t(S.width - S.col));
}

// A cursor left of the window scrolls the window back to it.
void scroll_back_to_cursor() {
    if (S.col >= 0) return;
    S.scroll = int16_t(S.scroll + S.col);
    S.col = 0;
    redraw_window();
}

// Whether fld_cursor_right would move the cursor by `step` cells.
bool right_fits(int16_t step) {
    return S.cursor < kFieldCells - step && S.cursor <= S.length - step;
}

// Stores a character of n cells at the cursor (a gap opened first in insert mode). In
// overwrite mode a character written over the end of the text keeps an end cell after
// it, so that stale cells of an earlier edit never join the text.
void put_char(int16_t n, const TextCell* cells) {
    fld_open_gap(n);
    bool over_end = false;
    for (int16_t k = 0; k < n; ++k) over_end = over_end || fld_cells[S.cursor + k].c0 == 0;
    for (int16_t k = 0; k < n; ++k)
        fld_set_cell(int16_t(S.cursor + k), cells[k].c0, cells[k].c1, cells[k].kind);
    if (over_end && S.cursor + n <= kLastCell) fld_cells[S.cursor + n] = TextCell{0, 0, 0, kFieldCellAttr};
}

// The last steps of typing a character of one cell.
void after_one_cell() {
    fld_fix_halves(1);
    redraw_from_cursor();
    fld_count_cells();
    fld_cursor_right();
}

void type_double_width(uint8_t c, uint8_t t) {
    if (S.cursor >= kLastCell) return;  // two cells are needed
    const TextCell halves[2] = {{c, 0, kCellLeftHalf, 0}, {t, 0, kCellRightHalf, 0}};
    put_char(2, halves);
    fld_fix_halves(2);
    redraw_from_cursor();
    fld_count_cells();
    // One extra cell of scroll keeps the cursor in the last column after the character;
    // only when the cursor will move, so that column and scroll stay with the cursor.
    if (S.col == S.width - 1 && right_fits(2)) {
        ++S.scroll;
        ++S.col;
    }
    fld_cursor_right();
}

// Acts on the event code; true when it ends the edit.
bool act() {
    static constexpr FieldSteps kSteps{fld_cursor_right, fld_cursor_left,     fld_toggle_insert,
                                       fld_delete,       fld_backspace,       fld_clear,
                                       fld_delete_to_end, fld_delete_to_start, fld_type_char};
    return fc_act(&S.event, kSteps);
}

// Number of leading cells whose text fits in `limit` bytes, whole characters only.
int16_t cells_that_fit(int16_t limit) {
    int16_t i = 0, bytes = 0;
    while (i < kFieldCells && fld_cells[i].c0 != 0) {
        const bool pair = kind(i) == kCellLeftHalf && kind(int16_t(i + 1)) == kCellRightHalf;
        const int16_t b = pair || kind(i) == kCellNarrow ? 2 : 1;
        if (bytes + b > limit) break;
        bytes = int16_t(bytes + b);
        i = int16_t(i + (pair ? 2 : 1));
    }
    return i;
}

void write_back(char* text) {
    static TextCell out[kFieldCells + 1];
    const int16_t n = cells_that_fit(S.limit);
    std::copy(fld_cells, fld_cells + n, out);
    out[n] = TextCell{0, 0, 0, 0};
    cell_to_text(text, out);
}

}  // namespace

int16_t fld_fit_text(char* out, const char* text, int16_t capacity, int16_t max_bytes,
                     int16_t max_cells) {
    int16_t len = 0;
    while (len < capacity && text[len] != 0) ++len;
    const int16_t avail = std::min<int16_t>(int16_t(capacity - 1), std::min(len, max_bytes));
    int16_t i = 0, cells = 0;
    while (i < avail) {
        const uint8_t b = uint8_t(text[i]);
        int16_t nb = 1, nc = 1;
        if (sj_is_lead(b)) {
            if (i + 1 >= len) break;  // half a character
            nb = 2;
            if (!sj_is_narrow(sj_make_code(b, uint8_t(text[i + 1])))) nc = 2;
        }
        if (i + nb > avail || cells + nc > max_cells) break;
        i = int16_t(i + nb);
        cells = int16_t(cells + nc);
    }
    std::memcpy(out, text, size_t(std::max<int16_t>(i, 0)));
    out[std::max<int16_t>(i, 0)] = 0;
    return i;
}

void fld_trim_blanks(char* text) {
    // A blank is never the trail byte of a double-byte character.
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') --n;
    text[n] = 0;
}

void fld_set_cell(int16_t i, int16_t c0, int16_t c1, int16_t kind) {
    fc_set_cell(fld_cells, i, c0, c1, kind);
}

void fld_blank_cell(int16_t i) { fc_blank_cell(fld_cells, i); }

void fld_load(const char* text) {
    cell_from_text(fld_cells, text, kFieldCellAttr);
    const int16_t n = cell_count(fld_cells);
    if (n < S.width) {
        S.scroll = 0;
        S.cursor = S.col = n;
        return;
    }
    S.scroll = int16_t(n - S.width + 1);
    S.col = int16_t(S.width - 1);
    S.cursor = n;
    if (n == kFieldCells) {
        S.cursor = kLastCell;
        S.scroll = int16_t(kFieldCells - S.width);
        if (kind(kLastCell) == kCellRightHalf) {
            S.cursor = int16_t(kLastCell - 1);
            S.col = int16_t(S.width - 2);
        }
    }
}

void fld_count_cells() {
    int16_t i = 0, bytes = 0;
    for (; i < kFieldCells && kind(i) != kCellBlank; ++i) {
        const int16_t add = kind(i) == kCellNarrow ? 2 : 1;
        if (bytes + add > S.limit) {
            // A double-width character goes whole.
            if (kind(i) == kCellRightHalf && i > 0) --i;
            for (int16_t j = i; j < kFieldCells; ++j) fld_blank_cell(j);
            break;
        }
        bytes = int16_t(bytes + add);
    }
    S.length = std::min(i, kLastCell);
}

void fld_cursor_right() {
    if (S.event.shift == 1) {
        S.cursor = S.length;
        S.col = int16_t(S.length - S.scroll);
        if (S.col >= S.width) {
            S.scroll = int16_t(S.length - S.width + 1);
            S.col = int16_t(S.width - 1);
            redraw_window();
        }
        if (kind(S.cursor) == kCellRightHalf) {
            --S.cursor;
            --S.col;
        }
        scroll_back_to_cursor();
        return;
    }
    const int16_t step = kind(S.cursor) == kCellLeftHalf ? 2 : 1;
    if (right_fits(step)) {
        S.cursor = int16_t(S.cursor + step);
        S.col = int16_t(S.col + step);
    }
    // A double-width character under the cursor is never cut by the right edge.
    if (S.col == S.width - 1 && kind(S.cursor) == kCellLeftHalf) {
        ++S.scroll;
        S.col = int16_t(S.width - 2);
        redraw_window();
    }
    if (S.col >= S.width) {
        if (kind(S.cursor) == kCellLeftHalf) {
            S.scroll = int16_t(S.scroll + 2);
            S.col = int16_t(S.width - 2);
        } else {
            ++S.scroll;
            S.col = int16_t(S.width - 1);
        }
        redraw_window();
    }
}

void fld_cursor_left() {
    if (S.event.shift == 1) {
        S.cursor = S.col = 0;
        if (S.scroll > 0) {
            S.scroll = 0;
            redraw_window();
        }
        return;
    }
    if (S.cursor > 0) {
        --S.cursor;
        --S.col;
        if (S.cursor > 0 && kind(S.cursor) == kCellRightHalf) {
            --S.cursor;
            --S.col;
        }
    }
    scroll_back_to_cursor();
}

void fld_toggle_insert() { fc_toggle_insert(&S.insert); }

void fld_close_gap(int16_t n) { fc_close_gap(fld_cells, kFieldCells, S.cursor, n); }

void fld_open_gap(int16_t n) {
    if (S.insert == 1) fc_open_gap(fld_cells, kFieldCells, S.cursor, n);
}

void fld_fix_halves(int16_t n) { fc_fix_halves(fld_cells, kFieldCells, S.cursor, n); }

void fld_delete() {
    // On the end cell there is nothing to delete; closing a gap there would pull the
    // stale cells behind it into the text.
    if (fld_cells[S.cursor].c0 == 0) return;
    tv_show_cursor(0);
    fld_close_gap(kind(S.cursor) == kCellLeftHalf ? 2 : 1);
    redraw_from_cursor();
    fld_count_cells();
}

void fld_backspace() {
    if (S.cursor <= 0) return;
    S.event.shift = 0;  // SHIFT+BS does not jump to the start
    fld_cursor_left();
    fld_delete();
}

void fld_clear() {
    S.cursor = S.scroll = S.col = 0;
    tv_show_cursor(0);
    fld_close_gap(0);
    redraw_window();
    fld_count_cells();
}

void fld_delete_to_end() {
    const int16_t n = cell_count(&fld_cells[S.cursor]);
    // A gap of 0 would blank the whole rest of the buffer.
    if (n == 0) return;
    tv_show_cursor(0);
    fld_close_gap(n);
    redraw_from_cursor();
    fld_count_cells();
}

void fld_delete_to_start() {
    if (S.cursor <= 0) return;
    tv_show_cursor(0);
    fc_delete_to_start(fld_cells, kFieldCells, S.cursor);
    S.cursor = S.scroll = S.col = 0;
    redraw_window();
    fld_count_cells();
}

int16_t fld_type_char() {
    S.event.shift = 0;  // a typed capital does not send the cursor to the end
    const uint8_t c = uint8_t(S.event.code & 0xFF);
    if (sj_is_lead(c)) {
        const int16_t t = int16_t(kb_get_byte() & 0xFF);
        if (!sj_is_trail(uint8_t(t))) return t;  // the lead byte is dropped
        if (!sj_is_narrow(sj_make_code(c, t))) {
            type_double_width(c, uint8_t(t));
            return 0;
        }
        const TextCell narrow{c, uint8_t(t), kCellNarrow, 0};
        put_char(1, &narrow);
        after_one_cell();
        return 0;
    }
    if (c <= 0x20) return 0;  // the space cannot be typed here
    const TextCell single{c, 0, kCellSingle, 0};
    put_char(1, &single);
    after_one_cell();
    return 0;
}

void fld_paint() { fc_paint_armed(S.event, S.x, S.y, S.width, S.ok_x, S.ok_y, attr_edit_, attr_armed_); }

int16_t fld_edit(int16_t x, int16_t y, char* text, int16_t width, int16_t attr_edit,
                 int16_t attr_armed, int16_t ok_x, int16_t ok_y, int16_t capacity) {
    if (capacity < 1) return int16_t(kEsc);  // not even the NUL would fit
    S.x = x;
    S.y = y;
    S.width = width;
    S.ok_x = ok_x;
    S.ok_y = ok_y;
    S.limit = std::min<int16_t>(kFieldTextMax, int16_t(capacity - 1));
    attr_edit_ = attr_edit;
    attr_armed_ = attr_armed;
    fld_fit_text(taken_, text, capacity, S.limit, kFieldCells);
    fld_load(taken_);
    S.insert = 1;
    fld_count_cells();

    tv_show_cursor(0);
    tv_set_attr(attr_edit);
    redraw_window();
    tv_cursor_shape(1);
    kb_flush();
    S.event = EventRecord{};  // nothing of an earlier edit's last event (its SHIFT) carries over
    ms_show(1);
    for (;;) {
        tv_locate(int16_t(S.x + S.col), S.y);
        tv_show_cursor(1);
        ev_read(&S.event);
        const int16_t go_on = ev_prompt_filter(&S.event, S.ok_x, S.ok_y);
        fld_paint();
        if (act() || go_on != 1) break;
    }

    ms_show(0);
    if (S.event.code == kReturn && S.event.shift == 1) S.event.code = kArmedReturn;
    if (S.event.code == kEsc) {
        fld_load(taken_);  // the window shows the text the caller keeps
    } else {
        write_back(text);
        fld_trim_blanks(text);
    }
    tv_set_attr(attr_armed);
    redraw_window();
    tv_cursor_shape(0);
    tv_show_cursor(0);
    return int16_t(S.event.code);
}
