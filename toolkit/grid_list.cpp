// The grid list box: drawing and scrolling of the item area, the cursor's moves, the
// modal loop and its two event handlers.
#include "toolkit/grid_list.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "pc98/run_state.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "toolkit/list_paging.h"

namespace {

GridState& st = grid_state;

int16_t cursor_item() { return grid_index(st.col, st.row); }
bool shift_held() { return st.event.shift == 1; }

// A continuous step: waiting key bytes go first; SHIFT is re-read after the step.
template <typename Step>
void continuous(Step step) {
    kb_flush();
    step();
    st.event.shift = kb_shift_down();
}

void remove_highlight() { grid_paint_cursor(st.d->attr_normal); }

ListPager pager() {
    const GridDescriptor* d = st.d;
    return ListPager{d->page_x,  d->page_y,   d->attr_normal,   d->attr_cursor, &st.event,
                     &st.up_lit, &st.down_lit, remove_highlight, grid_page};
}

void setup(GridDescriptor* d) {
    if (d->columns < 1) d->columns = 1;
    st.d = d;
    st.visible = int16_t(d->bottom - d->top + 1);
    st.rows = d->count > 0 ? int16_t((d->count - 1) / d->columns + 1) : int16_t(0);
    st.first = 0;
    st.last_first = st.rows >= st.visible ? int16_t(st.rows - st.visible) : int16_t(0);
    st.col = st.row = 0;
    st.last_row = int16_t(std::min(st.visible, st.rows) - 1);
    st.up_lit = st.down_lit = 0;
    st.event.shift = ev_last_shifts[0];
}

// A short last row: the cursor is pulled back onto the row's last item.
void keep_cursor_on_item() {
    if (st.d->count > 0 && cursor_item() >= st.d->count) {
        remove_highlight();
        st.col = int16_t((st.d->count - 1) % st.d->columns);
    }
}

// Before each event: the cursor on an item, highlighted unless a page button is lit.
void show_cursor() {
    keep_cursor_on_item();
    if (!st.up_lit && !st.down_lit && st.d->count > 0) grid_paint_cursor(st.d->attr_cursor);
}

// The grid column under text column col, or the cursor's when col is between cells.
int16_t pointed_column(int16_t col) {
    const GridDescriptor* d = st.d;
    for (int16_t i = 0; i < d->columns; ++i) {
        int16_t x = int16_t(d->left + i * d->pitch);
        if (col >= x && col <= x + d->cursor_width) return i;
    }
    return st.col;
}

}  // namespace

GridState grid_state = {};
PC98_RUN_STATE(grid_state);

int16_t grid_index(int16_t c, int16_t r) {
    return int16_t((st.first + r) * st.d->columns + c);
}

void grid_paint_cursor(int16_t attr) {
    const GridDescriptor* d = st.d;
    int16_t x = int16_t(d->left + st.col * d->pitch);
    int16_t y = int16_t(d->top + st.row);
    tv_fill_attr(x, y, int16_t(x + d->cursor_width), y, attr);
}

void grid_draw_row(int16_t g, int16_t y) {
    const GridDescriptor* d = st.d;
    tv_clear_box(d->left, y, d->right, y, d->attr_normal);
    tv_set_attr(d->attr_normal);
    for (int16_t c = 0; c < d->columns; ++c) {
        int32_t k = int32_t(g) * d->columns + c;
        if (k >= d->count) break;
        // An item without its NUL within its slot is shown up to the slot's end.
        const char* item = d->items + k * d->stride;
        std::string text(item, strnlen(item, size_t(d->stride > 0 ? d->stride : 0)));
        tv_put_string_at(int16_t(d->left + c * d->pitch), y, text.c_str());
    }
}

void grid_draw_view() {
    for (int16_t i = 0; i < st.visible; ++i)
        if (st.first + i < st.rows) grid_draw_row(int16_t(st.first + i), int16_t(st.d->top + i));
}

void grid_scroll_forward() {
    const GridDescriptor* d = st.d;
    int16_t y = int16_t(d->top + st.row);
    tv_fill_attr(d->left, y, d->right, y, d->attr_normal);
    lpg_rows_up(d->left, d->right, d->top, d->bottom);
    grid_draw_row(int16_t(st.first + st.visible), d->bottom);
    ++st.first;
}

