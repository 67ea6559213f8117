// The operation environment screen: a settings dialog on a work copy of the operation
// block (what the main program's message bar shows, its mouse cursor form, its buzzer and
// the origins of its text and graphic coordinates), and the three option lists it opens.
// The four origins are edited in the toolkit's number boxes.
#pragma once

#include <cstdint>

#include "customizer/env_option_list.h"
#include "customizer/settings_image.h"
#include "toolkit/dialog.h"

// The lists, each of the CusOptionList form.
int16_t cus_opt_message_bar_content(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_mouse_cursor(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_buzzer(int16_t x, int16_t y, int16_t* value, const char** out);

inline constexpr int kOperationEnvItems = 7;

// A number box: with a value it edits it (13 or 27); with a null value it only puts its
// title into *out.
using CusNumberBox = int16_t (*)(int16_t* value, const char** out);

// The editor of one item: a list (items 0-2) or a number box (items 3-6), the other null.
struct OperationEnvEditor {
    CusOptionList list;
    CusNumberBox box;
};

// Entry k edits word k of the work copy.
extern const OperationEnvEditor cus_operation_env_pickers[kOperationEnvItems];
extern const DialogDescriptor cus_operation_env_dialog;

// Edits a copy of block; on 13 the copy is written back. Returns 13 or 27.
int16_t cus_edit_operation_env(OperationEnvironment* block);
// Draws the whole screen from the work copy.
void cus_draw_operation_env();
// Opens item's list or number box on the work copy, redraws and paints the item's bar.
int16_t cus_operation_env_item(int16_t item);
