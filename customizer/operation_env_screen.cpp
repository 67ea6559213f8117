// The operation environment screen: the dialog engine runs over seven items, three option
// lists and four number boxes, on a static work copy of the block; the stored values are
// list indices and plain numbers, so nothing is converted.
#include "customizer/operation_env_screen.h"

#include "customizer/env_screen_frame.h"
#include "pc98/run_state.h"
#include "platform/text_screen.h"
#include "toolkit/numeric_field.h"
#include "toolkit/option_list.h"

namespace {

constexpr int16_t kBarRight = 24;

const char kTitle[] = "\x91\x80\x8D\xEC\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8";  // 操作環境設定
const char kHotKeys[] = "MFBCLXY";
const int16_t kItemRows[kOperationEnvItems] = {2, 5, 8, 11, 14, 17, 20};

OperationEnvironment work = {};
PC98_RUN_STATE(work);

void draw_item(int16_t item) {
    const OperationEnvEditor& editor = cus_operation_env_pickers[item];
    int16_t row = kItemRows[item];
    int16_t value = env_word(&work, item);
    if (editor.list) {
        env_draw_list_item(row, kHotKeys[item], editor.list, value);
        return;
    }
    const char* text = nullptr;
    editor.box(nullptr, &text);
    env_draw_label(row, kHotKeys[item], text);
    tv_printf_at(kEnvValueColumn, row, "[%3d]", value);
}

}  // namespace

const OperationEnvEditor cus_operation_env_pickers[kOperationEnvItems] = {
    {cus_opt_message_bar_content, nullptr},
    {cus_opt_mouse_cursor, nullptr},
    {cus_opt_buzzer, nullptr},
    {nullptr, numbox_text_column},
    {nullptr, numbox_text_row},
    {nullptr, numbox_graphic_x},
    {nullptr, numbox_graphic_y},
};

const DialogDescriptor cus_operation_env_dialog = {
    cus_draw_operation_env, cus_operation_env_item, kHotKeys, kBarRight, kItemRows,
    kOperationEnvItems,
};

int16_t cus_edit_operation_env(OperationEnvironment* block) {
    return env_edit_copy(work, block, cus_operation_env_dialog);
}

void cus_draw_operation_env() {
    env_begin_screen(kTitle);
    for (int16_t item = 0; item < kOperationEnvItems; ++item) draw_item(item);
    env_end_screen();
}

int16_t cus_operation_env_item(int16_t item) {
    if (item < 0 || item >= kOperationEnvItems) return 0;
    const OperationEnvEditor& editor = cus_operation_env_pickers[item];
    int16_t value = env_word(&work, item);
    const char* text = nullptr;
    if (editor.list)
        editor.list(kOptCentred, kOptCentred, &value, &text);
    else
        editor.box(&value, &text);
    env_set_word(&work, item, value);
    env_redraw_with_bar(cus_draw_operation_env, kItemRows[item], kBarRight);
    return 0;
}
