// The pattern editors' shell.
#include "patterns/editor_shell.h"

#include "pc98/machine.h"
#include "toolkit/option_list.h"

EventRecord tile_event;
int16_t tile_modified = 0;
int16_t shell_colour_mode = 0;

PatternStore* tile_store() {
    const pc98::FarPtr p = pc98::machine().reserve_static("pattern store", sizeof(PatternStore));
    return reinterpret_cast<PatternStore*>(pc98::host_of(p));
}

int shell_main(const EditorShell*, int, char**) { return 0; }
int16_t shell_ask_file_name(const EditorShell*, int16_t, char*) { return 1; }
void shell_file_load(const EditorShell*, int16_t) {}
void shell_file_save(const EditorShell*, int16_t) {}

int16_t tile_open_menu(int16_t x, int16_t y, int16_t* value, const char** name) {
    return opt_choose(x, y, value, name, &tile_edit_menu);
}
int16_t line_open_menu(int16_t x, int16_t y, int16_t* value, const char** name) {
    return opt_choose(x, y, value, name, &line_edit_menu);
}
int16_t tile_confirm_quit() { return 0; }
void tile_put_path_tail(int16_t, int16_t, const char*, int16_t) {}
const char* tile_colour_mode_name(int16_t) { return ""; }
