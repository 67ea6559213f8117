// The display pieces of the attribute screens. Every text goes through the text layer in
// the current attribute, except the rule, which is always green.
#include "customizer/attr_display.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "pc98/cpu.h"
#include "pc98/machine.h"
#include "platform/graphics.h"
#include "pc98/static_block.h"
#include "platform/sjis.h"
#include "platform/text_screen.h"

namespace {

constexpr int16_t kAttrRule = 0x81;  // green
constexpr int kRuleChars = 39;       // double-width characters: 78 columns
constexpr int16_t kTileBytes = 32;

const char* const kColourLabels[] = {
    "\x93\x5F\x90\x46",  // 点色
    "\x90\xFC\x90\x46",  // 線色
    "\x93\x68\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x90\x46",  // 塗りつぶし色
    "\x8B\xAB\x8A\x45\x90\x46",  // 境界色
    "\x95\xB6\x8E\x9A\x90\x46",  // 文字色
    "\x83\x6F\x83\x62\x83\x4E\x83\x4A\x83\x89\x81\x5B",  // バックカラー
};
constexpr int16_t kColourLabelCount = 6;

// Indexed by the colour field of AttrFields.
const char* const kColourNames[] = {
    "\x8D\x95",  // 黒
    "\x90\xC2",  // 青
    "\x90\xD4",  // 赤
    "\x8E\x87",  // 紫
    "\x97\xCE",  // 緑
    "\x90\x85",  // 水
    "\x89\xA9",  // 黄
    "\x94\x92",  // 白
};

const char* const kFlagMarks[] = {"X", "O"};

// 文字色:   ｼｰｸﾚｯﾄ:  点滅:  反転:  下線:  縦線:
const char kAttrHeader[] =
    "\x95\xB6\x8E\x9A\x90\x46:   \xBC\xB0\xB8\xDA\xAF\xC4:  \x93\x5F\x96\xC5:  \x94\xBD\x93\x5D:"
    "  \x89\xBA\x90\xFC:  \x8F\x63\x90\xFC:";
constexpr int16_t kColourNameOffset = 7;
// Right after the colons of secret, blink, reverse, underline and vertical line.
constexpr int16_t kFlagOffsets[] = {17, 24, 31, 38, 45};

const std::string& rule_text() {
    static const std::string text = [] {
        std::string s;
        for (int i = 0; i < kRuleChars; ++i) s += "\x86\xAB";  // 86ABh, a ruled line
        return s;
    }();
    return text;
}

}  // namespace

void cus_draw_rule(int16_t col, int16_t row) {
    tv_set_attr(kAttrRule);
    tv_put_string_at(col, row, rule_text().c_str());
}

void cus_show_text_attr(int16_t col, int16_t row, int16_t attr) {
    AttrFields fields{};
    tv_decode_attr(attr, &fields);
    tv_put_string_at(col, row, kAttrHeader);
    tv_put_string_at(int16_t(col + kColourNameOffset), row, kColourNames[fields.colour & 7]);
    const int16_t flags[] = {fields.secret, fields.blink, fields.reverse, fields.underline,
                             fields.vertical_line};
    for (int i = 0; i < 5; ++i)
        tv_put_string_at(int16_t(col + kFlagOffsets[i]), row, kFlagMarks[flags[i] ? 1 : 0]);
}

void cus_show_colour_value(int16_t label, int16_t value) {
    const char* text = label >= 0 && label < kColourLabelCount ? kColourLabels[label] : "";
    tv_printf("%s:%d  ", text, value);
}

void cus_show_value_name(int16_t col, int16_t row, const char* label, const char* name) {
    tv_printf_at(col, row, "%s:%s  ", label, name);
}

namespace {
constexpr pc98::StaticBlock<uint8_t[kTileBytes]> kTileBlock{"cus_attr_tile"};
}  // namespace

const uint8_t* cus_machine_tile(const uint8_t* tile) {
    uint8_t* copy = kTileBlock.bytes();
    std::memcpy(copy, tile, kTileBytes);
    return copy;
}

int16_t cus_tile_length(int16_t length) {
    // Sixteen colours take four plane bytes a row: a shorter tile is drawn with four.
    const int16_t least = gr_colour_mode() == 2 ? 4 : 0;
    return std::clamp<int16_t>(length, least, kTileBytes);
}
