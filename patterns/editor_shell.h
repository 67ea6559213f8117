// The shell the two pattern editors share: start-up, the event loop that hands events to
// the editor's handlers, the menu, the name prompt, the Load and Save commands in the raw
// and the text form, the quit question and the path printer. An editor describes itself
// with an EditorShell record and runs shell_main from its program entry.
#pragma once
#include <cstdint>
#include "platform/events.h"
#include "toolkit/path_block.h"
#include "toolkit/pattern_set.h"

// The pattern store: the pattern set and the path block in one block of machine memory,
// zero at start. Each editor uses one path slot of it.
#pragma pack(push, 1)
struct PatternStore {
    PatternSet patterns;
    PathBlock paths;
};
#pragma pack(pop)
static_assert(sizeof(PatternStore) == 3604 + 2056);

// The store of the running machine (reserved on first use).
PatternStore* tile_store();

// The program's event record; its code word is the main loop's control word (27 ends it).
// The quit question writes it, so every editor that uses tile_confirm_quit reads events
// into this record.
extern EventRecord tile_event;

// 1 after an edit, 0 at start and after a successful Load or Save.
extern int16_t tile_modified;

// The forms of the file commands.
enum : int16_t { kFormRaw = 0, kFormText = 1 };

// What the menu's items do; an editor lists them in its menu's order.
enum : int16_t {
    kShellDataGet = 0,
    kShellDataSet,
    kShellColourMode,
    kShellLoadRaw,
    kShellSaveRaw,
    kShellLoadText,
    kShellSaveText,
    kShellQuit,
};

// One editor's constants and the functions the shell calls.
struct EditorShell {
    const char* extension;  // default extension, e.g. "KTP"
    const char* kind_word;  // title of the name prompt and of the file browser
    int16_t path_slot;      // slot of the path block
    int16_t (*open_menu)(int16_t x, int16_t y, int16_t* value, const char** name);
    const int16_t* items;  // the action of each menu item (kShell...)
    int16_t item_count;
    // The save prompt always takes the text form (pattern "*.*"); a raw save still gets
    // the extension.
    int16_t save_prompt_text_form;
    // The raw prompt forces the extension on a "*.*" pattern only while the path is
    // shorter than this (0: always).
    int16_t raw_pattern_limit;
    void (*reset)();           // the editor's state at start-up
    void (*draw_screen)();     // the whole screen and the cursors
    uint16_t (*on_mouse)();    // reads tile_event, returns the new code
    uint16_t (*on_key)();
    void (*data_get)();
    void (*data_set)();
    void (*colour_mode)();     // may be null where the menu has no such item
    // Readers and writers by form: 0 success, 1 failure after their own message.
    int16_t (*read[2])(const char* path);
    int16_t (*write[2])(const char* path);
    void (*after_load)();      // after a successful Load; clears tile_modified
};

// The colour mode chosen at start-up (0 eight colours, 2 sixteen of 4096).
extern int16_t shell_colour_mode;

// The whole program: start-up, the main loop, shut-down. Returns the exit status (0 at a
// normal end; a start-up failure ends the program with status 1).
int shell_main(const EditorShell* editor, int argc, char** argv);

// The name prompt on the given path: 0 with a usable name, 1 when cancelled.
int16_t shell_ask_file_name(const EditorShell* editor, int16_t form, char* path);
void shell_file_load(const EditorShell* editor, int16_t form);
void shell_file_save(const EditorShell* editor, int16_t form);

// The editors' menus: opt_choose with their descriptors; 13 chosen, 27 cancelled.
int16_t tile_open_menu(int16_t x, int16_t y, int16_t* value, const char** name);
int16_t line_open_menu(int16_t x, int16_t y, int16_t* value, const char** name);

// Message 1 when tile_modified is 1: true when nothing is unsaved or the answer is "Y".
// Asked before a load replaces edited data.
bool shell_may_discard();

// Message 0; the answer "Y" sets tile_event.code to 27. Returns the answer key.
int16_t tile_confirm_quit();

// The frame both editors' screens start from: cursor and pointer hidden, both screens
// cleared, the title bar with `title` and the bottom bar with `notice`; the attribute is left
// at the panels' E5h.
void shell_draw_frame(const char* title, const char* notice);

// Prints the tail of a path in a field of the given width at (column, row).
void tile_put_path_tail(int16_t column, int16_t row, const char* path, int16_t width);

// "８色中８色", "４０９６色中８色", "４０９６色中１６色" for the colour modes 0, 1, 2.
const char* tile_colour_mode_name(int16_t mode);
