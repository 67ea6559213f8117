// What the three environment screens share: the words of a packed work copy, the frame
// drawn around the items, an item's row (hot key, label, value) and the bar on the item
// just edited, and running the dialog on a copy that reaches the block only on RETURN.
#pragma once

#include <cstdint>
#include <cstring>

#include "customizer/env_option_list.h"
#include "toolkit/dialog.h"

inline constexpr int16_t kEnvAccepted = 13;

// Word k of a packed record, reached by bytes.
int16_t env_word(const void* block, int16_t k);
void env_set_word(void* block, int16_t k, int16_t v);

// The screen's window under title with the items' attribute set; then the vertical line
// between hot keys and labels, drawn after the items.
void env_begin_screen(const char* title);
void env_end_screen();

// "K label" from column 1 of row, leaving the cursor after the label.
void env_draw_label(int16_t row, char hot_key, const char* label);
// An item edited by list: its hot key and the list's title, and at the value column the
// name of item value.
void env_draw_list_item(int16_t row, char hot_key, CusOptionList list, int16_t value);
// The value column's first position.
inline constexpr int16_t kEnvValueColumn = 40;

// Redraws the screen and puts the bar on row, from column 3 to bar_right.
void env_redraw_with_bar(void (*draw)(), int16_t row, int16_t bar_right);

// Copies block into work, runs dialog, and on 13 copies work back. Returns 13 or 27.
template <class Block>
int16_t env_edit_copy(Block& work, Block* block, const DialogDescriptor& dialog) {
    std::memcpy(&work, block, sizeof work);
    int16_t result = dialog_run(&dialog);
    if (result == kEnvAccepted) std::memcpy(block, &work, sizeof work);
    return result;
}
