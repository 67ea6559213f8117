// The start-up environment screen: a settings dialog on a work copy of the start-up block
// (the window the main program opens first, the preselected data kind, edit function and
// change items, the text insert mode, the message-bar position and four group numbers),
// and the seven option lists it opens. The data-kind list also names the rows of the
// data-setting attribute screen.
#pragma once

#include <cstdint>

#include "customizer/env_option_list.h"
#include "customizer/settings_image.h"
#include "toolkit/dialog.h"

// The lists, each of the CusOptionList form.

int16_t cus_opt_start_mode(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_data_set(int16_t x, int16_t y, int16_t* value, const char** out);
// choose 1 runs the list with the bar on the current value; any other value only shows it.
int16_t cus_opt_data_edit(int16_t x, int16_t y, int16_t* value, const char** out, int16_t choose);
int16_t cus_opt_text_change(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_graphic_change(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_insert_mode(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_message_bar_line(int16_t x, int16_t y, int16_t* value, const char** out);

inline constexpr int kStartupEnvItems = 11;

// The lists of items 0-6; slot 2 is empty (the edit-function list takes a fifth argument).
extern const CusOptionList cus_startup_env_pickers[7];
extern const DialogDescriptor cus_startup_env_dialog;

// Edits a copy of block; on 13 the copy is written back, and a message-bar row chosen in
// its list makes the field an index again (cus_message_bar_line_chosen). Returns 13 or 27.
int16_t cus_edit_startup_env(StartupEnvironment* block);
// Draws the whole screen from the work copy.
void cus_draw_startup_env();
// Opens item's list or number box on the work copy, redraws and paints the item's bar.
int16_t cus_startup_env_item(int16_t item);
