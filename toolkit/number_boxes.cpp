// The number box: a centred pop-up with a title and a bracketed numeric field, the
// customizer's box descriptors and the wrappers that open them.
#include <cstring>

#include "pc98/run_state.h"
#include "platform/mouse.h"
#include "platform/sjis.h"
#include "platform/text_screen.h"
#include "toolkit/numeric_field.h"
#include "toolkit/windows.h"

namespace {

constexpr int16_t kFontEnglish = 6;
constexpr int16_t kAttrBox = 0xE1;
constexpr int16_t kAccept = 13, kCancel = 27;

// One record for every box, refilled each time a box opens.
NumericField box_field = {};
PC98_RUN_STATE(box_field);

struct BoxGeometry {
    int16_t width;    // W, frame included
    int16_t bracket;  // p: the "[" from the box's left edge
};

// The field's brackets centred under the title, odd slack to the right of centre.
BoxGeometry geometry(const char* title, int16_t digits) {
    int16_t tw = int16_t(sj_width(title) + 4);
    int16_t dw = int16_t(digits + 6);
    if (dw > tw) return {dw, 2};
    int16_t slack = int16_t(tw - dw);
    return {tw, int16_t(slack / 2 + slack % 2 + 2)};
}

void draw_brackets(int16_t x, int16_t y, const NumberBoxDescriptor* d) {
    char text[kNfldMaxDigits + 4] = "[";
    int16_t digits = d->digits > kNfldMaxDigits ? kNfldMaxDigits : d->digits;
    std::memset(text + 1, ' ', size_t(digits > 0 ? digits : 0));
    std::strcat(text, d->kind == kNumboxHex ? "h]" : "]");
    tv_put_string_at(x, y, text);
}

void fill_field(int16_t x, int16_t y, int16_t value, const NumberBoxDescriptor* d) {
    box_field = NumericField{};
    box_field.x = x;
    box_field.y = y;
    box_field.hex = d->kind == kNumboxHex ? 1 : 0;
    box_field.value = value;
    box_field.digits = d->digits;
    box_field.is_unsigned = d->kind == kNumboxUnsigned ? 1 : 0;
    box_field.min = d->min;
    box_field.max = d->max;
    box_field.attr_edit = kAttrBox;
    box_field.attr_armed = kAttrBox;
    box_field.ok_x = -1;
    box_field.ok_y = 0;
}

int16_t run_box(int16_t* value, const char* title, const NumberBoxDescriptor* d) {
    BoxGeometry g = geometry(title, d->digits);
    int16_t bx = int16_t((tv_columns() - g.width) / 2);
    int16_t by = int16_t((tv_rows() - 4) / 2);
    win_window(bx, by, int16_t(bx + g.width - 1), int16_t(by + 2), title, 0, 1);
    tv_set_attr(kAttrBox);
    draw_brackets(int16_t(bx + g.bracket), int16_t(by + 1), d);
    fill_field(int16_t(bx + g.bracket + 1), int16_t(by + 1), *value, d);
    ms_show(1);
    int16_t result;
    do {
        result = nfld_edit(&box_field);
    } while (result != kAccept && result != kCancel);
    if (result == kAccept) *value = box_field.value;
    return result;
}

}  // namespace

int16_t numbox_run(int16_t* value, const char** label, const NumberBoxDescriptor* descriptor) {
    int16_t lang = tv_font() == kFontEnglish ? 1 : 0;
    const char* title = lang == 1 ? descriptor->title_en : descriptor->title_jp;
    int16_t result = value == nullptr ? lang : run_box(value, title, descriptor);
    if (label != nullptr) *label = title;
    return result;
}

// テキスト変更カラー
const NumberBoxDescriptor numbox_desc_text_change_colour = {
    kNumboxHex, 2, 0, 0,
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x95\xCF\x8D\x58\x83\x4A\x83\x89\x81\x5B",
    "TEXT CHANGE COLOR"};
