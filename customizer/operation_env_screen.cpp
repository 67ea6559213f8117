// The operation environment screen: the dialog engine runs over seven items, three option
// lists and four number boxes, on a static work copy of the block; the stored values are
// list indices and plain numbers, so nothing is converted.
#include "customizer/operation_env_screen.h"

#include <cstring>

#include "platform/text_screen.h"
#include "toolkit/numeric_field.h"
#include "toolkit/option_list.h"
#include "toolkit/windows.h"

namespace {

constexpr int16_t kAccepted = 13;
constexpr int16_t kAttrItem = 0xE1;
constexpr int16_t kAttrBar = 0xC5;
constexpr int16_t kAttrSeparator = 0xF1;  // the vertical line between hot keys and labels
constexpr int16_t kBarLeft = 3, kBarRight = 24;
constexpr int16_t kValueColumn = 40;

const char kTitle[] = "\x91\x80\x8D\xEC\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8";  // 操作環境設定
const char kHotKeys[] = "MFBCLXY";
const int16_t kItemRows[kOperationEnvItems] = {2, 5, 8, 11, 14, 17, 20};

OperationEnvironment work = {};

int16_t work_word(int16_t k) {
    int16_t v = 0;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&work) + 2 * k, sizeof v);
    return v;
}

void set_work_word(int16_t k, int16_t v) {
    std::memcpy(reinterpret_cast<uint8_t*>(&work) + 2 * k, &v, sizeof v);
}

void draw_item(int16_t item) {
    const OperationEnvEditor& editor = cus_operation_env_pickers[item];
    int16_t row = kItemRows[item];
    int16_t value = work_word(item);
    const char* text = nullptr;
    tv_printf_at(1, row, "%c ", kHotKeys[item]);
    if (editor.list) {
        editor.list(kOptTitleOnly, kOptTitleOnly, &value, &text);
        tv_put_string(text);
        editor.list(kOptNameOnly, kOptNameOnly, &value, &text);
        tv_put_string_at(kValueColumn, row, text);
    } else {
        editor.box(nullptr, &text);
        tv_put_string(text);
        tv_printf_at(kValueColumn, row, "[%3d]", value);
    }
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
    std::memcpy(&work, block, sizeof work);
    int16_t result = dialog_run(&cus_operation_env_dialog);
    if (result == kAccepted) std::memcpy(block, &work, sizeof work);
    return result;
}

void cus_draw_operation_env() {
    win_screen(kTitle, 1, 0);
    tv_set_attr(kAttrItem);
    for (int16_t item = 0; item < kOperationEnvItems; ++item) draw_item(item);
    tv_fill_attr(2, 1, 2, 22, kAttrSeparator);
}

int16_t cus_operation_env_item(int16_t item) {
    if (item < 0 || item >= kOperationEnvItems) return 0;
    const OperationEnvEditor& editor = cus_operation_env_pickers[item];
    int16_t value = work_word(item);
    const char* text = nullptr;
    if (editor.list)
        editor.list(kOptCentred, kOptCentred, &value, &text);
    else
        editor.box(&value, &text);
    set_work_word(item, value);
    cus_draw_operation_env();
    tv_fill_attr(kBarLeft, kItemRows[item], kBarRight, kItemRows[item], kAttrBar);
    return 0;
}
