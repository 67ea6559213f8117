// The data-change attribute screen: a settings dialog on a work copy of the values the
// main program's attribute-change functions apply (text attribute, input-field type,
// two colours, draw attributes, corner radii, a line pattern, a tile and the graphic-
// string draw mode). Each item opens its editor directly. The pattern pickers work on the
// pattern set and path block passed in, not on copies.
#pragma once

#include <cstdint>

#include "customizer/settings_image.h"
#include "toolkit/dialog.h"
#include "toolkit/path_block.h"
#include "toolkit/pattern_set.h"

inline constexpr int kDataChangeItems = 13;

// The copy the screen edits; words on even addresses, so its fields can be handed out.
alignas(2) extern DataChangeAttributes cus_data_change_work;
extern const DialogDescriptor cus_data_change_attr_dialog;

// Edits a copy of block; on 13 the copy is written back, a tile length raised by the
// drawing included. Returns 13 or 27.
int16_t cus_edit_data_change_attrs(DataChangeAttributes* block, PatternSet* patterns,
                                   PathBlock* paths);
// Draws the whole screen from the work copy. In the sixteen-colour mode a tile length
// below 4 is raised to 4 in the work copy first, as the tile paint needs.
void cus_draw_data_change_attrs();
// Opens the item's editor on the work copy, redraws and paints the item's bar; an item
// above 12 only redraws.
int16_t cus_data_change_attr_item(int16_t item);
