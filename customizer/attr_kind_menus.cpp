// The kind menus: each is a list descriptor run centred from its first entry; the entry
// chosen picks the editor, which alone decides whether the value changes.
#include "customizer/attr_kind_menus.h"

#include "customizer/attr_value_lists.h"
#include "customizer/colour_picker.h"
#include "customizer/text_attr_editor.h"
#include "pc98/run_state.h"
#include "toolkit/option_list.h"
#include "toolkit/pattern_picker.h"

int16_t cus_kind_menu_index = 0;
PC98_RUN_STATE(cus_kind_menu_index);
const char* cus_kind_menu_text = nullptr;
PC98_RUN_STATE(cus_kind_menu_text);

namespace {

constexpr int16_t kAccepted = 13;

// Colour kinds of the picker's title.
enum : int16_t {
    kColourLine = 1,
    kColourRect = 2,
    kColourRectPaint = 3,
    kColourCircle = 5,
    kColourCirclePaint = 6,
    kColourFan = 8,
    kColourFanPaint = 9,
    kColourPaint = 10,
    kColourPaintEdge = 11,
    kColourTileEdge = 12,
    kColourString = 13,
    kColourStringBack = 14,
};

const char kTextColour[] = "\x83\x65\x83\x4C\x83\x58\x83\x67\x83\x4A\x83\x89\x81\x5B";  // テキストカラー
const char kDrawAttr[] = "\x95\x60\x89\xE6\x91\xAE\x90\xAB";  // 描画属性
const char kLinePattern[] = "\x83\x89\x83\x43\x83\x93\x83\x70\x83\x5E\x81\x5B\x83\x93";  // ラインパターン
const char kTilePattern[] = "\x83\x5E\x83\x43\x83\x8B\x83\x70\x83\x5E\x81\x5B\x83\x93";  // タイルパターン
const char kPaintColour[] = "\x93\x68\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x90\x46";  // 塗りつぶし色
const char kEdgeColour[] = "\x8B\xAB\x8A\x45\x90\x46";  // 境界色

// Words of the pattern pickers' titles.
const char kWordLine[] = "\x92\xBC\x90\xFC";  // 直線
const char kWordRect[] = "\x8B\xE9\x8C\x60";  // 矩形
const char kWordCircle[] = "\x89\x7E\x81\x45\x91\xC8\x89\x7E";  // 円・楕円
const char kWordFan[] = "\x90\xEE";  // 扇
const char kWordTilePaint[] = "\x83\x5E\x83\x43\x83\x8B\x83\x79\x83\x43\x83\x93\x83\x67";  // タイルペイント

const char* const text_string_jp[] = {
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x95\xB6\x8E\x9A\x97\xF1\x91\xAE\x90\xAB",  // テキスト文字列属性
    kTextColour,
    "\x83\x4F\x83\x89\x83\x74\x95\xB6\x8E\x9A\x91\xAE\x90\xAB",  // グラフ文字属性
};
const char* const text_string_en[] = {"TEXT STRING ATTR", "Text Color", "Graph Character"};

const char* const ruled_line_jp[] = {
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x8C\x72\x90\xFC\x91\xAE\x90\xAB",  // テキスト罫線属性
    kTextColour,
    "\x8C\x72\x90\xFC",  // 罫線
};
const char* const ruled_line_en[] = {"TEXT KEISEN ATTR", "Text Color", "Keisen"};

const char* const input_field_jp[] = {
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x93\xFC\x97\xCD\x8D\x80\x96\xDA\x91\xAE\x90\xAB",  // テキスト入力項目属性
    kTextColour,
    "\x93\xFC\x97\xCD\x8D\x80\x96\xDA",  // 入力項目
};
const char* const input_field_en[] = {"TEXT INPUT FIELD ATTR", "Text Color", "Input Field"};

const char* const line_jp[] = {
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x92\xBC\x90\xFC\x91\xAE\x90\xAB",  // グラフィック直線属性
    "\x92\xBC\x90\xFC\x90\x46",  // 直線色
    kDrawAttr,
    kLinePattern,
};
const char* const line_en[] = {"GRAPHIC LINE ATTR", "Line Color", "Line Draw Attr", "Line Pattern"};

const char* const rect_jp[] = {
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x8B\xE9\x8C\x60\x91\xAE\x90\xAB",  // グラフィック矩形属性
    "\x8B\xE9\x8C\x60\x90\x46",  // 矩形色
    kDrawAttr,
    kPaintColour,
    kLinePattern,
    kTilePattern,
};
const char* const rect_en[] = {"GRAPHIC RECTANGLE ATTR", "Rectangle Color", "Draw Attr",
                               "Paint Color", "Line Pattern", "Tile Pattern"};

const char* const circle_jp[] = {
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x89\x7E\x81\x45\x91\xC8\x89\x7E\x91\xAE\x90\xAB",  // グラフィック円・楕円属性
    "\x89\x7E\x90\x46",  // 円色
    kDrawAttr,
    kPaintColour,
    kTilePattern,
};
const char* const circle_en[] = {"GRAPHIC CIRCLE ATTR", "Circle Color", "Draw Attr", "Paint Color",
                                 "Tile Pattern"};

const char* const fan_jp[] = {
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x90\xEE\x91\xAE\x90\xAB",  // グラフィック扇属性
    "\x90\xEE\x90\x46",  // 扇色
    kDrawAttr,
    kPaintColour,
    kTilePattern,
};
const char* const fan_en[] = {"GRAPHIC FAN ATTR", "Fan Color", "Draw Attr", "Paint Color",
                              "Tile Pattern"};

const char* const paint_jp[] = {
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x92\x50\x90\x46\x83\x79\x83\x43\x83\x93\x83\x67\x91\xAE\x90\xAB",  // グラフィック単色ペイント属性
    kPaintColour,
    kEdgeColour,
};
const char* const paint_en[] = {"GRAPHIC PAINT ATTR", "Paint Color", "Edge Color"};

const char* const tile_paint_jp[] = {
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x83\x5E\x83\x43\x83\x8B\x83\x79\x83\x43\x83\x93\x83\x67\x91\xAE\x90\xAB",  // グラフィックタイルペイント属性
    kTilePattern,
    kEdgeColour,
};
const char* const tile_paint_en[] = {"GRAPHIC TILE ATTR", "Tile Pattern", "Edge Color"};

const char* const graphic_string_jp[] = {
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x95\xB6\x8E\x9A\x97\xF1\x91\xAE\x90\xAB",  // グラフィック文字列属性
    "\x95\xB6\x8E\x9A\x90\x46",  // 文字色
    "\x83\x6F\x83\x62\x83\x4E\x83\x4A\x83\x89\x81\x5B",  // バックカラー
    "\x95\x60\x89\xE6\x83\x82\x81\x5B\x83\x68",  // 描画モード
};
const char* const graphic_string_en[] = {"GRAPHIC STRING ATTR", "String Color", "String Back Color",
                                         "Draw Mode"};

const OptionListDescriptor text_string_menu = {text_string_jp, text_string_en, "CG", 22, 21, 4, kOptRunFirst};
const OptionListDescriptor ruled_line_menu = {ruled_line_jp, ruled_line_en, "CK", 20, 20, 4, kOptRunFirst};
const OptionListDescriptor input_field_menu = {input_field_jp, input_field_en, "CI", 24, 25, 4, kOptRunFirst};
const OptionListDescriptor line_menu = {line_jp, line_en, "CDL", 24, 21, 5, kOptRunFirst};
const OptionListDescriptor rect_menu = {rect_jp, rect_en, "CDPLT", 24, 26, 7, kOptRunFirst};
const OptionListDescriptor circle_menu = {circle_jp, circle_en, "CDPT", 28, 24, 6, kOptRunFirst};
const OptionListDescriptor fan_menu = {fan_jp, fan_en, "CDPT", 22, 20, 6, kOptRunFirst};
const OptionListDescriptor paint_menu = {paint_jp, paint_en, "PE", 32, 22, 4, kOptRunFirst};
const OptionListDescriptor tile_paint_menu = {tile_paint_jp, tile_paint_en, "TE", 34, 22, 4, kOptRunFirst};
const OptionListDescriptor graphic_string_menu = {graphic_string_jp, graphic_string_en, "CBD", 26, 25, 5,
                                                  kOptRunFirst};

// Runs a menu centred; 13 leaves the chosen entry in cus_kind_menu_index.
int16_t run_menu(const OptionListDescriptor* menu) {
    return opt_choose(kOptCentred, kOptCentred, &cus_kind_menu_index, &cus_kind_menu_text, menu);
}

int16_t run_list(int16_t (*list)(int16_t, int16_t, int16_t*, const char**), int16_t* value) {
    const char* name = nullptr;
    return list(kOptCentred, kOptCentred, value, &name);
}

int16_t pick_line(PatternSet* set, PathBlock* paths, uint16_t* pattern, const char* word) {
    return patp_choose_line(set, paths, pattern, word, "", 1);
}

int16_t pick_tile(PatternSet* set, PathBlock* paths, uint8_t* tile, int16_t* length,
                  const char* word) {
    return patp_choose_tile(set, paths, tile, length, word, "", 1);
}

// The two text-kind entries: the text colour, then the kind's own value list.
int16_t text_kind_menu(const OptionListDescriptor* menu, int16_t title_kind, int16_t* attr,
                       int16_t (*list)(int16_t, int16_t, int16_t*, const char**), int16_t* value) {
    int16_t result = run_menu(menu);
    if (result != kAccepted) return result;
    if (cus_kind_menu_index == 0) return cus_edit_text_attr(kOptCentred, kOptCentred, attr, title_kind);
    return run_list(list, value);
}

}  // namespace

