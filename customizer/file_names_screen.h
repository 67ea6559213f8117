// The file-name screen: a settings dialog on a work copy of the path block, the eight
// file names the main program uses. Each item edits its name in a one-line field and
// hands an empty name, a directory or a wildcard to the directory browser.
#pragma once

#include <cstdint>

#include "toolkit/dialog.h"
#include "toolkit/path_block.h"

inline constexpr int kFileNameItems = kPathSlotCount;

// A slot's label on the screen and in the browser's title, and the extension an empty
// name or a directory is given before the browser lists it.
struct FileNameSlot {
    const char* label;
    const char* default_extension;
};
extern const FileNameSlot cus_file_name_slots[kFileNameItems];
extern const DialogDescriptor cus_file_names_dialog;

// Edits a copy of block; on 13 the copy is written back. Returns 13 or 27.
int16_t cus_edit_file_names(PathBlock* block);
// Draws the whole screen from the work copy.
void cus_draw_file_names();
// Edits the item's name (browsing when it asks for a listing), then paints its bar.
int16_t cus_file_name_item(int16_t item);
