// The customizer's main screen: a menu of eleven commands under a title bar, run on the
// platform's event reader. Items 0-7 open the setting screens, 8 and 9 load and save the
// settings file, 10 asks the quit question. Items are counted from 0.
#pragma once

#include <cstdint>

#include "platform/events.h"

inline constexpr int16_t kCusMenuItems = 11;
inline constexpr int16_t kCusMenuLoadItem = 8;  // items before it open setting screens
inline constexpr int16_t kCusMenuQuitItem = 10;
inline constexpr int16_t kCusMenuTextColumn = 24;  // the number part, columns 24-29
inline constexpr int16_t kCusMenuFirstRow = 6;     // item i on row 6 + i
inline constexpr int16_t kCusMenuBarLeft = 30;     // the bar covers the name, columns 30-51
inline constexpr int16_t kCusMenuBarRight = 51;

inline constexpr int16_t kCusAttrBar = 0xC5;
inline constexpr int16_t kCusAttrItem = 0xE1;
inline constexpr int16_t kCusAttrStatus = 0x85;
inline constexpr int16_t kCusAttrTitle = 0xA5;

using CusMenuCommand = void (*)();

// The menu's event; its code word also carries the handlers' result.
extern EventRecord cus_menu_event;
// The item with the bar, 0-10; kept across commands.
extern int16_t cus_menu_index;
extern const char* const cus_menu_item_texts[kCusMenuItems];
// The commands of items 0-9; item 10 has none.
extern const CusMenuCommand cus_menu_handlers[kCusMenuItems - 1];
// "Settings file", the word the name prompt and the browser show.
extern const char cus_settings_file_label[];
extern const char cus_menu_title[];

void cus_draw_menu();
// Paints the name columns of the current item's row in attr.
void cus_paint_menu_item(int16_t attr);
// 13 run the item with the bar, 27 quit question, -1 nothing decided.
int16_t cus_menu_on_mouse();
// The key's code (13 and 27 act; the rest do nothing more).
int16_t cus_menu_on_key();
// Runs the menu and its commands until the quit question is answered "Y".
void cus_run_main_menu();

// Programs the hardware colour mode from the settings when the two differ, so that the
// palette is never programmed with entries the hardware mode does not have.
void cus_sync_colour_mode();

// The commands.
void cus_menu_startup_env();
void cus_menu_screen_env();
void cus_menu_operation_env();
void cus_menu_data_set_attrs();
void cus_menu_data_change_attrs();
void cus_menu_palette();
void cus_menu_function_keys();
void cus_menu_file_names();
void cus_menu_load_settings();
void cus_menu_save_settings();

// The settings-file name prompt: 0 when a name was accepted (in path, extension CFG), 1
// when cancelled.
int16_t cus_ask_settings_file();
