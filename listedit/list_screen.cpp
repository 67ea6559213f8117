// The editor's screen, its three fields with their handlers, and Data Get and Data Set.
#include <cstring>

#include "listedit/list_editor.h"
#include "listedit/list_picker.h"
#include "patterns/editor_shell.h"
#include "pc98/cpu.h"
#include "pc98/machine.h"
#include "pc98/static_block.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "toolkit/line_field.h"
#include "toolkit/option_list.h"
#include "toolkit/text_field.h"

namespace {

struct FieldPlace {
    int16_t row;
    int16_t last_column;
};
constexpr FieldPlace kFields[3] = {{7, 78}, {10, 78}, {13, 4}};

// <KAVRO.EXE用一覧ファイルエディタ ver1.0>
const char kBanner[] =
    "<KAVRO.EXE\x97p\x88\xEA\x97\x97\x83t\x83@\x83" "C\x83\x8B\x83G\x83" "f\x83" "B\x83^ ver1.0>";
const char kNotice[] = "ESC/\x89" "E\x83{\x83^\x83\x93:\x83\x81\x83j\x83\x85\x81[";  // ESC/右ボタン:メニュー
const char kHeadList[] = "\x88\xEA\x97\x97\x83" "f\x81[\x83^\x90\xDD\x92\xE8";  // 一覧データ設定
const char kHeadFile[] = "\x88\xEA\x97\x97\x83t\x83@\x83" "C\x83\x8B\x96\xBC";  // 一覧ファイル名
const char kHeadSlot[] = "\x91I\x91\xF0\x94\xD4\x8D\x86";                       // 選択番号
const char kLabelTitle[] = "<\x83^\x83" "C\x83g\x83\x8B>";                    // <タイトル>
const char kLabelProgram[] = "<\x8E\xC0\x8Ds\x83t\x83@\x83" "C\x83\x8B\x96\xBC>";  // <実行ファイル名>
const char kLabelCount[] = "<\x8D\xC5\x91\xE5\x83" "f\x81[\x83^\x90\x94>";    // <最大データ数>
const char kWordGet[] = "\x93\xC7\x82\xDD\x8D\x9E\x82\xDD";                    // 読み込み
const char kWordSet[] = "\x93o\x98^";                                         // 登録

constexpr int kTileRows = 4;

// The blue diagonal hatch in machine memory: one byte per plane and row.
constexpr pc98::StaticBlock<uint8_t[kTileRows * 4]> kHatchBlock{"lst_hatch"};

const uint8_t* hatch_tile(int16_t planes) {
    uint8_t* tile = kHatchBlock.bytes();
    std::memset(tile, 0, kTileRows * 4);
    for (int r = 0; r < kTileRows; ++r) tile[r * planes] = uint8_t(0x11 << r);
    return tile;
}

void draw_bars() {
    tv_set_attr(0x85);
    tv_locate(0, 0);
    tv_put_blanks(80);
    tv_locate(0, 23);
    tv_put_blanks(80);
    tv_printf_at(51, 23, "%s", kNotice);
    tv_set_attr(0xA5);
    tv_printf_at(1, 0, "%s", kBanner);
    tv_set_attr(0xE5);
    tv_printf_at(0, 4, " %s ", kHeadList);
    tv_printf_at(0, 17, " %s ", kHeadFile);
    tv_printf_at(0, 20, " %s ", kHeadSlot);
}

void draw_boxes() {
    int16_t planes = gr_has_16_colours() ? 4 : 3;
    const uint8_t* tile = hatch_tile(planes);
    int16_t length = int16_t(kTileRows * planes);
    gr_box(0, 24, 639, 256, 0, 4, 0, length, tile);
    gr_box(0, 264, 639, 360, 0, 4, 0, length, tile);
}

void draw_fields() {
    ListSegment& seg = lst_segment();
    tv_set_attr(0xE1);
    tv_printf_at(0, 6, "%s", kLabelTitle);
    tv_printf_at(2, 7, "[%76s]", " ");
    lst_put_padded_at(3, 7, lst_current_title, kLstFieldWidth);
    tv_printf_at(0, 9, "%s", kLabelProgram);
    tv_printf_at(2, 10, "[%76s]", " ");
    lst_put_padded_at(3, 10, seg.program, kLstFieldWidth);
    tv_printf_at(0, 12, "%s", kLabelCount);
    tv_printf_at(2, 13, "[%2d]", seg.table.count);
    tile_put_path_tail(2, 18, seg.file_name, kLstFieldWidth);
    tv_set_attr(0xE1);
    tv_printf_at(2, 21, "No.%03d", lst_current_slot + 1);
}

// Stores a field's edited text (without its trailing blanks) when it differs from what the
// field was given, cut as the field cuts it; leaving the field unchanged, or with ESC, keeps
// the text whole however long it is.
void store_if_edited(char* text, char* edited, int16_t end, int16_t capacity, int16_t max_bytes,
                     int16_t max_cells) {
    if (end == kKeyEsc) return;
    char given[kListProgramBytes];
    fld_fit_text(given, text, capacity, max_bytes, max_cells);
    fld_trim_blanks(given);
    fld_trim_blanks(edited);
    if (std::strcmp(given, edited) == 0) return;
    std::memcpy(text, edited, size_t(capacity));
    lst_modified = 1;
}

void select_field(int16_t field) {
    lst_paint_field(0xE1);
    lst_current_field = field;
    lst_paint_field(0xC5);
}

}  // namespace

