// The grid list box: fixed-size text items in several columns over a text area, scrolled
// by rows and pages, one picked with the cursor keys or the mouse. The box draws only the
// item area and the highlight of its two page buttons; the caller draws the frame and the
// "[▲][▼]" label.
#pragma once

#include <cstdint>

#include "platform/events.h"

#pragma pack(push, 1)
// Filled by the caller; the box writes only selected.
struct GridDescriptor {
    int16_t left, top, right, bottom;  // the item area, inclusive
    int16_t page_x, page_y;  // the label: up button columns +1, +2; down button +5, +6
    int16_t columns;         // items per grid row
    int16_t pitch;           // text columns from one grid column to the next
    int16_t cursor_width;    // width of the highlight minus one
    const char* items;       // item k: a NUL-terminated text at items + k x stride
    int16_t stride;
    int16_t count;
    int16_t selected;  // out: written only when the box ends with 13
    int16_t attr_normal;
    int16_t attr_cursor;
};
#pragma pack(pop)
static_assert(sizeof(GridDescriptor) == 28 + sizeof(const char*));

// The box's state while it runs; the event's code word doubles as the result word.
struct GridState {
    GridDescriptor* d;
    EventRecord event;
    int16_t visible;    // V: bottom - top + 1
    int16_t rows;       // T: grid rows of the items
    int16_t first;      // s: first visible grid row
    int16_t last_first; // M: the largest s
    int16_t col, row;   // the cursor: grid column c and view row r
    int16_t last_row;   // L: the last view row the cursor may take
    int16_t up_lit, down_lit;
};
extern GridState grid_state;

// 13 (the cursor's item index stored in selected) or 27. With no items only ESC or a
// right click ends the box.
int16_t grid_select(GridDescriptor* d);

int16_t grid_mouse();
int16_t grid_key();
int16_t grid_index(int16_t c, int16_t r);
void grid_paint_cursor(int16_t attr);
void grid_draw_row(int16_t g, int16_t y);
void grid_draw_view();
void grid_scroll_forward();
void grid_scroll_back();
void grid_cursor_up();
void grid_cursor_down();
void grid_cursor_left();
void grid_cursor_right();
void grid_page(uint16_t code);
void grid_jump(uint16_t code);