// Ｘ方向半径
const NumberBoxDescriptor numbox_desc_radius_x = {
    kNumboxUnsigned, 3, 0, 639, "\x82\x77\x95\xFB\x8C\xFC\x94\xBC\x8C\x61", "X-RADIUS"};
// Ｙ方向半径
const NumberBoxDescriptor numbox_desc_radius_y = {
    kNumboxUnsigned, 3, 0, 399, "\x82\x78\x95\xFB\x8C\xFC\x94\xBC\x8C\x61", "Y-RADIUS"};
// テキスト桁位置原点
const NumberBoxDescriptor numbox_desc_text_column = {
    kNumboxUnsigned, 2, 0, 79,
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x8C\x85\x88\xCA\x92\x75\x8C\xB4\x93\x5F",
    "T-COLUMN ORIGIN"};
// テキスト行位置原点
const NumberBoxDescriptor numbox_desc_text_row = {
    kNumboxUnsigned, 2, 0, 24,
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x8D\x73\x88\xCA\x92\x75\x8C\xB4\x93\x5F",
    "T-LINE ORIGIN"};
// グラフィックＸ座標原点
const NumberBoxDescriptor numbox_desc_graphic_x = {
    kNumboxUnsigned, 3, 0, 639,
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x82\x77\x8D\xC0\x95\x57\x8C\xB4\x93\x5F",
    "X-POS ORIGIN"};
// グラフィックＹ座標原点
const NumberBoxDescriptor numbox_desc_graphic_y = {
    kNumboxUnsigned, 3, 0, 399,
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x82\x78\x8D\xC0\x95\x57\x8C\xB4\x93\x5F",
    "Y-POS ORIGIN"};
NumberBoxDescriptor numbox_desc_group_number = {kNumboxUnsigned, 5, 0, 65535, nullptr, nullptr};
PC98_RUN_STATE(numbox_desc_group_number);

namespace {

// The group-number titles: [pair][0] Japanese, [pair][1] English.
const char* const kGroupTitles[2][2] = {
    // テキストグループ番号
    {"\x83\x65\x83\x4C\x83\x58\x83\x67\x83\x4F\x83\x8B\x81\x5B\x83\x76\x94\xD4\x8D\x86",
     "TEXT GROUP NO."},
    // グラフィックグループ番号
    {"\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x83\x4F\x83\x8B\x81\x5B\x83\x76\x94\xD4"
     "\x8D\x86",
     "GRAPHIC GROUP NO."},
};

const char* discarded_title = nullptr;
PC98_RUN_STATE(discarded_title);

}  // namespace

int16_t numbox_radius_x(int16_t* value) {
    return numbox_run(value, &discarded_title, &numbox_desc_radius_x);
}

int16_t numbox_radius_y(int16_t* value) {
    return numbox_run(value, &discarded_title, &numbox_desc_radius_y);
}

int16_t numbox_text_column(int16_t* value, const char** label) {
    return numbox_run(value, label, &numbox_desc_text_column);
}

int16_t numbox_text_row(int16_t* value, const char** label) {
    return numbox_run(value, label, &numbox_desc_text_row);
}

int16_t numbox_graphic_x(int16_t* value, const char** label) {
    return numbox_run(value, label, &numbox_desc_graphic_x);
}

int16_t numbox_graphic_y(int16_t* value, const char** label) {
    return numbox_run(value, label, &numbox_desc_graphic_y);
}

int16_t numbox_group_number(int16_t pair, uint16_t* value) {
    const char* const* titles = kGroupTitles[pair == 1 ? 1 : 0];
    numbox_desc_group_number.title_jp = titles[0];
    numbox_desc_group_number.title_en = titles[1];
    // int16_t and uint16_t may alias each other: the box edits the caller's number in place.
    return numbox_run(reinterpret_cast<int16_t*>(value), &discarded_title,
                      &numbox_desc_group_number);
}
