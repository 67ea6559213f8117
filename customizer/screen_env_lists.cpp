// The fourteen option lists of the screen environment screen. The screen turns its stored
// values into these lists' indices on entry and back when it is accepted.
#include "customizer/screen_env_screen.h"

#include "toolkit/option_list.h"

namespace {

const char* const text_width_jp[] = {
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x89\xE6\x96\xCA\x8C\x85\x90\x94",  // テキスト画面桁数
    "\x82\x57\x82\x4F\x8C\x85",  // ８０桁
    "\x82\x53\x82\x4F\x8C\x85",  // ４０桁
};

const char* const text_width_en[] = {"TEXT WIDTH", "80 Columns", "40 Columns"};

const char* const text_lines_jp[] = {
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x89\xE6\x96\xCA\x8D\x73\x90\x94",  // テキスト画面行数
    "\x82\x51\x82\x54\x8D\x73",  // ２５行
    "\x82\x51\x82\x4F\x8D\x73",  // ２０行
};

const char* const text_lines_en[] = {"TEXT LINE", "25 Line", "20 Line"};

const char* const text_font_jp[] = {
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x83\x74\x83\x48\x83\x93\x83\x67",  // テキストフォント
    "\x82\x56\x81\x7E\x82\x50\x82\x52\x83\x5E\x83\x43\x83\x76",  // ７×１３タイプ
    "\x82\x55\x81\x7E\x82\x57\x83\x5E\x83\x43\x83\x76",  // ６×８タイプ
};

const char* const text_font_en[] = {"TEXT FONT", "7x13 type", "6x8 type"};

const char* const fkey_line_jp[] = {
    "\x83\x74\x83\x40\x83\x93\x83\x4E\x83\x56\x83\x87\x83\x93\x8D\x73\x95\x5C\x8E\xA6",  // ファンクション行表示
    "\x95\x5C\x8E\xA6\x82\xB7\x82\xE9",  // 表示する
    "\x95\x5C\x8E\xA6\x82\xB5\x82\xC8\x82\xA2",  // 表示しない
};

const char* const fkey_line_en[] = {"FUNCTION LINE DISP", "Display", "No Display"};

const char* const border_colour_jp[] = {
    "\x83\x7B\x81\x5B\x83\x5F\x81\x5B\x83\x4A\x83\x89\x81\x5B",  // ボーダーカラー
    "\x8D\x95",  // 黒
    "\x90\xC2",  // 青
    "\x90\xD4",  // 赤
    "\x8E\x87",  // 紫
    "\x97\xCE",  // 緑
    "\x90\x85",  // 水
    "\x89\xA9",  // 黄
    "\x94\x92",  // 白
};

const char* const border_colour_en[] = {
    "BORDER COLOR",
    "Black",
    "Blue",
    "Red",
    "Mazenta",
    "Green",
    "Cyan",
    "Yellow",
    "White",
};

const char* const resolution_jp[] = {
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x89\xE6\x96\xCA\x89\xF0\x91\x9C\x93\x78",  // グラフィック画面解像度
    "\x82\x53\x82\x4F\x82\x4F\x83\x89\x83\x43\x83\x93",  // ４００ライン
    "\x82\x51\x82\x4F\x82\x4F\x83\x89\x83\x43\x83\x93",  // ２００ライン
};

const char* const resolution_en[] = {"Graphic Resolution", "400 Line", "200 Line"};

const char* const brightness_200_jp[] = {
    "\x82\x51\x82\x4F\x82\x4F\x83\x89\x83\x43\x83\x93\x8B\x50\x93\x78",  // ２００ライン輝度
    "\x92\xE1\x8B\x50\x93\x78",  // 低輝度
    "\x8D\x82\x8B\x50\x93\x78",  // 高輝度
};

const char* const brightness_200_en[] = {"200LINE HIGH", "Low", "High"};

const char* const grid_display_jp[] = {
    "\x8A\x69\x8E\x71\x95\x5C\x8E\xA6",  // 格子表示
    "\x95\x5C\x8E\xA6\x82\xB5\x82\xC8\x82\xA2",  // 表示しない
    "\x95\x5C\x8E\xA6\x82\xB7\x82\xE9",  // 表示する
};

const char* const grid_display_en[] = {"GRID DISPLAY", "No Display", "Display"};

const char* const grid_position_jp[] = {
    "\x8A\x69\x8E\x71\x95\x5C\x8E\xA6\x88\xCA\x92\x75",  // 格子表示位置
    "\x8D\xC5\x8F\xE3\x92\x69",  // 最上段
    "\x8D\xC5\x8F\xE3\x92\x69\x81\x69\x8D\xC4\x95\x5C\x8E\xA6\x81\x6A",  // 最上段（再表示）
    "\x8D\xC5\x89\xBA\x92\x69",  // 最下段
};

const char* const grid_position_en[] = {"GRID POSITION", "Top", "Top & ReDisplay", "Bottom"};

const char* const grid_x_spacing_jp[] = {
    "\x8A\x69\x8E\x71\x89\xA1\x8A\xD4\x8A\x75",  // 格子横間隔
    "\x82\x50\x81\x5E\x82\x53\x95\xB6\x8E\x9A",  // １／４文字
    "\x82\x50\x81\x5E\x82\x51\x95\xB6\x8E\x9A",  // １／２文字
    "\x82\x50\x95\xB6\x8E\x9A",  // １文字
    "\x82\x51\x95\xB6\x8E\x9A",  // ２文字
};

const char* const grid_x_spacing_en[] = {
    "GRID H SPACE",
    "1/4 Char",
    "1/2 Char",
    "1 Char",
    "2 Char",
};

const char* const grid_y_spacing_jp[] = {
    "\x8A\x69\x8E\x71\x8F\x63\x8A\xD4\x8A\x75",  // 格子縦間隔
    "\x82\x50\x81\x5E\x82\x53\x8D\x73",  // １／４行
    "\x82\x50\x81\x5E\x82\x51\x8D\x73",  // １／２行
    "\x82\x50\x8D\x73",  // １行
};

const char* const grid_y_spacing_en[] = {"GRID V SPACE", "1/4 Line", "1/2 Line", "1 Line"};

const char* const grid_kind_jp[] = {
    "\x8A\x69\x8E\x71\x8E\xED\x97\xDE",  // 格子種類
    "\x93\x5F",  // 点
    "\x83\x81\x83\x62\x83\x56\x83\x85",  // メッシュ
};

const char* const grid_kind_en[] = {"GRID KIND", "Dot", "Mesh"};

const char* const grid_colour_jp[] = {
    "\x8A\x69\x8E\x71\x90\x46",  // 格子色
    "\x90\xC2\x81\x69\x83\x76\x83\x8C\x81\x5B\x83\x93\x81\x6A",  // 青（プレーン）
    "\x90\xD4\x81\x69\x83\x76\x83\x8C\x81\x5B\x83\x93\x81\x6A",  // 赤（プレーン）
    "\x97\xCE\x81\x69\x83\x76\x83\x8C\x81\x5B\x83\x93\x81\x6A",  // 緑（プレーン）
};

const char* const grid_colour_en[] = {"GRID COLOR", "Blue (Plane)", "Red  (Plane)", "Green(Plane)"};

const char* const display_mask_jp[] = {
    "\x89\xE6\x96\xCA\x83\x7D\x83\x58\x83\x4E",  // 画面マスク
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x82\xCC\x82\xDD",  // テキストのみ
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x82\xCC\x82\xDD",  // グラフィックのみ
    "\x91\x53\x89\xE6\x96\xCA",  // 全画面
    "\x89\xF0\x8F\x9C",  // 解除
};

const char* const display_mask_en[] = {
    "DISPLAY MASK",
    "Text Only",
    "Graphic Only",
    "All Display",
    "Cancel",
};

const OptionListDescriptor text_width_list = {text_width_jp, text_width_en, "84", 20, 12, 4, kOptRunValue};
const OptionListDescriptor text_lines_list = {text_lines_jp, text_lines_en, "50", 20, 13, 4, kOptRunValue};
const OptionListDescriptor text_font_list = {text_font_jp, text_font_en, "76", 20, 13, 4, kOptRunValue};
const OptionListDescriptor fkey_line_list = {fkey_line_jp, fkey_line_en, "NF", 24, 22, 4, kOptRunValue};
const OptionListDescriptor border_colour_list = {border_colour_jp, border_colour_en, "01234567", 18, 16, 10, kOptRunValue};
const OptionListDescriptor resolution_list = {resolution_jp, resolution_en, "42", 26, 22, 4, kOptRunValue};
const OptionListDescriptor brightness_200_list = {brightness_200_jp, brightness_200_en, "LH", 20, 14, 4, kOptRunValue};
const OptionListDescriptor grid_display_list = {grid_display_jp, grid_display_en, "NF", 14, 16, 4, kOptRunValue};
const OptionListDescriptor grid_position_list = {grid_position_jp, grid_position_en, "TRB", 20, 19, 5, kOptRunValue};
const OptionListDescriptor grid_x_spacing_list = {grid_x_spacing_jp, grid_x_spacing_en, "QHSD", 14, 16, 6, kOptRunValue};
const OptionListDescriptor grid_y_spacing_list = {grid_y_spacing_jp, grid_y_spacing_en, "QHS", 14, 16, 5, kOptRunValue};
const OptionListDescriptor grid_kind_list = {grid_kind_jp, grid_kind_en, "DM", 12, 13, 4, kOptRunValue};
const OptionListDescriptor grid_colour_list = {grid_colour_jp, grid_colour_en, "BRG", 18, 16, 5, kOptRunValue};
const OptionListDescriptor display_mask_list = {display_mask_jp, display_mask_en, "TGAC", 20, 16, 6, kOptRunValue};

}  // namespace

int16_t cus_opt_text_width(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &text_width_list);
}

int16_t cus_opt_text_lines(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &text_lines_list);
}

int16_t cus_opt_text_font(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &text_font_list);
}

int16_t cus_opt_fkey_line(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &fkey_line_list);
}

int16_t cus_opt_border_colour(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &border_colour_list);
}

int16_t cus_opt_resolution(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &resolution_list);
}

int16_t cus_opt_brightness_200(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &brightness_200_list);
}

int16_t cus_opt_grid_display(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &grid_display_list);
}

int16_t cus_opt_grid_position(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &grid_position_list);
}

int16_t cus_opt_grid_x_spacing(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &grid_x_spacing_list);
}

int16_t cus_opt_grid_y_spacing(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &grid_y_spacing_list);
}

int16_t cus_opt_grid_kind(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &grid_kind_list);
}

int16_t cus_opt_grid_colour(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &grid_colour_list);
}

int16_t cus_opt_display_mask(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &display_mask_list);
}
