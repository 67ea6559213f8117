// The seven option lists of the start-up environment screen. Each stored value is the
// index of its item, so a list is opened straight on the setting.
#include "customizer/startup_env_screen.h"

#include "toolkit/option_list.h"
#include "pc98/run_state.h"

namespace {

const char* const start_mode_jp[] = {
    "\x83\x66\x81\x5B\x83\x5E\x90\xDD\x92\xE8\x81\x45\x95\xD2\x8F\x57",  // データ設定・編集
    "\x83\x66\x81\x5B\x83\x5E\x90\xDD\x92\xE8",  // データ設定
    "\x83\x66\x81\x5B\x83\x5E\x95\xD2\x8F\x57",  // データ編集
};

const char* const start_mode_en[] = {"DATA SET/EDIT", "Data Set", "Data Edit"};

const char* const data_set_jp[] = {
    "\x83\x66\x81\x5B\x83\x5E\x90\xDD\x92\xE8",  // データ設定
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x95\xB6\x8E\x9A\x97\xF1",  // テキスト文字列
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x8C\x72\x90\xFC",  // テキスト罫線
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x93\xFC\x97\xCD\x8D\x80\x96\xDA",  // テキスト入力項目
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x93\x5F",  // グラフィック点
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x92\xBC\x90\xFC",  // グラフィック直線
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x8B\xE9\x8C\x60",  // グラフィック矩形
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x8A\xDB\x82\xDF\x8A\x70\x8B\xE9\x8C\x60",  // グラフィック丸め角矩形
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x89\x7E\x81\x45\x91\xC8\x89\x7E",  // グラフィック円・楕円
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x89\x7E\x8C\xCA",  // グラフィック円弧
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x90\xEE",  // グラフィック扇
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x92\x50\x90\x46\x83\x79\x83\x43\x83\x93\x83\x67",  // グラフィック単色ペイント
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x83\x5E\x83\x43\x83\x8B\x83\x79\x83\x43\x83\x93\x83\x67",  // グラフィックタイルペイント
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x95\xB6\x8E\x9A\x97\xF1",  // グラフィック文字列
};

const char* const data_set_en[] = {
    "DATA SET",
    "Text String",
    "Text Keisen",
    "Text Input Field",
    "Graphic Dot",
    "Graphic Line",
    "Graphic Rectangle",
    "Graphic Round Rect",
    "Graphic Circle",
    "Graphic Arc",
    "Graphic Fan",
    "Graphic Color Paint",
    "Graphic Tile Paint",
    "Graphic String",
};

const char* const data_edit_jp[] = {
    "\x83\x66\x81\x5B\x83\x5E\x95\xD2\x8F\x57",  // データ編集
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x83\x52\x83\x73\x81\x5B",  // テキストコピー
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x88\xDA\x93\xAE",  // テキスト移動
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x8D\xED\x8F\x9C",  // テキスト削除
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x91\xAE\x90\xAB\x95\xCF\x8D\x58",  // テキスト属性変更
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x83\x4F\x83\x8B\x81\x5B\x83\x76\x94\xD4\x8D\x86\x95\xCF\x8D\x58",  // テキストグループ番号変更
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x83\x52\x83\x73\x81\x5B",  // グラフィックコピー
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x88\xDA\x93\xAE",  // グラフィック移動
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x8D\xED\x8F\x9C",  // グラフィック削除
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x91\xAE\x90\xAB\x95\xCF\x8D\x58",  // グラフィック属性変更
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x95\xB6\x8E\x9A\x97\xF1\x8D\xC4\x95\xD2\x8F\x57",  // グラフィック文字列再編集
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x95\xCF\x8C\x60",  // グラフィック変形
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x83\x4F\x83\x8B\x81\x5B\x83\x76\x94\xD4\x8D\x86\x95\xCF\x8D\x58",  // グラフィックグループ番号変更
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x95\x60\x89\xE6\x8F\x87\x95\xCF\x8D\x58",  // グラフィック描画順変更
};

const char* const data_edit_en[] = {
    "DATA EDIT",
    "Text Copy",
    "Text Move",
    "Text Delete",
    "Text Attribute",
    "Text Group No. Change",
    "Graphic Copy",
    "Graphic Move",
    "Graphic Delete",
    "Graphic Attribute",
    "Graphic String ReEdit",
    "Graphic Form Change",
    "Graphic Group No. Change",
    "Graphic Draw Order",
};

const char* const text_change_jp[] = {
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x95\xCF\x8D\x58",  // テキスト変更
    "\x83\x4A\x83\x89\x81\x5B",  // カラー
    "\x93\xFC\x97\xCD\x8D\x80\x96\xDA",  // 入力項目
};

const char* const text_change_en[] = {"TEXT CHANGE", "Color", "Input Field"};

const char* const graphic_change_jp[] = {
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x95\xCF\x8D\x58",  // グラフィック変更
    "\x93\x5F\x90\x46/\x90\xFC\x90\x46/\x8B\xAB\x8A\x45\x90\x46/\x95\xB6\x8E\x9A\x90\x46",  // 点色/線色/境界色/文字色
    "\x93\x68\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x90\x46/\x83\x6F\x83\x62\x83\x4E\x83\x4A\x83\x89\x81\x5B",  // 塗りつぶし色/バックカラー
    "\x92\xBC\x90\xFC\x95\x60\x89\xE6\x91\xAE\x90\xAB",  // 直線描画属性
    "\x8B\xE9\x8C\x60\x95\x60\x89\xE6\x91\xAE\x90\xAB",  // 矩形描画属性
    "\x8A\xDB\x82\xDF\x8A\x70\x8B\xE9\x8C\x60\x94\xBC\x8C\x61",  // 丸め角矩形半径
    "\x89\x7E\x81\x45\x91\xC8\x89\x7E\x95\x60\x89\xE6\x91\xAE\x90\xAB",  // 円・楕円描画属性
    "\x90\xEE\x95\x60\x89\xE6\x91\xAE\x90\xAB",  // 扇描画属性
    "\x83\x89\x83\x43\x83\x93\x83\x70\x83\x5E\x81\x5B\x83\x93",  // ラインパターン
    "\x83\x5E\x83\x43\x83\x8B\x83\x70\x83\x5E\x81\x5B\x83\x93",  // タイルパターン
    "\x95\xB6\x8E\x9A\x97\xF1\x95\x60\x89\xE6\x91\xAE\x90\xAB",  // 文字列描画属性
};

const char* const graphic_change_en[] = {
    "GRAPHIC CHANGE",
    "Foreground Color",
    "Background Color",
    "Line Draw Attr",
    "Rectangle Draw Attr",
    "Round Rect Radius",
    "Circle Draw Attr",
    "Fan Draw Attr",
    "Line Pattern",
    "Tile Pattern",
    "String Draw Mode",
};

const char* const insert_mode_jp[] = {
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x91\x7D\x93\xFC\x83\x82\x81\x5B\x83\x68",  // テキスト挿入モード
    "\x91\x7D\x93\xFC",  // 挿入
    "\x8F\xE3\x8F\x91",  // 上書
};

const char* const insert_mode_en[] = {"TEXT INSERT MODE", "Insert", "Overwrite"};

const char* const message_bar_line_jp[] = {
    "\x83\x81\x83\x62\x83\x5A\x81\x5B\x83\x57\x83\x6F\x81\x5B\x95\x5C\x8E\xA6\x88\xCA\x92\x75",  // メッセージバー表示位置
    "\x8F\xE3\x92\x69",  // 上段
    "\x92\x86\x92\x69",  // 中段
    "\x89\xBA\x92\x69",  // 下段
    "\x95\x5C\x8E\xA6\x82\xC8\x82\xB5",  // 表示なし
};

const char* const message_bar_line_en[] = {
    "MESSAGE BAR LINE",
    "TOP",
    "MIDDLE",
    "BOTTOM",
    "NO LINE",
};

const OptionListDescriptor start_mode_list = {start_mode_jp, start_mode_en, "SE", 20, 18, 4, kOptRunValue};
const OptionListDescriptor data_set_list = {data_set_jp, data_set_en, "SKNDLRMCAFPTJ", 30, 23, 15, kOptRunValue};
OptionListDescriptor data_edit_list = {data_edit_jp, data_edit_en, "TISHBCMDGRFNO", 32, 28, 15, kOptRunValue};
PC98_RUN_STATE(data_edit_list);
const OptionListDescriptor text_change_list = {text_change_jp, text_change_en, "CI", 16, 15, 4, kOptRunValue};
const OptionListDescriptor graphic_change_list = {graphic_change_jp, graphic_change_en, "IBLRHCFPTS", 29, 23, 12, kOptRunValue};
const OptionListDescriptor insert_mode_list = {insert_mode_jp, insert_mode_en, "IO", 22, 20, 4, kOptRunValue};
const OptionListDescriptor message_bar_line_list = {message_bar_line_jp, message_bar_line_en, "TMBN", 26, 20, 6, kOptRunValue};

}  // namespace

int16_t cus_opt_start_mode(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &start_mode_list);
}

int16_t cus_opt_data_set(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &data_set_list);
}

int16_t cus_opt_data_edit(int16_t x, int16_t y, int16_t* value, const char** out, int16_t choose) {
    data_edit_list.mode = choose == 1 ? kOptRunValue : kOptShowValue;
    return opt_choose(x, y, value, out, &data_edit_list);
}

int16_t cus_opt_text_change(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &text_change_list);
}

int16_t cus_opt_graphic_change(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &graphic_change_list);
}

int16_t cus_opt_insert_mode(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &insert_mode_list);
}

int16_t cus_opt_message_bar_line(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &message_bar_line_list);
}
