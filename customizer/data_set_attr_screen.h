// The data-setting attribute screen: a settings dialog on a work copy of the attributes
// that new data of each of the thirteen kinds gets. It shows every value and a graphic
// sample of each graphic kind; an item opens its kind menu (or, for the dot, rounded
// rectangle and arc, the colour picker at once). The pattern pickers work on the pattern
// set and path block passed in, not on copies.
#pragma once

#include <cstdint>

#include "customizer/settings_image.h"
#include "toolkit/dialog.h"
#include "toolkit/path_block.h"
#include "toolkit/pattern_set.h"

inline constexpr int kDataSetItems = 13;

// The copy the screen edits; words on even addresses, so its fields can be handed out.
alignas(2) extern DataSetAttributes cus_data_set_work;
extern const DialogDescriptor cus_data_set_attr_dialog;

// Edits a copy of block; on 13 the copy is written back. Returns 13 or 27.
int16_t cus_edit_data_set_attrs(DataSetAttributes* block, PatternSet* patterns, PathBlock* paths);
// Draws the whole screen from the work copy.
void cus_draw_data_set_attrs();
// Runs the item's kind menu on the work copy, redraws and paints the item's bar; an item
// above 12 only redraws.
int16_t cus_data_set_attr_item(int16_t item);
