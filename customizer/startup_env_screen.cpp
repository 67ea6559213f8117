// The start-up environment screen: the dialog engine runs over eleven items on a static
// work copy of the block, so a cancelled screen leaves the settings as they were.
#include "customizer/startup_env_screen.h"

#include "customizer/env_screen_frame.h"
#include "customizer/settings_file.h"
#include "pc98/run_state.h"
#include "platform/text_screen.h"
#include "toolkit/numeric_field.h"
#include "toolkit/option_list.h"

namespace {

constexpr int16_t kBarRight = 32;
constexpr int16_t kListItems = 7;        // items 0-6 open lists, 7-10 group-number boxes
constexpr int16_t kDataEditItem = 2;
constexpr int16_t kMessageBarItem = 6;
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
PC98_RUN_STATE(work);
// The user chose a message-bar row in its list during this screen.
bool bar_row_chosen = false;
PC98_RUN_STATE(bar_row_chosen);

// The edit-function list as it is drawn: shown, never run.
int16_t show_data_edit(int16_t x, int16_t y, int16_t* value, const char** out) {
    return cus_opt_data_edit(x, y, value, out, 0);
}

// The list of item (0-6) as the screen draws it.
CusOptionList shown_list(int16_t item) {
    return item == kDataEditItem ? show_data_edit : cus_startup_env_pickers[item];
}

// Item k edits word k of the block.
void draw_item(int16_t item) {
    int16_t row = kItemRows[item];
    int16_t value = env_word(&work, item);
    if (item < kListItems) {
        env_draw_list_item(row, kHotKeys[item], shown_list(item), value);
        return;
    }
    env_draw_label(row, kHotKeys[item], kGroupLabels[item - kListItems]);
    tv_printf_at(kEnvValueColumn, row, "[%5u]", unsigned(uint16_t(value)));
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
    bar_row_chosen = false;
    const int16_t result = env_edit_copy(work, block, cus_startup_env_dialog);
    if (result == kEnvAccepted && bar_row_chosen) cus_message_bar_line_chosen();
    return result;
}

void cus_draw_startup_env() {
    env_begin_screen(kTitle);
    for (int16_t item = 0; item < kStartupEnvItems; ++item) draw_item(item);
    env_end_screen();
}

int16_t cus_startup_env_item(int16_t item) {
    if (item < 0 || item >= kStartupEnvItems) return 0;
    int16_t value = env_word(&work, item);
    if (item < kListItems) {
        const char* text = nullptr;
        int16_t answer = 0;
        if (item == kDataEditItem)
            cus_opt_data_edit(kOptCentred, kOptCentred, &value, &text, 1);
        else
            answer = cus_startup_env_pickers[item](kOptCentred, kOptCentred, &value, &text);
        if (item == kMessageBarItem && answer == kEnvAccepted) bar_row_chosen = true;
    } else {
        uint16_t number = uint16_t(value);
        numbox_group_number(item >= kFirstGraphicGroup ? 1 : 0, &number);
        value = int16_t(number);
    }
    env_set_word(&work, item, value);
    env_redraw_with_bar(cus_draw_startup_env, kItemRows[item], kBarRight);
    return 0;
}
