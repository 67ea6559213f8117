// The function-key screen: a grid of the twenty keys of the main program (f1-f10, then
// SHIFT+f1-f10) with their two labels and the function each runs, edited on a work copy
// of the function-key block with an event loop of its own. Labels are edited in place in
// fixed-width fields; the function is picked from a full-screen list of all names.
#pragma once

#include <cstdint>

#include "customizer/settings_image.h"
#include "platform/events.h"
#include "toolkit/list_box.h"

// Function codes run from 0 to 119; -1 means none. Entry code + 1 of the names is the
// name of code; entry 0 stands for none, and a null pointer ends the table.
inline constexpr int16_t kFunctionCodes = 120;
inline constexpr int16_t kFunctionNames = kFunctionCodes + 1;
extern const char* const cus_function_names[kFunctionNames + 1];
// The twenty key names of column 0 of the grid.
extern const char* const cus_fkey_key_names[kCfgFunctionKeys];

// The work copy and the grid cursor (column 0 80-column label, 1 40-column label,
// 2 function; row the key), the loop's event and the function list's descriptor.
extern FunctionKeyTable cus_fkey_work;
extern int16_t cus_fkey_column, cus_fkey_row;
extern EventRecord cus_fkey_event;
extern ListBoxDescriptor cus_function_list;

// The name shown for a stored code: a code that names no function shows as none.
const char* cus_function_name(int16_t code);

// Edits a copy of block; on 13 the copy is written back. Returns 13 or 27.
int16_t cus_edit_function_keys(FunctionKeyTable* block);
// Draws the whole screen from the work copy.
void cus_draw_function_keys();
// The loop's handlers: 13 accept, 27 cancel, any other word goes on.
int16_t cus_fkey_on_mouse();
int16_t cus_fkey_on_key();
// Fill the current cell's span / the done button (columns 74-77 of row 23) with attr.
void cus_fkey_paint_cell(int16_t attr);
void cus_fkey_paint_button(int16_t attr);
// Edits the current cell, then hides the text cursor.
void cus_fkey_edit_cell();
// The function list for the current key; on 13 its code becomes the chosen entry minus
// one. The key screen is drawn again in any case.
void cus_choose_function();
