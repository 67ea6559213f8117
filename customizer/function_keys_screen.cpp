// The function-key screen: its own modal loop over a grid of twenty keys and three
// cells, on a static work copy of the block, so a cancelled screen leaves the settings as
// they were.
#include "customizer/function_keys_screen.h"

#include <cstring>

#include "pc98/run_state.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sjis.h"
#include "platform/text_screen.h"
#include "toolkit/line_field.h"
#include "toolkit/text_field.h"
#include "toolkit/windows.h"

namespace {

constexpr int16_t kAccept = 13, kCancel = 27;
constexpr int16_t kGoOn = int16_t(0xFFFF);
constexpr int16_t kAttrOff = 0xE1;
constexpr int16_t kAttrOn = 0xC5;
constexpr int16_t kFirstRow = 3;  // key k is on row k + 3
constexpr int16_t kLastKey = kCfgFunctionKeys - 1;
constexpr int16_t kColumns = 3;
constexpr int16_t kDoneLeft = 74, kDoneRight = 77, kDoneRow = 23;

// Each grid column's span on its row, and the width of the labels it holds.
struct Span {
    int16_t left, right;
};
constexpr Span kSpans[kColumns] = {{12, 17}, {20, 21}, {25, 78}};
constexpr int16_t kLabel80Cells = 6, kLabel40Cells = 2;

const char kTitle[] = "\x83\x74\x83\x40\x83\x93\x83\x4E\x83\x56\x83\x87\x83\x93\x83\x4C\x81\x5B"
                      "\x90\xDD\x92\xE8";  // ファンクションキー設定
const char kListTitle[] = "\x83\x74\x83\x40\x83\x93\x83\x4E\x83\x56\x83\x87\x83\x93\x91\x49"
                          "\x91\xF0";  // ファンクション選択
const char kKeyHeader[] = "\x83\x4C\x81\x5B";  // キー
const char kLabelHeader[] = "\x95\x5C\x8E\xA6\x95\xB6\x8E\x9A\x97\xF1";  // 表示文字列
const char kFunctionHeader[] = "\x90\xDD  \x92\xE8  \x93\xE0  \x97\x65";  // 設  定  内  容
const char kRule[] = "-------------80\x8C\x85--40\x8C\x85-----------------------------------------"
                     "----------------";  // -------------80桁--40桁-----...
static_assert(sizeof kRule == 81, "the rule spans the 80 columns");
const char kPageButtons[] = "[\x81\xA3][\x81\xA5]";  // [▲][▼]

// The list entry of a code: entry 0 for -1 and for a code that names no function.
int16_t entry_of(int16_t code) {
    return code >= -1 && code < kFunctionCodes ? int16_t(code + 1) : int16_t(0);
}

// A label as it fits its span: whole characters of at most 6 bytes (a slot read from a
// file may lack its NUL) and `cells` columns, right-aligned by columns.
void put_label(const char* slot, int16_t cells) {
    char text[kCfgFkeyLabelBytes];
    fld_fit_text(text, slot, kCfgFkeyLabelBytes, kCfgFkeyLabelBytes - 1, cells);
    tv_blanks_at(tv_state.cursor_col, tv_state.cursor_row, int16_t(cells - sj_width(text)));
    tv_put_string(text);
}

void draw_key(int16_t k) {
    const int16_t row = int16_t(kFirstRow + k);
    tv_put_string_at(0, row, cus_fkey_key_names[k]);
    tv_put_string_at(11, row, "[");
    put_label(cus_fkey_work.labels80[k], kLabel80Cells);
    tv_put_string("][");
    put_label(cus_fkey_work.labels40[k], kLabel40Cells);
    tv_put_string("]");
    tv_printf_at(24, row, "[%-54s]", cus_function_name(cus_fkey_work.codes[k]));
}

// The cursor moves to (column, row): the old cell loses its colour, the new one gets it.
void move_to(int16_t column, int16_t row) {
    cus_fkey_paint_cell(kAttrOff);
    cus_fkey_column = column;
    cus_fkey_row = row;
    cus_fkey_paint_cell(kAttrOn);
}

void arm_button() {
    cus_fkey_paint_cell(kAttrOff);
    cus_fkey_paint_button(kAttrOn);
}

void disarm_button() {
    cus_fkey_paint_button(kAttrOff);
    cus_fkey_paint_cell(kAttrOn);
}

// The grid column whose span holds the text column, or -1.
int16_t column_at(int16_t col) {
    for (int16_t c = 0; c < kColumns; ++c)
        if (col >= kSpans[c].left && col <= kSpans[c].right) return c;
    return -1;
}

int16_t edit_label(char* label, int16_t x, int16_t cells) {
    return tfld_edit(x, int16_t(kFirstRow + cus_fkey_row), label, cells, 0, kAttrOn, kAttrOff, -1,
                     0, kCfgFkeyLabelBytes);
}

}  // namespace

