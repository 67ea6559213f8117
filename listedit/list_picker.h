// The list-entry picker: a full-screen window of the titles in use, each with a hot key,
// from which a slot is chosen; another list file can be loaded into the table from it.
#pragma once

#include <cstdint>

#include "listedit/list_table.h"

#pragma pack(push, 1)
// What one picker run shows and replaces; every field points into the caller's data.
struct ListPickerRecord {
    const char* title;
    char* file_name;  // 258 bytes, replaced by a successful other-file load
    const char* extension;
    int16_t* count;
    char (*titles)[kListTitleBytes];
    char (*programs)[kListProgramBytes];
};
#pragma pack(pop)
static_assert(sizeof(ListPickerRecord) == 6 * sizeof(void*));

extern const char lst_picker_hot_keys[kListEntries + 1];

// Runs the picker on the editor's list with the title of the kind's word and `word`:
// 13 with *slot the chosen line, or 27.
int16_t lst_pick_slot(int16_t kind, const char* word, int16_t* slot);
// Mode 1 runs the picker; any other mode only reads the record's file into its tables
// (13, or 27 when it cannot be opened).
int16_t lst_picker_run(int16_t* slot, ListPickerRecord* record, int16_t mode);
