// The one-column list box: a long array of texts one per row, scrolled by rows and pages,
// with the cursor's position shown as a counter; one entry picked with the keys or the
// mouse. It shares the grid list box's page buttons, key click and paging rules, and
// wraps from the last entry to the first and back.
#pragma once

#include <cstdint>

#include "platform/events.h"

#pragma pack(push, 1)
// Filled by the caller; the box writes only selected.
struct ListBoxDescriptor {
    int16_t left, top, right, bottom;  // the item area, inclusive
    int16_t page_x, page_y;  // the label: up button columns +1, +2; down button +5, +6
    int16_t counter_x, counter_y;
    const char* const* items;  // the entries, in order
    int16_t count;             // at least 1
    int16_t selected;          // in: the entry to start on; out: the chosen entry (on 13)
    int16_t attr_normal;
    int16_t attr_cursor;
    int16_t attr_counter;
};
#pragma pack(pop)
static_assert(sizeof(ListBoxDescriptor) == 26 + sizeof(const char* const*));

// The box's state while it runs; the event's code word doubles as the result word.
struct ListBoxState {
    ListBoxDescriptor* d;
    EventRecord event;
    int16_t visible;     // V: bottom - top + 1
    int16_t last_first;  // M: the largest first visible entry
    int16_t first;       // s
    int16_t row;         // r: the cursor's view row; its entry is s + r
    int16_t up_lit, down_lit;
};
extern ListBoxState lbox_state;

// 13 (selected := the cursor's entry) or 27. A start entry outside 0 .. count - 1 is
// brought to the nearer end of the list.
int16_t lbox_select(ListBoxDescriptor* d);

void lbox_draw_view();
void lbox_scroll_forward();
void lbox_scroll_back();
int16_t lbox_mouse();
int16_t lbox_key();
void lbox_cursor_up();
void lbox_cursor_down();
void lbox_page(uint16_t code);
void lbox_jump(uint16_t code);
