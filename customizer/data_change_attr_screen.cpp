// The data-change attribute screen: the dialog engine over thirteen items on a static
// work copy of the block; every item opens its editor on one field of the copy.
#include "customizer/data_change_attr_screen.h"

#include <cstddef>
#include <cstring>

#include "customizer/attr_display.h"
#include "customizer/attr_value_lists.h"
#include "customizer/colour_picker.h"
#include "customizer/text_attr_editor.h"
#include "pc98/run_state.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"
#include "toolkit/numeric_field.h"
#include "toolkit/option_list.h"
#include "toolkit/pattern_picker.h"
#include "toolkit/windows.h"

alignas(2) DataChangeAttributes cus_data_change_work = {};
PC98_RUN_STATE(cus_data_change_work);

namespace {

constexpr int16_t kAccepted = 13;
constexpr int16_t kAttrItem = 0xE1;
constexpr int16_t kAttrBar = 0xC5;
constexpr int16_t kAttrSeparator = 0xF1;  // the vertical line between hot keys and labels
constexpr int16_t kBarRight = 30;
constexpr int16_t kValueColumn = 33;
constexpr int16_t kSampleColour = 7;
constexpr int16_t kSixteenColourMode = 2;
constexpr int16_t kSixteenColourMinTile = 4;  // the tile paint needs four plane bytes there

// Colour kinds of the picker's title.
constexpr int16_t kColourForeground = 15;
constexpr int16_t kColourBackground = 16;

const char kTitle[] = "\x83\x66\x81\x5B\x83\x5E\x95\xCF\x8D\x58\x91\xAE\x90\xAB";  // データ変更属性
const char kPickerWord[] = "\x95\xCF\x8D\x58";  // 変更
const char kHotKeys[] = "INCBLRXYEFPTD";
const int16_t kItemRows[kDataChangeItems] = {2, 4, 8, 9, 11, 12, 13, 14, 15, 16, 18, 19, 21};

const char* const kItemLabels[kDataChangeItems] = {
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x83\x4A\x83\x89\x81\x5B",  // テキストカラー
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x93\xFC\x97\xCD\x8D\x80\x96\xDA",  // テキスト入力項目
    "\x93\x5F\x90\x46/\x90\xFC\x90\x46/\x8B\xAB\x8A\x45\x90\x46/\x95\xB6\x8E\x9A\x90\x46",  // 点色/線色/境界色/文字色
    "\x93\x68\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x90\x46/\x83\x6F\x83\x62\x83\x4E\x83\x4A\x83\x89\x81\x5B",  // 塗りつぶし色/バックカラー
    "\x92\xBC\x90\xFC\x95\x60\x89\xE6\x91\xAE\x90\xAB",  // 直線描画属性
    "\x8B\xE9\x8C\x60\x95\x60\x89\xE6\x91\xAE\x90\xAB",  // 矩形描画属性
    "\x8A\xDB\x82\xDF\x8A\x70\x8B\xE9\x8C\x60\x82\x77\x94\xBC\x8C\x61",  // 丸め角矩形Ｘ半径
    "\x8A\xDB\x82\xDF\x8A\x70\x8B\xE9\x8C\x60\x82\x78\x94\xBC\x8C\x61",  // 丸め角矩形Ｙ半径
    "\x89\x7E\x81\x45\x91\xC8\x89\x7E\x95\x60\x89\xE6\x91\xAE\x90\xAB",  // 円・楕円描画属性
    "\x90\xEE\x95\x60\x89\xE6\x91\xAE\x90\xAB",  // 扇描画属性
    "\x83\x89\x83\x43\x83\x93\x83\x70\x83\x5E\x81\x5B\x83\x93",  // ラインパターン
    "\x83\x5E\x83\x43\x83\x8B\x83\x70\x83\x5E\x81\x5B\x83\x93",  // タイルパターン
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x95\xB6\x8E\x9A\x97\xF1\x95\x60\x89\xE6\x83\x82\x81\x5B\x83\x68",  // グラフィック文字列描画モード
};

PatternSet* kept_patterns = nullptr;
PC98_RUN_STATE(kept_patterns);
PathBlock* kept_paths = nullptr;
PC98_RUN_STATE(kept_paths);

using ValueList = int16_t (*)(int16_t, int16_t, int16_t*, const char**);

// Fields of the work copy by their offset: every field starts on an even offset of the
// even-aligned copy, so the pointers are aligned.
template <typename T>
T* field(size_t offset) {
    return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(&cus_data_change_work) + offset);
}
#define WORK_WORD(name) field<int16_t>(offsetof(DataChangeAttributes, name))

void show_name(int16_t row, ValueList list, int16_t value) {
    const char* name = "";
    list(kOptNameOnly, kOptNameOnly, &value, &name);
    tv_put_string_at(kValueColumn, row, name);
}