int16_t cus_attr_menu_text_string(int16_t* attr, int16_t* graph_char_mode) {
    return text_kind_menu(&text_string_menu, kTattrTitleString, attr, cus_opt_graph_char, graph_char_mode);
}

int16_t cus_attr_menu_ruled_line(int16_t* attr, int16_t* ruled_line_type) {
    return text_kind_menu(&ruled_line_menu, kTattrTitleRuledLine, attr, cus_opt_ruled_line, ruled_line_type);
}

int16_t cus_attr_menu_input_field(int16_t* attr, int16_t* input_field_type) {
    return text_kind_menu(&input_field_menu, kTattrTitleInput, attr, cus_opt_input_field,
                          input_field_type);
}

int16_t cus_attr_menu_line(int16_t* colour, int16_t* draw, uint16_t* pattern, PatternSet* set,
                           PathBlock* paths) {
    int16_t result = run_menu(&line_menu);
    if (result != kAccepted) return result;
    switch (cus_kind_menu_index) {
        case 0: return cus_pick_colour(colour, kColourLine);
        case 1: return run_list(cus_opt_line_draw, draw);
        default: return pick_line(set, paths, pattern, kWordLine);
    }
}

int16_t cus_attr_menu_rect(int16_t* colour, int16_t* draw, int16_t* paint_colour,
                           uint16_t* line_pattern, uint8_t* tile, int16_t* tile_length,
                           PatternSet* set, PathBlock* paths) {
    int16_t result = run_menu(&rect_menu);
    if (result != kAccepted) return result;
    switch (cus_kind_menu_index) {
        case 0: return cus_pick_colour(colour, kColourRect);
        case 1: return run_list(cus_opt_rect_draw, draw);
        case 2: return cus_pick_colour(paint_colour, kColourRectPaint);
        case 3: return pick_line(set, paths, line_pattern, kWordRect);
        default: return pick_tile(set, paths, tile, tile_length, kWordRect);
    }
}

