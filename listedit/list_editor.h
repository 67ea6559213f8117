// The list-file editor: its data segment (the list, the list-file name, the current
// program name), the current entry and field, the list kinds, the screen with its three
// fields, the list files and the menu's commands.
#pragma once

#include <cstddef>
#include <cstdint>

#include "listedit/list_table.h"
#include "platform/events.h"
#include "toolkit/numeric_field.h"

inline constexpr int kLstNameBytes = 258;     // a path of at most 256 characters
inline constexpr int kLstNameMax = 256;       // the bound handed to the path routines
inline constexpr int kLstFieldWidth = 76;     // columns 3 to 78

#pragma pack(push, 1)
// The editor's one data segment in machine memory, zero at start.
struct ListSegment {
    ListTable table;
    char file_name[kLstNameBytes];
    char program[kListProgramBytes];  // the current program name
};
#pragma pack(pop)
static_assert(sizeof(ListSegment) == 9022 + 258 + 257);
static_assert(offsetof(ListSegment, file_name) == 9022);

ListSegment& lst_segment();

// List kinds: 0 language-conversion list, 1 option list, 2 any list.
inline constexpr int16_t kLstKinds = 3;
extern const char* const lst_kind_words[kLstKinds];
extern const char* const lst_kind_extensions[kLstKinds];

// The editor's state.
extern char lst_current_title[kListTitleBytes];
extern int16_t lst_current_field;  // 0 title, 1 program name, 2 entry count
extern int16_t lst_current_slot;   // 0-21, the last slot chosen in the picker
extern int16_t lst_picker_kind;  // follows the kind of the last list loaded or saved
// The shell's modified flag, which its discard question reads: 1 after an edit of the
// current entry, the count or the list, 0 after a successful Load or Save.
extern int16_t& lst_modified;
// The program's event record is the shell's, which the shared quit question writes.
extern EventRecord& lst_event;
extern NumericField lst_count_field;

int lst_main(int argc, char** argv);
void lst_init_count_field();
void lst_draw_screen();
uint16_t lst_on_mouse();
uint16_t lst_on_key();
void lst_edit_field();
void lst_paint_field(int16_t attr);
int16_t lst_open_menu(int16_t x, int16_t y, int16_t* value, const char** name);
void lst_data_get();
void lst_data_set();
int16_t lst_kind_of_file();
// The kind a name's extension gives: 0 KLG, 1 KOP (either case), 2 any other.
int16_t lst_kind_of_name(const char* path);
// The kind of a file read as named: 1 for KOP, 0 for any other extension.
int16_t lst_kind_as_named(const char* path);
// The list in the table is now the file of that kind: the picker follows the kind and
// nothing is left unsaved.
void lst_list_taken(int16_t kind);
void lst_put_padded_at(int16_t column, int16_t row, const char* text, int16_t width);
void lst_set_extension_unbounded(char* path, const char* extension);
void lst_path_tail_after_dot(const char* path, char* out);

// The list files.
// The name prompt: 0 with a typed name (the kind's extension forced on kinds 0 and 1),
// 2 with a name chosen in the browser (as named), 1 when cancelled.
inline constexpr int16_t kLstNameBrowsed = 2;
int16_t lst_ask_file_name(int16_t kind);
void lst_file_load(int16_t kind);
void lst_file_save(int16_t kind);
// Kinds 0 and 1 force their extension on the name; kind 2 reads the name as named, its
// extension giving the list's kind. 0 when read; a missing file is message 3.
int16_t lst_read_file(int16_t kind);
// The command line's name: as named when a file has it, else the first list of the name's
// stem, else the first file of that stem. 0 when read.
int16_t lst_read_argument();
// 0 when every entry was written and the file put in place; 1 after message 3 (it cannot
// be created) or 5 (a write failed: the older file as it was).
int16_t lst_write_file(int16_t kind);
// Reads a list file at path into a table's count, titles and programs: 0, or 1 when it
// cannot be opened (message 3) or read (message 4), nothing changed. The slots past the
// file's entries are left empty; a title on the last line is an entry with an empty
// program, a blank last line no entry. A title line keeps at most 152 bytes and a
// program line 256, cut before a character that would cross the limit; the rest of a
// longer line is dropped, so each line is one field. Shared by the editor and the picker.
int16_t lst_read_entries(const char* path, int16_t* count, char (*titles)[kListTitleBytes],
                         char (*programs)[kListProgramBytes]);