FunctionKeyTable cus_fkey_work = {};
PC98_RUN_STATE(cus_fkey_work);
int16_t cus_fkey_column = 0, cus_fkey_row = 0;
PC98_RUN_STATE(cus_fkey_row);
PC98_RUN_STATE(cus_fkey_column);
EventRecord cus_fkey_event = {};
PC98_RUN_STATE(cus_fkey_event);
ListBoxDescriptor cus_function_list = {};
PC98_RUN_STATE(cus_function_list);

const char* cus_function_name(int16_t code) { return cus_function_names[entry_of(code)]; }

int16_t cus_edit_function_keys(FunctionKeyTable* block) {
    std::memcpy(&cus_fkey_work, block, sizeof cus_fkey_work);
    cus_fkey_column = 0;
    cus_fkey_row = 0;
    cus_draw_function_keys();
    bz_beep(kBeepOpen);
    int16_t result;
    do {
        ms_show(1);
        cus_fkey_paint_cell(kAttrOn);
        const uint16_t code = ev_read_key(&cus_fkey_event);
        result = code == kEventMouse ? cus_fkey_on_mouse() : cus_fkey_on_key();
        cus_fkey_event.code = uint16_t(result);
    } while (result != kAccept && result != kCancel);
    if (result == kAccept) std::memcpy(block, &cus_fkey_work, sizeof cus_fkey_work);
    return result;
}

void cus_draw_function_keys() {
    win_screen(kTitle, 1, 1);
    tv_set_attr(kAttrOff);
    tv_printf_at(2, 1, "<%s>", kKeyHeader);
    tv_printf_at(11, 1, "<%s>", kLabelHeader);
    tv_printf_at(44, 1, "<%s>", kFunctionHeader);
    tv_put_string_at(0, 2, kRule);
    for (int16_t k = 0; k < kCfgFunctionKeys; ++k) draw_key(k);
}

int16_t cus_fkey_on_key() {
    const uint16_t code = cus_fkey_event.code;
    if (cus_fkey_event.shift == 1) {
        arm_button();
        return code == kKeyReturn ? kAccept : kGoOn;
    }
    disarm_button();
    const int16_t col = cus_fkey_column, row = cus_fkey_row;
    switch (code) {
        case kKeyDown: move_to(col, row == kLastKey ? int16_t(0) : int16_t(row + 1)); break;
        case kKeyUp: move_to(col, row == 0 ? kLastKey : int16_t(row - 1)); break;
        case kKeyRight: move_to(col == kColumns - 1 ? int16_t(0) : int16_t(col + 1), row); break;
        case kKeyLeft: move_to(col == 0 ? int16_t(kColumns - 1) : int16_t(col - 1), row); break;
        case kKeyReturn: cus_fkey_edit_cell(); return 0;
        case kKeyFunction: kb_get_byte(); return kCancel;
        default: break;
    }
    return int16_t(code);
}

int16_t cus_fkey_on_mouse() {
    const EventRecord& e = cus_fkey_event;
    int16_t col, row;
    gr_pixel_to_cell(e.x, e.y, &col, &row);
    if (row == kDoneRow && col >= kDoneLeft && col <= kDoneRight) {
        arm_button();
        return e.left == -1 ? kAccept : kGoOn;
    }
    disarm_button();
    const int16_t column = column_at(col);
    if (row >= kFirstRow && row <= kFirstRow + kLastKey && column >= 0) {
        const int16_t key = int16_t(row - kFirstRow);
        if (column != cus_fkey_column || key != cus_fkey_row) move_to(column, key);
        if (e.left == -1) cus_fkey_edit_cell();
    }
    return e.right == -1 ? kCancel : kGoOn;
}

void cus_fkey_paint_cell(int16_t attr) {
    const Span& s = kSpans[cus_fkey_column];
    const int16_t row = int16_t(kFirstRow + cus_fkey_row);
    tv_fill_attr(s.left, row, s.right, row, attr);
}

void cus_fkey_paint_button(int16_t attr) {
    tv_fill_attr(kDoneLeft, kDoneRow, kDoneRight, kDoneRow, attr);
}

void cus_fkey_edit_cell() {
    const int16_t k = cus_fkey_row;
    switch (cus_fkey_column) {
        case 0: edit_label(cus_fkey_work.labels80[k], kSpans[0].left, kLabel80Cells); break;
        case 1: edit_label(cus_fkey_work.labels40[k], kSpans[1].left, kLabel40Cells); break;
        default: cus_choose_function(); break;
    }
    tv_show_cursor(0);
}

void cus_choose_function() {
    const int16_t k = cus_fkey_row;
    win_screen(kListTitle, 0, 1);
    tv_set_attr(kAttrOff);
    tv_put_string_at(71, 23, kPageButtons);
    cus_function_list = ListBoxDescriptor{1,  1,  78, 22, 71, 23, 1, 23, cus_function_names,
                                          kFunctionNames, entry_of(cus_fkey_work.codes[k]), kAttrOff, kAttrOn,
                                          0x85};
    if (lbox_select(&cus_function_list) == kAccept)
        cus_fkey_work.codes[k] = int16_t(cus_function_list.selected - 1);
    cus_draw_function_keys();
}