int16_t run_list(ValueList list, int16_t* value) {
    const char* name = nullptr;
    return list(kOptCentred, kOptCentred, value, &name);
}

void run_item(int16_t item) {
    switch (item) {
        case 0: cus_edit_text_attr(kOptCentred, kOptCentred, WORK_WORD(text_attr), kTattrTitleChange); break;
        case 1: run_list(cus_opt_input_field, WORK_WORD(input_field_type)); break;
        case 2: cus_pick_colour(WORK_WORD(fg_colour), kColourForeground); break;
        case 3: cus_pick_colour(WORK_WORD(bg_colour), kColourBackground); break;
        case 4: run_list(cus_opt_line_draw, WORK_WORD(line_draw)); break;
        case 5: run_list(cus_opt_rect_draw, WORK_WORD(rect_draw)); break;
        case 6: numbox_radius_x(WORK_WORD(x_radius)); break;
        case 7: numbox_radius_y(WORK_WORD(y_radius)); break;
        case 8: run_list(cus_opt_circle_draw, WORK_WORD(circle_draw)); break;
        case 9: run_list(cus_opt_fan_draw, WORK_WORD(fan_draw)); break;
        case 10:
            patp_choose_line(kept_patterns, kept_paths,
                             field<uint16_t>(offsetof(DataChangeAttributes, line_pattern)), kPickerWord,
                             "", 1);
            break;
        case 11:
            patp_choose_tile(kept_patterns, kept_paths, field<uint8_t>(offsetof(DataChangeAttributes, tile)),
                             WORK_WORD(tile_length), kPickerWord, "", 1);
            break;
        case 12: run_list(cus_opt_string_draw_mode, WORK_WORD(string_draw_mode)); break;
        default: break;
    }
}

#undef WORK_WORD

void draw_values() {
    const DataChangeAttributes w = cus_data_change_work;
    cus_show_text_attr(kValueColumn, 2, w.text_attr);
    show_name(4, cus_opt_input_field, w.input_field_type);
    gr_box(264, 128, 344, 143, w.fg_colour, 2, 0, 0, nullptr);
    gr_box(264, 144, 344, 159, w.bg_colour, 2, 0, 0, nullptr);
    show_name(11, cus_opt_line_draw, w.line_draw);
    show_name(12, cus_opt_rect_draw, w.rect_draw);
    tv_printf_at(kValueColumn, 13, "[%d]", w.x_radius);
    tv_printf_at(kValueColumn, 14, "[%d]", w.y_radius);
    show_name(15, cus_opt_circle_draw, w.circle_draw);
    show_name(16, cus_opt_fan_draw, w.fan_draw);
}

// The line sample always uses the line pattern, whatever the line draw value.
void draw_samples() {
    gr_line(264, 296, 344, 296, kSampleColour, 1, int16_t(cus_data_change_work.line_pattern));
    gr_box(264, 304, 344, 319, kSampleColour, 0, 0, 0, nullptr);
    if (gr_colour_mode() == kSixteenColourMode && cus_data_change_work.tile_length < kSixteenColourMinTile)
        cus_data_change_work.tile_length = kSixteenColourMinTile;
    gr_tile_paint(304, 312, kSampleColour, cus_machine_tile(cus_data_change_work.tile),
                  cus_tile_length(cus_data_change_work.tile_length));
}

}  // namespace

const DialogDescriptor cus_data_change_attr_dialog = {
    cus_draw_data_change_attrs, cus_data_change_attr_item, kHotKeys, kBarRight, kItemRows, kDataChangeItems,
};

int16_t cus_edit_data_change_attrs(DataChangeAttributes* block, PatternSet* patterns,
                                   PathBlock* paths) {
    std::memcpy(&cus_data_change_work, block, sizeof cus_data_change_work);
    kept_patterns = patterns;
    kept_paths = paths;
    int16_t result = dialog_run(&cus_data_change_attr_dialog);
    if (result == kAccepted) std::memcpy(block, &cus_data_change_work, sizeof cus_data_change_work);
    return result;
}

void cus_draw_data_change_attrs() {
    win_screen(kTitle, 1, 0);
    tv_set_attr(kAttrItem);
    for (int16_t i = 0; i < kDataChangeItems; ++i)
        tv_printf_at(1, kItemRows[i], "%c %s", kHotKeys[i], kItemLabels[i]);
    tv_fill_attr(2, 1, 2, 22, kAttrSeparator);
    cus_draw_rule(1, 6);
    tv_set_attr(kAttrItem);
    draw_values();
    draw_samples();
    show_name(21, cus_opt_string_draw_mode, cus_data_change_work.string_draw_mode);
}

int16_t cus_data_change_attr_item(int16_t item) {
    run_item(item);
    cus_draw_data_change_attrs();
    if (item >= 0 && item < kDataChangeItems)
        tv_fill_attr(kDialogBarLeft, kItemRows[item], kBarRight, kItemRows[item], kAttrBar);
    return 0;
}