int16_t cus_attr_menu_circle(int16_t* colour, int16_t* draw, int16_t* paint_colour, uint8_t* tile,
                             int16_t* tile_length, PatternSet* set, PathBlock* paths) {
    int16_t result = run_menu(&circle_menu);
    if (result != kAccepted) return result;
    switch (cus_kind_menu_index) {
        case 0: return cus_pick_colour(colour, kColourCircle);
        case 1: return run_list(cus_opt_circle_draw, draw);
        case 2: return cus_pick_colour(paint_colour, kColourCirclePaint);
        default: return pick_tile(set, paths, tile, tile_length, kWordCircle);
    }
}

int16_t cus_attr_menu_fan(int16_t* colour, int16_t* draw, int16_t* paint_colour, uint8_t* tile,
                          int16_t* tile_length, PatternSet* set, PathBlock* paths) {
    int16_t result = run_menu(&fan_menu);
    if (result != kAccepted) return result;
    switch (cus_kind_menu_index) {
        case 0: return cus_pick_colour(colour, kColourFan);
        case 1: return run_list(cus_opt_fan_draw, draw);
        case 2: return cus_pick_colour(paint_colour, kColourFanPaint);
        default: return pick_tile(set, paths, tile, tile_length, kWordFan);
    }
}

int16_t cus_attr_menu_paint(int16_t* paint_colour, int16_t* edge_colour) {
    int16_t result = run_menu(&paint_menu);
    if (result != kAccepted) return result;
    if (cus_kind_menu_index == 0) return cus_pick_colour(paint_colour, kColourPaint);
    return cus_pick_colour(edge_colour, kColourPaintEdge);
}

int16_t cus_attr_menu_tile_paint(uint8_t* tile, int16_t* tile_length, int16_t* edge_colour,
                                 PatternSet* set, PathBlock* paths) {
    int16_t result = run_menu(&tile_paint_menu);
    if (result != kAccepted) return result;
    if (cus_kind_menu_index == 0) return pick_tile(set, paths, tile, tile_length, kWordTilePaint);
    return cus_pick_colour(edge_colour, kColourTileEdge);
}

int16_t cus_attr_menu_graphic_string(int16_t* string_colour, int16_t* back_colour,
                                     int16_t* draw_mode) {
    int16_t result = run_menu(&graphic_string_menu);
    if (result != kAccepted) return result;
    switch (cus_kind_menu_index) {
        case 0: return cus_pick_colour(string_colour, kColourString);
        case 1: return cus_pick_colour(back_colour, kColourStringBack);
        default: return run_list(cus_opt_string_draw_mode, draw_mode);
    }
}
