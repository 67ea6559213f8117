// The environment screens' shared frame and item rows; see env_screen_frame.h.
#include "customizer/env_screen_frame.h"

#include "platform/text_screen.h"
#include "toolkit/option_list.h"
#include "toolkit/windows.h"

namespace {

constexpr int16_t kAttrItem = 0xE1;
constexpr int16_t kAttrBar = 0xC5;
constexpr int16_t kAttrSeparator = 0xF1;  // the vertical line between hot keys and labels
constexpr int16_t kBarLeft = 3;

}  // namespace

int16_t env_word(const void* block, int16_t k) {
    int16_t v = 0;
    std::memcpy(&v, static_cast<const uint8_t*>(block) + 2 * k, sizeof v);
    return v;
}

void env_set_word(void* block, int16_t k, int16_t v) {
    std::memcpy(static_cast<uint8_t*>(block) + 2 * k, &v, sizeof v);
}

void env_begin_screen(const char* title) {
    win_screen(title, 1, 0);
    tv_set_attr(kAttrItem);
}

void env_end_screen() {
    tv_fill_attr(2, 1, 2, 22, kAttrSeparator);
}

void env_draw_label(int16_t row, char hot_key, const char* label) {
    tv_printf_at(1, row, "%c ", hot_key);
    tv_put_string(label);
}

void env_draw_list_item(int16_t row, char hot_key, CusOptionList list, int16_t value) {
    const char* text = nullptr;
    list(kOptTitleOnly, kOptTitleOnly, &value, &text);
    env_draw_label(row, hot_key, text);
    list(kOptNameOnly, kOptNameOnly, &value, &text);
    tv_put_string_at(kEnvValueColumn, row, text);
}

void env_redraw_with_bar(void (*draw)(), int16_t row, int16_t bar_right) {
    draw();
    tv_fill_attr(kBarLeft, row, bar_right, row, kAttrBar);
}
