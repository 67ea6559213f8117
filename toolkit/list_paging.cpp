// What the two list boxes share: page buttons, paging and row scrolling.
#include "toolkit/list_paging.h"

#include <algorithm>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"

namespace {

constexpr int16_t kLabelCells = 8;
constexpr int16_t kUpButton = 1, kDownButton = 5;  // columns from page_x, two cells each

void fill_button(const ListPager& p, int16_t offset, int16_t attr) {
    int16_t x = int16_t(p.page_x + offset);
    tv_fill_attr(x, p.page_y, int16_t(x + 1), p.page_y, attr);
}

// One button under the pointer; true when the pointer is on it.
bool track_button(const ListPager& p, int16_t offset, int16_t* lit, uint16_t page_code, int16_t col,
                  int16_t row) {
    int16_t x = int16_t(p.page_x + offset);
    if (row != p.page_y || col < x || col > x + 1) {
        *lit = 0;
        fill_button(p, offset, p.attr_normal);
        return false;
    }
    *lit = 1;
    p.remove_highlight();
    fill_button(p, offset, p.attr_cursor);
    if (p.event->left == -1) {
        p.page(page_code);
        bz_beep(kBeepClick);
    }
    return true;
}

}  // namespace

bool lpg_track_buttons(const ListPager& p, int16_t* col, int16_t* row) {
    gr_pixel_to_cell(p.event->x, p.event->y, col, row);
    if (track_button(p, kUpButton, p.up_lit, kKeyRollUp, *col, *row)) return false;
    return !track_button(p, kDownButton, p.down_lit, kKeyRollDown, *col, *row);
}

uint16_t lpg_key_start(const ListPager& p, uint16_t code, bool refuse_return) {
    if (code == kKeyReturn && (*p.up_lit || *p.down_lit || refuse_return)) code = 0;
    *p.up_lit = *p.down_lit = 0;
    if (code != kKeyReturn) bz_beep(kBeepClick);
    tv_fill_attr(p.page_x, p.page_y, int16_t(p.page_x + kLabelCells - 1), p.page_y, p.attr_normal);
    return code;
}

bool lpg_page_first(int16_t* first, int16_t visible, int16_t last_first, uint16_t code) {
    if (last_first == 0) return false;
    if (code == kKeyRollUp)
        *first = std::min<int16_t>(int16_t(*first + visible), last_first);
    else
        *first = std::max<int16_t>(int16_t(*first - visible), 0);
    return true;
}

void lpg_rows_up(int16_t left, int16_t right, int16_t top, int16_t bottom) {
    for (int16_t row = int16_t(top + 1); row <= bottom; ++row)
        tv_copy_row(left, right, row, int16_t(row - 1));
}

void lpg_rows_down(int16_t left, int16_t right, int16_t top, int16_t bottom) {
    for (int16_t row = int16_t(bottom - 1); row >= top; --row)
        tv_copy_row(left, right, row, int16_t(row + 1));
}

int16_t lpg_run(EventRecord* event, void (*show)(), int16_t (*mouse)(), int16_t (*key)()) {
    int16_t result;
    do {
        show();
        ms_show(1);
        uint16_t code = ev_read_key(event);
        result = code == kEventMouse ? mouse() : key();
        event->code = uint16_t(result);
    } while (result != kListAccept && result != kListCancel);
    return result;
}

bool lpg_in_area(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t col, int16_t row) {
    return col >= left && col <= right && row >= top && row <= bottom;
}
