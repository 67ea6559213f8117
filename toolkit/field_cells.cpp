// The cell editing both text fields share.
#include "toolkit/field_cells.h"

#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

constexpr int16_t kOkArmed = 0xC5, kOkIdle = 0xE1;

}  // namespace

void fc_set_cell(TextCell* cells, int16_t i, int16_t c0, int16_t c1, int16_t kind) {
    cells[i].c0 = uint8_t(c0);
    cells[i].c1 = uint8_t(c1);
    cells[i].kind = uint8_t(kind);
}

void fc_blank_cell(TextCell* cells, int16_t i) { fc_set_cell(cells, i, 0x20, 0, kCellBlank); }

void fc_close_gap(TextCell* cells, int16_t n, int16_t cursor, int16_t k) {
    if (n - k == cursor) {
        cell_fill(&cells[cursor], 0, 0, 0, kFieldCellAttr, k);
        return;
    }
    for (int16_t i = cursor; i < n - k; ++i) {
        const TextCell& from = cells[i + k];
        fc_set_cell(cells, i, from.c0, from.c1, from.kind);
        fc_blank_cell(cells, int16_t(i + k));
    }
}

void fc_open_gap(TextCell* cells, int16_t n, int16_t cursor, int16_t k) {
    const int16_t last = int16_t(n - 1);
    if (cells[last].kind == kCellRightHalf && last > 0) {
        fc_blank_cell(cells, last);
        fc_blank_cell(cells, int16_t(last - 1));
    }
    for (int16_t i = int16_t(last - k); i >= cursor; --i) {
        const TextCell& from = cells[i];
        fc_set_cell(cells, int16_t(i + k), from.c0, from.c1, from.kind);
    }
}

void fc_fix_halves(TextCell* cells, int16_t n, int16_t cursor, int16_t k) {
    const int16_t after = int16_t(cursor + k), last = int16_t(n - 1);
    if (after < n && cells[after].kind == kCellRightHalf) fc_set_cell(cells, after, 0x20, 0, kCellSingle);
    if (cells[last].kind == kCellLeftHalf) fc_blank_cell(cells, last);
}

void fc_delete_to_start(TextCell* cells, int16_t n, int16_t cursor) {
    cell_fill(cells, 0, 0, 0, kFieldCellAttr, cursor);
    fc_close_gap(cells, n, 0, cursor);
}

void fc_toggle_insert(int16_t* insert) {
    *insert = int16_t(1 - *insert);
    tv_cursor_shape(*insert == 1 ? 1 : 0);
}

bool fc_act(EventRecord* event, const FieldSteps& steps) {
    switch (event->code) {
    case kKeyHelp: case kKeyRollUp: case kKeyUp: case kKeyTab: case kKeyClr: case kKeyReturn:
    case kKeyRollDown: case kKeyDown: case kKeyEsc:
        return true;
    case kKeyFunction: event->code = uint16_t(kb_get_byte() & 0xFF); return true;
    case kKeyRight: steps.right(); return false;
    case kKeyLeft: steps.left(); return false;
    case kKeyIns: steps.toggle_insert(); return false;
    case kKeyDel: steps.del(); return false;
    case kKeyBs: steps.backspace(); return false;
    case kKeyHomeClr: steps.clear(); return false;
    case 0x0B: steps.delete_to_end(); return false;
    case 0x15: steps.delete_to_start(); return false;
    case kEventShift: case kEventMouse: return false;
    default:
        if (int16_t next = steps.type_char(); next != 0) {
            event->code = uint16_t(next);
            return fc_act(event, steps);
        }
        return false;
    }
}

void fc_paint_armed(const EventRecord& event, int16_t x, int16_t y, int16_t width, int16_t ok_x,
                    int16_t ok_y, int16_t attr_edit, int16_t attr_armed) {
    if (ok_x < 0) return;
    const bool armed = event.shift == 1;
    tv_fill_attr(x, y, int16_t(x + width - 1), y, armed ? attr_armed : attr_edit);
    tv_fill_attr(ok_x, ok_y, int16_t(ok_x + 3), ok_y, armed ? kOkArmed : kOkIdle);
}
