// The line editor's keys, mouse, hex entry and the Data Get and Data Set commands.
#include "patterns/editor_shell.h"
#include "patterns/hex_field.h"
#include "patterns/line/line_editor.h"
#include "patterns/line/line_model.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/line_swap.h"
#include "platform/mouse.h"
#include "platform/numbers.h"
#include "toolkit/pattern_picker.h"

namespace {

constexpr int16_t kValueRow = 13, kValueFirst = 60, kValueLast = 63;
constexpr int16_t kCellsLeft = 8, kCellsRight = 391, kCellsTop = 136, kCellsBottom = 160;
constexpr int16_t kCellStep = 24;

// "読み込み", "登録": the chooser's title words of the two commands.
const char kWordGet[] = "\x93\xc7\x82\xdd\x8d\x9e\x82\xdd";
const char kWordSet[] = "\x93\x6f\x98\x5e";

void move_cursor(int16_t to) {
    ms_show(0);
    line_draw_cell_cursor(kLineFrameColour);
    line_cursor = to;
    line_draw_cell_cursor(kLineCursorColour);
}

// The cursor's cell flipped and shown with the new value.
void toggle_at_cursor() {
    ms_show(0);
    line_toggle_cell(line_cursor);
    line_draw_cell(line_cursor);
    line_draw_value();
    line_draw_cell_cursor(kLineCursorColour);
    tile_modified = 1;
}

uint16_t upper(uint16_t code) {
    return code < 0x100 ? uint16_t(uint8_t(txt_to_upper(char(code)))) : code;
}

int16_t choose(const char* word2) {
    PatternStore* store = tile_store();
    uint16_t chosen = 0;
    return patp_choose_line(&store->patterns, &store->paths, &chosen, "", word2, 1);
}

}  // namespace

uint16_t line_on_key() {
    uint16_t code = tile_event.code;
    switch (upper(code)) {
    case 'H':
        ms_show(0);
        line_draw_cell_cursor(kLineFrameColour);
        line_edit_hex();
        line_draw_cell_cursor(kLineCursorColour);
        break;
    case kKeyRight: move_cursor(int16_t(line_cursor == kLineCells - 1 ? 0 : line_cursor + 1)); break;
    case kKeyLeft: move_cursor(int16_t(line_cursor == 0 ? kLineCells - 1 : line_cursor - 1)); break;
    case ' ': toggle_at_cursor(); break;
    case kKeyReturn: return 0;
    case kKeyFunction: kb_get_byte(); break;
    default: break;
    }
    return code;
}

uint16_t line_on_mouse() {
    const EventRecord& ev = tile_event;
    int16_t col = 0, row = 0;
    gr_pixel_to_cell(ev.x, ev.y, &col, &row);
    if (row == kValueRow && col >= kValueFirst && col <= kValueLast) {
        line_mark_hex_value(0xC5);
        if (ev.left) {
            line_edit_hex();
            line_draw_cell_cursor(kLineCursorColour);
        }
        return 0xFFFF;  // the menu stays shut over the digits, whatever the right button
    }
    line_mark_hex_value(0xE1);
    if (ev.x >= kCellsLeft && ev.x <= kCellsRight && ev.y >= kCellsTop && ev.y <= kCellsBottom) {
        int16_t k = int16_t((ev.x - kCellsLeft) / kCellStep);
        if (k != line_cursor) move_cursor(k);
        if (ev.left) toggle_at_cursor();
    }
    return ev.right ? kKeyEsc : 0xFFFF;
}

void line_edit_hex() {
    uint16_t w = line_cells_to_word();
    uint8_t copy[2] = {uint8_t(w & 0xFF), uint8_t(w >> 8)};
    line_swap_bytes(&copy[0], &copy[1]);  // high byte first, as the field shows digits
    if (hexf_edit(kValueFirst, kValueRow, copy, 4, 0xC5, 0xE1, -1, 0) != kKeyReturn) return;
    line_swap_bytes(&copy[0], &copy[1]);
    line_word_to_cells(uint16_t(copy[0] | (copy[1] << 8)));
    line_draw_value();
    tile_modified = 1;
}

void line_data_get() {
    if (choose(kWordGet) != kKeyReturn) return;
    PatternSet& set = tile_store()->patterns;
    line_word_to_cells(set.line_patterns[set.current_line]);
}

void line_data_set() {
    if (choose(kWordSet) != kKeyReturn) return;
    PatternSet& set = tile_store()->patterns;
    set.line_patterns[set.current_line] = line_cells_to_word();
    tile_modified = 1;
}
