// What the grid list box and the one-column list box share: the two page buttons of the
// "[▲][▼]" label and their tracking under the pointer, the paging rule, the row copies
// of a one-row scroll, and the start of a key's handling.
#pragma once

#include <cstdint>

#include "platform/events.h"

inline constexpr int16_t kListAccept = 13, kListCancel = 27;
// A handler's result that keeps the box running.
inline constexpr uint16_t kListGoOn = 0xFFFF;

// A box's page label and its state while the box runs.
struct ListPager {
    int16_t page_x, page_y;  // the label: up button columns +1, +2; down button +5, +6
    int16_t attr_normal, attr_cursor;
    const EventRecord* event;
    int16_t* up_lit;
    int16_t* down_lit;
    void (*remove_highlight)();
    void (*page)(uint16_t code);  // kKeyRollUp or kKeyRollDown
};

// The mouse handler's first steps: each button lights while the pointer is on it and
// pages on a left press. Gives the pointer's text cell; false when it was on a button.
bool lpg_track_buttons(const ListPager& p, int16_t* col, int16_t* row);

// The key handler's first steps: RETURN while a button is lit, or when `refuse_return`,
// is dropped (code 0); the buttons go dark and any key but RETURN clicks. Returns the
// code to act on.
uint16_t lpg_key_start(const ListPager& p, uint16_t code, bool refuse_return);

// The paging rule: ROLL UP a page on, ROLL DOWN a page back, within 0 .. last_first.
// False when all fits in one page and nothing moves.
bool lpg_page_first(int16_t* first, int16_t visible, int16_t last_first, uint16_t code);

// The rows of a one-row scroll: rows top + 1 .. bottom up by one, or top .. bottom - 1
// down by one, over columns left .. right.
void lpg_rows_up(int16_t left, int16_t right, int16_t top, int16_t bottom);
void lpg_rows_down(int16_t left, int16_t right, int16_t top, int16_t bottom);

// The modal loop of a box: before each event the box shows its state, then the mouse or
// the key handler turns the event into a result, until it is 13 or 27.
int16_t lpg_run(EventRecord* event, void (*show)(), int16_t (*mouse)(), int16_t (*key)());

bool lpg_in_area(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t col, int16_t row);