void grid_scroll_back() {
    const GridDescriptor* d = st.d;
    int16_t y = int16_t(d->top + st.row);
    tv_fill_attr(d->left, y, d->right, y, d->attr_normal);
    lpg_rows_down(d->left, d->right, d->top, d->bottom);
    grid_draw_row(int16_t(st.first - 1), d->top);
    --st.first;
}

void grid_cursor_up() {
    if (!shift_held()) {
        if (st.row > 0) {
            remove_highlight();
            --st.row;
        } else if (st.first > 0) {
            grid_scroll_back();
        }
        return;
    }
    while (st.first > 0 && shift_held()) continuous(grid_scroll_back);
    if (!shift_held()) return;
    while (st.row > 0) {
        continuous([] {
            remove_highlight();
            --st.row;
            grid_paint_cursor(st.d->attr_cursor);
        });
    }
}

void grid_cursor_down() {
    auto can_step = [] { return st.row < st.visible - 1 && st.row < st.last_row; };
    if (!shift_held()) {
        if (can_step()) {
            remove_highlight();
            ++st.row;
        } else if (st.first < st.last_first) {
            grid_scroll_forward();
        }
        return;
    }
    while (st.first < st.last_first && shift_held()) continuous(grid_scroll_forward);
    if (!shift_held()) return;
    while (can_step()) {
        continuous([] {
            remove_highlight();
            ++st.row;
            grid_paint_cursor(st.d->attr_cursor);
        });
    }
}

void grid_cursor_left() {
    remove_highlight();
    if (shift_held()) {
        st.col = 0;
    } else if (st.col > 0) {
        --st.col;
    } else if (st.row > 0) {
        --st.row;
        st.col = int16_t(st.d->columns - 1);
    } else if (st.first > 0) {
        grid_scroll_back();
        st.col = int16_t(st.d->columns - 1);
    }
}

void grid_cursor_right() {
    remove_highlight();
    int16_t last_col = int16_t(st.d->columns - 1);
    if (shift_held()) {
        st.col = last_col;
    } else if (st.col < last_col) {
        ++st.col;
    } else if (st.row < st.visible - 1 && cursor_item() < st.d->count - 1) {
        ++st.row;
        st.col = 0;
    } else if (st.row == st.visible - 1 && st.first < st.last_first) {
        grid_scroll_forward();
        st.col = 0;
    }
}

void grid_page(uint16_t code) {
    if (lpg_page_first(&st.first, st.visible, st.last_first, code)) grid_draw_view();
}

void grid_jump(uint16_t code) {
    remove_highlight();
    st.first = code == kKeyHomeClr ? st.last_first : int16_t(0);
    st.row = 0;
    if (st.last_first != 0) grid_draw_view();
}

int16_t grid_key() {
    // RETURN with nothing to choose is dropped too.
    const uint16_t code = lpg_key_start(pager(), st.event.code, st.d->count <= 0);
    switch (code) {
        case kKeyRollUp: case kKeyRollDown: grid_page(code); break;
        case kKeyRight: grid_cursor_right(); break;
        case kKeyUp: grid_cursor_up(); break;
        case kKeyHomeClr: case kKeyClr: grid_jump(code); break;
        case kKeyLeft: grid_cursor_left(); break;
        case kKeyDown: grid_cursor_down(); break;
        default: break;
    }
    return int16_t(code);
}

int16_t grid_mouse() {
    const EventRecord& e = st.event;
    const GridDescriptor* d = st.d;
    int16_t col, row;
    if (!lpg_track_buttons(pager(), &col, &row)) return int16_t(kListGoOn);
    if (lpg_in_area(d->left, d->top, d->right, d->bottom, col, row)) {
        int16_t c = pointed_column(col);
        int16_t r = int16_t(row - d->top);
        // Only a cell that holds an item takes the cursor or a click.
        if (grid_index(c, r) < d->count) {
            if (c != st.col || r != st.row) {
                remove_highlight();
                st.col = c;
                st.row = r;
            }
            if (e.left == -1) return kListAccept;
        }
    }
    return e.right == -1 ? kListCancel : int16_t(kListGoOn);
}

int16_t grid_select(GridDescriptor* d) {
    tv_show_cursor(0);
    ms_show(0);
    setup(d);
    grid_draw_view();
    const int16_t result = lpg_run(&st.event, show_cursor, grid_mouse, grid_key);
    grid_paint_cursor(d->attr_normal);
    if (result == kListAccept) d->selected = cursor_item();
    return result;
}
