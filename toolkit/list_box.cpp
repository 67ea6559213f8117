// The one-column list box: drawing and scrolling of the entries, the cursor's moves with
// their wrap-around, the modal loop with its counter, and the two event handlers.
#include "toolkit/list_box.h"

#include <algorithm>

#include "pc98/run_state.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "toolkit/list_paging.h"

namespace {

ListBoxState& st = lbox_state;

void paint_row(int16_t attr) {
    const ListBoxDescriptor* d = st.d;
    int16_t y = int16_t(d->top + st.row);
    tv_fill_attr(d->left, y, d->right, y, attr);
}

void remove_highlight() { paint_row(st.d->attr_normal); }

ListPager pager() {
    const ListBoxDescriptor* d = st.d;
    return ListPager{d->page_x,  d->page_y,   d->attr_normal,   d->attr_cursor, &st.event,
                     &st.up_lit, &st.down_lit, remove_highlight, lbox_page};
}

void put_entry(int16_t entry, int16_t y) {
    tv_set_attr(st.d->attr_normal);
    tv_put_string_at(st.d->left, y, st.d->items[entry]);
}

// A continuous step: waiting key bytes go first; SHIFT is re-read after the step.
template <typename Step>
bool continuous(Step step) {
    kb_flush();
    step();
    return kb_shift_down() == 1;
}

// Before each event: the cursor's position in the counter, and its row highlighted.
void show_counter_and_cursor() {
    const ListBoxDescriptor* d = st.d;
    tv_set_attr(d->attr_counter);
    tv_printf_at(d->counter_x, d->counter_y, "%5d/%5d", st.first + st.row + 1, d->count);
    paint_row(d->attr_cursor);
}

bool can_step_down() { return st.row < st.visible - 1 && st.row < st.d->count - 1; }

void setup(ListBoxDescriptor* d) {
    st.d = d;
    st.visible = int16_t(d->bottom - d->top + 1);
    st.last_first = d->count >= st.visible ? int16_t(d->count - st.visible) : int16_t(0);
    st.up_lit = st.down_lit = 0;
    // The start entry comes from a settings file: it is kept within the entries.
    int16_t start = std::clamp<int16_t>(d->selected, 0, int16_t(std::max<int16_t>(d->count - 1, 0)));
    if (start > st.last_first) {
        st.first = st.last_first;
        st.row = int16_t(start - st.last_first);
    } else {
        st.first = start;
        st.row = 0;
    }
    st.event.shift = ev_last_shifts[0];
}

}  // namespace

ListBoxState lbox_state = {};
PC98_RUN_STATE(lbox_state);

void lbox_draw_view() {
    const ListBoxDescriptor* d = st.d;
    tv_clear_box(d->left, d->top, d->right, d->bottom, d->attr_normal);
    int16_t shown = std::min(d->count, st.visible);
    for (int16_t i = 0; i < shown; ++i) put_entry(int16_t(st.first + i), int16_t(d->top + i));
}

void lbox_scroll_forward() {
    const ListBoxDescriptor* d = st.d;
    remove_highlight();
    lpg_rows_up(d->left, d->right, d->top, d->bottom);
    tv_clear_box(d->left, d->bottom, d->right, d->bottom, d->attr_normal);
    put_entry(int16_t(st.first + st.visible), d->bottom);
    ++st.first;
}

void lbox_scroll_back() {
    const ListBoxDescriptor* d = st.d;
    remove_highlight();
    lpg_rows_down(d->left, d->right, d->top, d->bottom);
    tv_clear_box(d->left, d->top, d->right, d->top, d->attr_normal);
    put_entry(int16_t(st.first - 1), d->top);
    --st.first;
}

void lbox_cursor_up() {
    if (kb_shift_down() == 0) {
        if (st.row > 0) {
            remove_highlight();
            --st.row;
        } else if (st.first > 0) {
            lbox_scroll_back();
        } else {
            lbox_jump(kKeyHomeClr);
        }
        return;
    }
    bool shift = true;
    while (st.first > 0 && shift) shift = continuous(lbox_scroll_back);
    if (!shift) return;
    while (st.row > 0) {
        continuous([] {
            remove_highlight();
            --st.row;
            paint_row(st.d->attr_cursor);
        });
    }
}

void lbox_cursor_down() {
    if (kb_shift_down() == 0) {
        if (can_step_down()) {
            remove_highlight();
            ++st.row;
        } else if (st.first < st.last_first) {
            lbox_scroll_forward();
        } else {
            lbox_jump(kKeyClr);
        }
        return;
    }
    bool shift = true;
    while (st.first < st.last_first && shift) shift = continuous(lbox_scroll_forward);
    if (!shift) return;
    while (can_step_down()) {
        continuous([] {
            remove_highlight();
            ++st.row;
            paint_row(st.d->attr_cursor);
        });
    }
}

void lbox_page(uint16_t code) {
    if (lpg_page_first(&st.first, st.visible, st.last_first, code)) lbox_draw_view();
}

void lbox_jump(uint16_t code) {
    remove_highlight();
    if (code == kKeyHomeClr) {
        st.first = st.last_first;
        st.row = std::max<int16_t>(int16_t(std::min(st.d->count, st.visible) - 1), 0);
    } else {
        st.first = 0;
        st.row = 0;
    }
    if (st.last_first != 0) lbox_draw_view();
}

int16_t lbox_key() {
    const uint16_t code = lpg_key_start(pager(), st.event.code, false);
    switch (code) {
        case kKeyDown: lbox_cursor_down(); break;
        case kKeyRollUp: case kKeyRollDown: lbox_page(code); break;
        case kKeyUp: lbox_cursor_up(); break;
        case kKeyHomeClr: case kKeyClr: lbox_jump(code); break;
        default: break;
    }
    return int16_t(code);
}

int16_t lbox_mouse() {
    const EventRecord& e = st.event;
    const ListBoxDescriptor* d = st.d;
    int16_t col, row;
    if (!lpg_track_buttons(pager(), &col, &row)) return int16_t(kListGoOn);
    if (lpg_in_area(d->left, d->top, d->right, d->bottom, col, row)) {
        int16_t pointed = int16_t(row - d->top);
        // A blank row below the last entry neither takes the cursor nor a click; a click
        // on an entry chooses that entry, wherever the cursor was.
        if (st.first + pointed < d->count) {
            if (pointed != st.row) {
                remove_highlight();
                st.row = pointed;
            }
            if (e.left == -1) return kListAccept;
        }
    }
    return e.right == -1 ? kListCancel : int16_t(kListGoOn);
}

int16_t lbox_select(ListBoxDescriptor* d) {
    tv_show_cursor(0);
    ms_show(0);
    setup(d);
    lbox_draw_view();
    const int16_t result = lpg_run(&st.event, show_counter_and_cursor, lbox_mouse, lbox_key);
    if (result == kListAccept) d->selected = int16_t(st.first + st.row);
    return result;
}
