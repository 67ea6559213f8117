// The start-up environment screen: the dialog engine runs over eleven items on a static
// work copy of the block, so a cancelled screen leaves the settings as they were.
#include "customizer/startup_env_screen.h"

#include <cstring>

#include "platform/text_screen.h"
#include "toolkit/option_list.h"
#include "toolkit/numeric_field.h"
#include "toolkit/windows.h"

namespace {

constexpr int16_t kAccepted = 13;
constexpr int16_t kAttrItem = 0xE1;
constexpr int16_t kAttrBar = 0xC5;
constexpr int16_t kAttrSeparator = 0xF1;  // the vertical line between hot keys and labels
constexpr int16_t kBarLeft = 3, kBarRight = 32;
constexpr int16_t kValueColumn = 40;
constexpr int16_t kListItems = 7;        // items 0-6 open lists, 7-10 group-number boxes
constexpr int16_t kDataEditItem = 2;
constexpr int16_t kFirstGraphicGroup = 9;  // items 9 and 10 use the graphic titles

const char kTitle[] = "\x8B\x4E\x93\xAE\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8";  // 起動環境設定
const char kHotKeys[] = "WSEHCIM1234";
const int16_t kItemRows[kStartupEnvItems] = {1, 3, 5, 7, 9, 11, 13, 16, 18, 20, 22};
const char* const kGroupLabels[kStartupEnvItems - kListItems] = {
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x90\xDD\x92\xE8\x83\x4F\x83\x8B\x81\x5B\x83\x76\x94\xD4\x8D\x86",  // テキスト設定グループ番号
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x83\x4F\x83\x8B\x81\x5B\x83\x76\x94\xD4\x8D\x86\x95\xCF\x8D\x58\x92\x6C",  // テキストグループ番号変更値
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x90\xDD\x92\xE8\x83\x4F\x83\x8B\x81\x5B\x83\x76\x94\xD4\x8D\x86",  // グラフィック設定グループ番号
    "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x83\x4F\x83\x8B\x81\x5B\x83\x76\x94\xD4\x8D\x86\x95\xCF\x8D\x58\x92\x6C",  // グラフィックグループ番号変更値
};

StartupEnvironment work = {};

// Item k edits word k of the block; the packed record is reached by bytes.
int16_t work_word(int16_t k) {
    int16_t v = 0;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&work) + 2 * k, sizeof v);
    return v;
}

void set_work_word(int16_t k, int16_t v) {
    std::memcpy(reinterpret_cast<uint8_t*>(&work) + 2 * k, &v, sizeof v);
}

// The list of item (0-6) in one of its forms; the edit-function list only shows itself
// unless choose is 1.
int16_t run_list(int16_t item, int16_t pos, int16_t* value, const char** out, int16_t choose) {
    if (item == kDataEditItem) return cus_opt_data_edit(pos, pos, value, out, choose);
    return cus_startup_env_pickers[item](pos, pos, value, out);
}

void draw_item(int16_t item) {
    int16_t row = kItemRows[item];
    tv_printf_at(1, row, "%c ", kHotKeys[item]);
    if (item < kListItems) {
        int16_t value = work_word(item);
        const char* text = nullptr;
        run_list(item, kOptTitleOnly, &value, &text, 0);
        tv_put_string(text);
        run_list(item, kOptNameOnly, &value, &text, 0);
        tv_put_string_at(kValueColumn, row, text);
    } else {
        tv_put_string(kGroupLabels[item - kListItems]);
        tv_printf_at(kValueColumn, row, "[%5u]", unsigned(uint16_t(work_word(item))));
    }
}

}  // namespace

const CusOptionList cus_startup_env_pickers[kListItems] = {
    cus_opt_start_mode,     cus_opt_data_set,    nullptr,
    cus_opt_text_change,    cus_opt_graphic_change, cus_opt_insert_mode,
    cus_opt_message_bar_line,
};

const DialogDescriptor cus_startup_env_dialog = {
    cus_draw_startup_env, cus_startup_env_item, kHotKeys, kBarRight, kItemRows, kStartupEnvItems,
};

int16_t cus_edit_startup_env(StartupEnvironment* block) {
    std::memcpy(&work, block, sizeof work);
    int16_t result = dialog_run(&cus_startup_env_dialog);
    if (result == kAccepted) std::memcpy(block, &work, sizeof work);
    return result;
}

void cus_draw_startup_env() {
    win_screen(kTitle, 1, 0);
    tv_set_attr(kAttrItem);
    for (int16_t item = 0; item < kStartupEnvItems; ++item) draw_item(item);
    tv_fill_attr(2, 1, 2, 22, kAttrSeparator);
}

int16_t cus_startup_env_item(int16_t item) {
    if (item < 0 || item >= kStartupEnvItems) return 0;
    int16_t value = work_word(item);
    if (item < kListItems) {
        const char* text = nullptr;
        run_list(item, kOptCentred, &value, &text, 1);
    } else {
        uint16_t number = uint16_t(value);
        numbox_group_number(item >= kFirstGraphicGroup ? 1 : 0, &number);
        value = int16_t(number);
    }
    set_work_word(item, value);
    cus_draw_startup_env();
    tv_fill_attr(kBarLeft, kItemRows[item], kBarRight, kItemRows[item], kAttrBar);
    return 0;
}