void lst_put_padded_at(int16_t column, int16_t row, const char* text, int16_t width) {
    tv_locate(column, row);
    tv_put_string_padded(text, width);
}

void lst_draw_screen() {
    tv_show_cursor(0);
    ms_show(0);
    tv_clear();
    gr_clear();
    draw_bars();
    draw_boxes();
    draw_fields();
}

void lst_paint_field(int16_t attr) {
    const FieldPlace& f = kFields[lst_current_field];
    tv_fill_attr(3, f.row, f.last_column, f.row, attr);
}

void lst_edit_field() {
    ListSegment& seg = lst_segment();
    switch (lst_current_field) {
    case 0: {
        char edited[kListTitleBytes];
        std::memcpy(edited, lst_current_title, kListTitleBytes);
        const int16_t end = tfld_edit(3, 7, edited, kLstFieldWidth, 0, 0xE1, 0xC5, -1, 0,
                                      kListTitleBytes);
        // The field holds at most 152 bytes in 76 cells.
        store_if_edited(lst_current_title, edited, end, kListTitleBytes, 2 * kLstFieldWidth,
                        kLstFieldWidth);
        break;
    }
    case 1: {
        char edited[kListProgramBytes];
        std::memcpy(edited, seg.program, kListProgramBytes);
        const int16_t end = fld_edit(3, 10, edited, kLstFieldWidth, 0xE1, 0xC5, -1, 0,
                                     kListProgramBytes);
        store_if_edited(seg.program, edited, end, kListProgramBytes, kFieldTextMax, kFieldCells);
        break;
    }
    default:
        lst_count_field.value = seg.table.count;
        nfld_edit(&lst_count_field);
        if (seg.table.count != lst_count_field.value) lst_modified = 1;
        seg.table.count = lst_count_field.value;
        break;
    }
    tv_show_cursor(0);
}

uint16_t lst_on_key() {
    uint16_t code = lst_event.code;
    switch (code) {
    case 0x18:
        select_field(lst_current_field == 2 ? 0 : int16_t(lst_current_field + 1));
        break;
    case 0x05:
        select_field(lst_current_field == 0 ? 2 : int16_t(lst_current_field - 1));
        break;
    case 0x0D:
        lst_edit_field();
        break;
    case 0x02:
        kb_get_byte();
        break;
    default:
        break;
    }
    return code;
}

uint16_t lst_on_mouse() {
    int16_t col = 0, row = 0;
    gr_pixel_to_cell(lst_event.x, lst_event.y, &col, &row);
    for (int16_t i = 0; i < 3; ++i) {
        if (row != kFields[i].row || col < 3 || col > kFields[i].last_column) continue;
        if (i != lst_current_field) select_field(i);
        if (lst_event.left) lst_edit_field();
    }
    return lst_event.right ? uint16_t(kKeyEsc) : kEventMouse;
}

int16_t lst_open_menu(int16_t x, int16_t y, int16_t* value, const char** name) {
    return opt_choose(x, y, value, name, &lst_edit_menu);
}

void lst_data_get() {
    int16_t slot = lst_current_slot;
    if (lst_pick_slot(lst_picker_kind, kWordGet, &slot) != kKeyReturn) return;
    ListSegment& seg = lst_segment();
    lst_current_slot = slot;
    std::memcpy(lst_current_title, seg.table.titles[slot], kListTitleBytes);
    std::memcpy(seg.program, seg.table.programs[slot], kListProgramBytes);
}

void lst_data_set() {
    int16_t slot = lst_current_slot;
    if (lst_pick_slot(lst_picker_kind, kWordSet, &slot) != kKeyReturn) return;
    ListSegment& seg = lst_segment();
    lst_current_slot = slot;
    std::memcpy(seg.table.titles[slot], lst_current_title, kListTitleBytes);
    std::memcpy(seg.table.programs[slot], seg.program, kListProgramBytes);
    lst_modified = 1;
}
