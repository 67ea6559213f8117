// The screen environment screen: a settings dialog on a work copy of the screen block
// (the main program's text screen, graphic screen and layout grid), and the fourteen
// option lists it opens besides the toolkit's colour-mode list. Values that are not list
// indices (column and line counts, the font value, the grid's plane) are turned into
// indices while the screen runs.
#pragma once

#include <cstdint>

#include "customizer/env_option_list.h"
#include "customizer/settings_image.h"
#include "toolkit/dialog.h"

// The lists, each of the CusOptionList form.
int16_t cus_opt_text_width(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_text_lines(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_text_font(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_fkey_line(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_border_colour(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_resolution(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_brightness_200(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_grid_display(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_grid_position(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_grid_x_spacing(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_grid_y_spacing(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_grid_kind(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_grid_colour(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_display_mask(int16_t x, int16_t y, int16_t* value, const char** out);

inline constexpr int kScreenEnvItems = 15;

// Slot k is the list of item k, which edits word k of the work copy.
extern const CusOptionList cus_screen_env_pickers[kScreenEnvItems];
extern const DialogDescriptor cus_screen_env_dialog;

// Edits a copy of block as list indices; on 13 the indices are turned back into values
// and written to block. Returns 13 or 27.
int16_t cus_edit_screen_env(ScreenEnvironment* block);
// Draws the whole screen from the work copy.
void cus_draw_screen_env();
// Runs item's list on the work copy, redraws and paints the item's bar.
int16_t cus_screen_env_item(int16_t item);
