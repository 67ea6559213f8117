// The value lists of the data attributes, Japanese and English. The ruled-line items show
// a sample of the line before its name: types 0-2 single-byte graph characters between
// the escapes that switch the text writer's graph mode on and off, 3-8 narrow double-byte
// line characters, 9-14 wide ones; each sample is eight columns wide.
#include "customizer/attr_value_lists.h"

#include "toolkit/option_list.h"

namespace {

const char* const graph_char_jp[] = {
    "\x83\x4F\x83\x89\x83\x74\x95\xB6\x8E\x9A\x91\xAE\x90\xAB",  // グラフ文字属性
    "\x83\x56\x83\x74\x83\x67\x82\x69\x82\x68\x82\x72\x88\xB5\x82\xA2",  // シフトＪＩＳ扱い
    "\x83\x4F\x83\x89\x83\x74\x95\xB6\x8E\x9A\x88\xB5\x82\xA2",  // グラフ文字扱い
};

const char* const ruled_line_jp[] = {
    "\x8C\x72\x90\xFC",  // 罫線
    "\x1B)3\x98\x95\x95\x95\x95\x95\x95\x99\x1B)0\x82\x50\x83\x6F\x83\x43\x83\x67\x94\xBC\x8A\x70\x82\x50",  // graph 98h, 95h x6, 99h; １バイト半角１
    "\x1B)3\x9C\x95\x95\x95\x95\x95\x95\x9D\x1B)0\x82\x50\x83\x6F\x83\x43\x83\x67\x94\xBC\x8A\x70\x82\x51",  // graph 9Ch, 95h x6, 9Dh; １バイト半角２
    "\x1B)3\xE1\xE0\xE0\xE0\xE0\xE0\xE0\xE3\x1B)0\x82\x50\x83\x6F\x83\x43\x83\x67\x94\xBC\x8A\x70\x82\x52",  // graph E1h, E0h x6, E3h; １バイト半角３
    "\x86\x4F\x86\x43\x86\x43\x86\x43\x86\x43\x86\x43\x86\x43\x86\x53\x82\x51\x83\x6F\x83\x43\x83\x67\x94\xBC\x8A\x70\x82\x50",  // 864Fh, 8643h x6, 8653h; ２バイト半角１
    "\x86\x4F\x86\x47\x86\x47\x86\x47\x86\x47\x86\x47\x86\x47\x86\x53\x82\x51\x83\x6F\x83\x43\x83\x67\x94\xBC\x8A\x70\x82\x51",  // 864Fh, 8647h x6, 8653h; ２バイト半角２
    "\x86\x4F\x86\x4B\x86\x4B\x86\x4B\x86\x4B\x86\x4B\x86\x4B\x86\x53\x82\x51\x83\x6F\x83\x43\x83\x67\x94\xBC\x8A\x70\x82\x52",  // 864Fh, 864Bh x6, 8653h; ２バイト半角３
    "\x86\x52\x86\x44\x86\x44\x86\x44\x86\x44\x86\x44\x86\x44\x86\x56\x82\x51\x83\x6F\x83\x43\x83\x67\x94\xBC\x8A\x70\x82\x53",  // 8652h, 8644h x6, 8656h; ２バイト半角４
    "\x86\x52\x86\x48\x86\x48\x86\x48\x86\x48\x86\x48\x86\x48\x86\x56\x82\x51\x83\x6F\x83\x43\x83\x67\x94\xBC\x8A\x70\x82\x54",  // 8652h, 8648h x6, 8656h; ２バイト半角５
    "\x86\x52\x86\x4C\x86\x4C\x86\x4C\x86\x4C\x86\x4C\x86\x4C\x86\x56\x82\x51\x83\x6F\x83\x43\x83\x67\x94\xBC\x8A\x70\x82\x55",  // 8652h, 864Ch x6, 8656h; ２バイト半角６
    "\x86\xAE\x86\xA2\x86\xA2\x86\xB2\x82\x51\x83\x6F\x83\x43\x83\x67\x91\x53\x8A\x70\x82\x50",  // 86AEh, 86A2h x2, 86B2h; ２バイト全角１
    "\x86\xAE\x86\xA6\x86\xA6\x86\xB2\x82\x51\x83\x6F\x83\x43\x83\x67\x91\x53\x8A\x70\x82\x51",  // 86AEh, 86A6h x2, 86B2h; ２バイト全角２
    "\x86\xAE\x86\xAA\x86\xAA\x86\xB2\x82\x51\x83\x6F\x83\x43\x83\x67\x91\x53\x8A\x70\x82\x52",  // 86AEh, 86AAh x2, 86B2h; ２バイト全角３
    "\x86\xB1\x86\xA3\x86\xA3\x86\xB5\x82\x51\x83\x6F\x83\x43\x83\x67\x91\x53\x8A\x70\x82\x53",  // 86B1h, 86A3h x2, 86B5h; ２バイト全角４
    "\x86\xB1\x86\xA7\x86\xA7\x86\xB5\x82\x51\x83\x6F\x83\x43\x83\x67\x91\x53\x8A\x70\x82\x54",  // 86B1h, 86A7h x2, 86B5h; ２バイト全角５
    "\x86\xB1\x86\xAB\x86\xAB\x86\xB5\x82\x51\x83\x6F\x83\x43\x83\x67\x91\x53\x8A\x70\x82\x55",  // 86B1h, 86ABh x2, 86B5h; ２バイト全角６
};

const char* const input_field_jp[] = {
    "\x93\xFC\x97\xCD\x8D\x80\x96\xDA",  // 入力項目
    "\x95\xB6\x8E\x9A\x93\xFC\x97\xCD\x81\x5E\x8F\x6F\x97\xCD\x8D\xB6\x91\xB5\x82\xA6 (\x11)",  // 文字入力／出力左揃え (11h)
    "\x95\xB6\x8E\x9A\x93\xFC\x97\xCD\x81\x5E\x8F\x6F\x97\xCD\x89\x45\x91\xB5\x82\xA6 (\x12)",  // 文字入力／出力右揃え (12h)
    "\x90\x94\x8E\x9A\x93\xFC\x97\xCD\x81\x5E\x8F\x6F\x97\xCD\x8D\xB6\x91\xB5\x82\xA6 (\x13)",  // 数字入力／出力左揃え (13h)
    "\x90\x94\x8E\x9A\x93\xFC\x97\xCD\x81\x5E\x8F\x6F\x97\xCD\x89\x45\x91\xB5\x82\xA6 (\x14)",  // 数字入力／出力右揃え (14h)
};

const char* const line_draw_jp[] = {
    "\x92\xBC\x90\xFC\x95\x60\x89\xE6\x91\xAE\x90\xAB",  // 直線描画属性
    "\x8E\xC0\x90\xFC\x95\x60\x89\xE6",  // 実線描画
    "\x83\x89\x83\x43\x83\x93\x83\x70\x83\x5E\x81\x5B\x83\x93\x95\x60\x89\xE6",  // ラインパターン描画
};

const char* const rect_draw_jp[] = {
    "\x8B\xE9\x8C\x60\x95\x60\x89\xE6\x91\xAE\x90\xAB",  // 矩形描画属性
    "\x8E\xC0\x90\xFC\x95\x60\x89\xE6",  // 実線描画
    "\x83\x89\x83\x43\x83\x93\x83\x70\x83\x5E\x81\x5B\x83\x93\x95\x60\x89\xE6",  // ラインパターン描画
    "\x93\x68\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x95\x60\x89\xE6(\x93\x68\x90\x46\x81\x81\x90\xFC\x90\x46)",  // 塗りつぶし描画(塗色＝線色)
    "\x93\x68\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x95\x60\x89\xE6(\x93\x68\x90\x46\x81\x82\x90\xFC\x90\x46)",  // 塗りつぶし描画(塗色≠線色)
    "\x93\x68\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x95\x60\x89\xE6(\x83\x5E\x83\x43\x83\x8B\x83\x70\x83\x5E\x81\x5B\x83\x93)",  // 塗りつぶし描画(タイルパターン)
};

const char* const circle_draw_jp[] = {
    "\x89\x7E\x81\x45\x91\xC8\x89\x7E\x95\x60\x89\xE6\x91\xAE\x90\xAB",  // 円・楕円描画属性
    "\x8E\xC0\x90\xFC\x95\x60\x89\xE6",  // 実線描画
    "\x93\x68\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x95\x60\x89\xE6(\x93\x68\x90\x46\x81\x81\x90\xFC\x90\x46)",  // 塗りつぶし描画(塗色＝線色)
    "\x93\x68\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x95\x60\x89\xE6(\x93\x68\x90\x46\x81\x82\x90\xFC\x90\x46)",  // 塗りつぶし描画(塗色≠線色)
    "\x93\x68\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x95\x60\x89\xE6(\x83\x5E\x83\x43\x83\x8B\x83\x70\x83\x5E\x81\x5B\x83\x93)",  // 塗りつぶし描画(タイルパターン)
};

const char* const fan_draw_jp[] = {
    "\x90\xEE\x95\x60\x89\xE6\x91\xAE\x90\xAB",  // 扇描画属性
    "\x8E\xC0\x90\xFC\x95\x60\x89\xE6",  // 実線描画
    "\x93\x68\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x95\x60\x89\xE6(\x93\x68\x90\x46\x81\x81\x90\xFC\x90\x46)",  // 塗りつぶし描画(塗色＝線色)
    "\x93\x68\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x95\x60\x89\xE6(\x93\x68\x90\x46\x81\x82\x90\xFC\x90\x46)",  // 塗りつぶし描画(塗色≠線色)
    "\x93\x68\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x95\x60\x89\xE6(\x83\x5E\x83\x43\x83\x8B\x83\x70\x83\x5E\x81\x5B\x83\x93)",  // 塗りつぶし描画(タイルパターン)
};

const char* const string_draw_mode_jp[] = {
    "\x95\x60\x89\xE6\x83\x82\x81\x5B\x83\x68",  // 描画モード
    "\x82\x6F\x82\x72\x82\x64\x82\x73",  // ＰＳＥＴ
    "\x82\x6F\x82\x71\x82\x64\x82\x72\x82\x64\x82\x73",  // ＰＲＥＳＥＴ
    "\x82\x6E\x82\x71",  // ＯＲ
    "\x82\x60\x82\x6D\x82\x63",  // ＡＮＤ
    "\x82\x77\x82\x6E\x82\x71",  // ＸＯＲ
};

const char* const graph_char_en[] = {"GRAPH CHARACTER", "Shift JIS Code", "Graph Char Code"};

const char* const ruled_line_en[] = {
    "KEISEN",
    "1byte Hankaku-Keisen 1", "1byte Hankaku-Keisen 2", "1byte Hankaku-Keisen 3",
    "2byte Hankaku-Keisen 1", "2byte Hankaku-Keisen 2", "2byte Hankaku-Keisen 3",
    "2byte Hankaku-Keisen 4", "2byte Hankaku-Keisen 5", "2byte Hankaku-Keisen 6",
    "2byte Zenkaku-Keisen 1", "2byte Zenkaku-Keisen 2", "2byte Zenkaku-Keisen 3",
    "2byte Zenkaku-Keisen 4", "2byte Zenkaku-Keisen 5", "2byte Zenkaku-Keisen 6",
};

const char* const input_field_en[] = {
    "INPUT FIELD",
    "IN:String/OUT:Left   (\x11)",
    "IN:String/OUT:Right  (\x12)",
    "IN:Number/OUT:Left   (\x13)",
    "IN:Number/OUT:Right  (\x14)",
};

const char* const line_draw_en[] = {"DRAW LINE", "Solid", "Line Pattern"};

const char* const rect_draw_en[] = {
    "DRAW RECTANGLE",          "Solid", "Line Pattern", "Inner Paint(Same Color)",
    "Inner Paint(Different Color)", "Inner Paint(Tile Pattern)",
};

const char* const circle_draw_en[] = {
    "DRAW CIRCLE", "Solid", "Inner Paint(Same Color)", "Inner Paint(Different Color)",
    "Inner Paint(Tile Pattern)",
};

const char* const fan_draw_en[] = {
    "DRAW FAN", "Solid", "Inner Paint(Same Color)", "Inner Paint(Different Color)",
    "Inner Paint(Tile Pattern)",
};

const char* const string_draw_mode_en[] = {"DRAW MODE", "PSET", "PRESET", "OR", "AND", "XOR"};

const OptionListDescriptor graph_char_list = {graph_char_jp, graph_char_en, "SG", 20, 19, 4, kOptRunValue};
const OptionListDescriptor ruled_line_list = {ruled_line_jp, ruled_line_en, "0123456789ABCDE", 26, 26, 17,
                                              kOptRunValue};
const OptionListDescriptor input_field_list = {input_field_jp, input_field_en, "0123", 28, 28, 6, kOptRunValue};
const OptionListDescriptor line_draw_list = {line_draw_jp, line_draw_en, "SL", 22, 16, 4, kOptRunValue};
const OptionListDescriptor rect_draw_list = {rect_draw_jp, rect_draw_en, "SLPDT", 34, 32, 7, kOptRunValue};
const OptionListDescriptor circle_draw_list = {circle_draw_jp, circle_draw_en, "SPDT", 34, 32, 6, kOptRunValue};
const OptionListDescriptor fan_draw_list = {fan_draw_jp, fan_draw_en, "SPDT", 34, 32, 6, kOptRunValue};
const OptionListDescriptor string_draw_mode_list = {string_draw_mode_jp, string_draw_mode_en, "PROAX", 16, 13, 7,
                                                    kOptRunValue};

}  // namespace

int16_t cus_opt_graph_char(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &graph_char_list);
}

int16_t cus_opt_ruled_line(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &ruled_line_list);
}

int16_t cus_opt_input_field(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &input_field_list);
}

int16_t cus_opt_line_draw(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &line_draw_list);
}

int16_t cus_opt_rect_draw(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &rect_draw_list);
}

int16_t cus_opt_circle_draw(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &circle_draw_list);
}

int16_t cus_opt_fan_draw(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &fan_draw_list);
}

int16_t cus_opt_string_draw_mode(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &string_draw_mode_list);
}
