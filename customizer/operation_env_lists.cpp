// The three option lists of the operation environment screen; the stored value is the
// item's index.
#include "customizer/operation_env_screen.h"

#include "toolkit/option_list.h"

namespace {

const char* const message_bar_content_jp[] = {
    "\x83\x81\x83\x62\x83\x5A\x81\x5B\x83\x57\x83\x6F\x81\x5B\x93\xE0\x97\x65",  // メッセージバー内容
    "\x83\x6F\x81\x5B\x83\x57\x83\x87\x83\x93",  // バージョン
    "\x90\xDD\x92\xE8\x81\x5E\x95\xD2\x8F\x57\x83\x82\x81\x5B\x83\x68",  // 設定／編集モード
    "\x83\x66\x81\x5B\x83\x5E\x83\x74\x83\x40\x83\x43\x83\x8B\x96\xBC",  // データファイル名
};

const char* const message_bar_content_en[] = {
    "MESSAGE BAR",
    "Version",
    "Set/Edit Mode",
    "Data File Name",
};

const char* const mouse_cursor_jp[] = {
    "\x83\x7D\x83\x45\x83\x58\x83\x4A\x81\x5B\x83\x5C\x83\x8B\x8C\x60\x8F\xF3",  // マウスカーソル形状
    "\x96\xEE\x88\xF3",  // 矢印
    "\x8F\x5C\x8E\x9A",  // 十字
};

const char* const mouse_cursor_en[] = {"MOUSE CURSOR FORM", "Arrow", "Cross"};

const char* const buzzer_jp[] = {
    "\x83\x75\x83\x55\x81\x5B\x89\xB9",  // ブザー音
    "\x96\xC2\x82\xE7\x82\xB3\x82\xC8\x82\xA2",  // 鳴らさない
    "\x96\xC2\x82\xE7\x82\xB7",  // 鳴らす
};

const char* const buzzer_en[] = {"BUZZER SOUND", "OFF", "ON"};

const OptionListDescriptor message_bar_content_list = {message_bar_content_jp, message_bar_content_en, "VAF", 22, 20, 5, kOptRunValue};
const OptionListDescriptor mouse_cursor_list = {mouse_cursor_jp, mouse_cursor_en, "AC", 22, 21, 4, kOptRunValue};
const OptionListDescriptor buzzer_list = {buzzer_jp, buzzer_en, "NF", 14, 16, 4, kOptRunValue};

}  // namespace

int16_t cus_opt_message_bar_content(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &message_bar_content_list);
}

int16_t cus_opt_mouse_cursor(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &mouse_cursor_list);
}

int16_t cus_opt_buzzer(int16_t x, int16_t y, int16_t* value, const char** out) {
    return opt_choose(x, y, value, out, &buzzer_list);
}
