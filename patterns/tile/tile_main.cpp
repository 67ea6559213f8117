// The tile editor as the shell sees it: its constants, menu items and handlers.
#include "patterns/editor_shell.h"
#include "patterns/tile/tile_editor.h"
#include "patterns/tile/tile_files.h"
#include "patterns/tile/tile_model.h"
#include "patterns/tile/tile_screen.h"

namespace {

// "タイルパターンファイル"
const char kKindWord[] =
    "\x83^\x83" "C\x83\x8B\x83p\x83^\x81[\x83\x93\x83t\x83@\x83" "C\x83\x8B";

// The menu's items in order: G P C L S R W Q.
const int16_t kItems[] = {kShellDataGet, kShellDataSet,  kShellColourMode, kShellLoadRaw,
                          kShellSaveRaw, kShellLoadText, kShellSaveText,   kShellQuit};

void draw_all() {
    tile_draw_screen();
    tile_draw_grid_cursor(tile_state.cursor_column, tile_state.cursor_row, kTileMarked);
    tile_draw_palette_cursor(tile_state.palette_column, tile_state.palette_row, kTilePlain);
}

PatternSet& set() { return tile_store()->patterns; }
int16_t read_raw(const char* path) { return tile_read_raw(path, set().tile_lengths, set().tiles); }
int16_t read_text(const char* path) { return tile_read_text(path, set().tile_lengths, set().tiles); }
int16_t write_raw(const char* path) { return tile_write_raw(path, set().tile_lengths, set().tiles); }
int16_t write_text(const char* path) { return tile_write_text(path, set().tile_lengths, set().tiles); }

}  // namespace

const EditorShell tile_editor_shell = {
    "KTP",
    kKindWord,
    kPathSlotTilePatterns,
    tile_open_menu,
    kItems,
    int16_t(sizeof kItems / sizeof kItems[0]),
    0,  // each save prompts in its own form
    0,  // the raw prompt always forces the extension
    tile_reset,
    draw_all,
    tile_on_mouse,
    tile_on_key,
    tile_data_get,
    tile_data_set,
    tile_select_colour_mode,
    {read_raw, read_text},
    {write_raw, write_text},
    tile_after_load_reset,
};

int tile_main(int argc, char** argv) { return shell_main(&tile_editor_shell, argc, argv); }
