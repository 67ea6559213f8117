// The screen environment screen: the dialog engine runs over fifteen items, each an
// option list, on a static work copy of the block that holds list indices while the
// screen runs; the values are converted on the way in and, when accepted, on the way out.
#include "customizer/screen_env_screen.h"

#include <cstring>

#include "customizer/attr_display.h"
#include "customizer/env_screen_frame.h"
#include "pc98/run_state.h"
#include "platform/text_screen.h"
#include "toolkit/option_list.h"

namespace {

constexpr int16_t kAttrItem = 0xE1;
constexpr int16_t kBarRight = 24;
constexpr int16_t kRuleRow = 12;           // between the screen items and the grid items
constexpr int16_t kGridColourWord = 13;

const char kTitle[] = "\x89\xE6\x96\xCA\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8";  // 画面環境設定
const char kHotKeys[] = "WLTFBRCHGPXYKIM";
const int16_t kItemRows[kScreenEnvItems] = {2, 3, 4, 5, 6, 8, 9, 10, 14, 15, 16, 17, 18, 19, 21};

// The fields whose values are not indices and have two of them: the value of index 0
// and the value of any other index. On entry the first value gives 0, anything else 1.
struct TwoValueField {
    int16_t word;
    int16_t first;
    int16_t other;
};
const TwoValueField kTwoValueFields[] = {
    {0, 80, 40},  // text columns
    {1, 25, 20},  // text lines
    {2, 7, 6},    // the font value
    {3, 1, 0},    // function-key row shown
    {5, 3, 0},    // 400 or 200 lines
    {7, 0, 1},    // brightness at 200 lines
};

ScreenEnvironment work = {};
PC98_RUN_STATE(work);

int16_t work_word(int16_t k) { return env_word(&work, k); }
void set_work_word(int16_t k, int16_t v) { env_set_word(&work, k, v); }

// The grid's plane 1, 2 or 4 as the index 0, 1 or 2.
int16_t grid_colour_index(int16_t plane) { return plane == 1 ? 0 : int16_t(plane / 2); }
int16_t grid_colour_plane(int16_t index) { return index == 0 ? 1 : int16_t(index * 2); }

void values_to_indices() {
    for (const TwoValueField& f : kTwoValueFields)
        set_work_word(f.word, work_word(f.word) == f.first ? 0 : 1);
    set_work_word(kGridColourWord, grid_colour_index(work_word(kGridColourWord)));
}

void indices_to_values() {
    for (const TwoValueField& f : kTwoValueFields)
        set_work_word(f.word, work_word(f.word) == 0 ? f.first : f.other);
    set_work_word(kGridColourWord, grid_colour_plane(work_word(kGridColourWord)));
}

void draw_item(int16_t item) {
    env_draw_list_item(kItemRows[item], kHotKeys[item], cus_screen_env_pickers[item],
                       work_word(item));
}

}  // namespace

const CusOptionList cus_screen_env_pickers[kScreenEnvItems] = {
    cus_opt_text_width,     cus_opt_text_lines,     cus_opt_text_font,      cus_opt_fkey_line,
    cus_opt_border_colour,  cus_opt_resolution,     opt_colour_mode,        cus_opt_brightness_200,
    cus_opt_grid_display,   cus_opt_grid_position,  cus_opt_grid_x_spacing, cus_opt_grid_y_spacing,
    cus_opt_grid_kind,      cus_opt_grid_colour,    cus_opt_display_mask,
};

const DialogDescriptor cus_screen_env_dialog = {
    cus_draw_screen_env, cus_screen_env_item, kHotKeys, kBarRight, kItemRows, kScreenEnvItems,
};

int16_t cus_edit_screen_env(ScreenEnvironment* block) {
    std::memcpy(&work, block, sizeof work);
    values_to_indices();
    int16_t result = dialog_run(&cus_screen_env_dialog);
    if (result == kEnvAccepted) {
        indices_to_values();
        std::memcpy(block, &work, sizeof work);
    }
    return result;
}

void cus_draw_screen_env() {
    env_begin_screen(kTitle);
    for (int16_t item = 0; item < kScreenEnvItems; ++item) draw_item(item);
    env_end_screen();
    cus_draw_rule(1, kRuleRow);
    tv_set_attr(kAttrItem);
}

int16_t cus_screen_env_item(int16_t item) {
    if (item < 0 || item >= kScreenEnvItems) return 0;
    int16_t value = work_word(item);
    const char* text = nullptr;
    cus_screen_env_pickers[item](kOptCentred, kOptCentred, &value, &text);
    set_work_word(item, value);
    env_redraw_with_bar(cus_draw_screen_env, kItemRows[item], kBarRight);
    return 0;
}
