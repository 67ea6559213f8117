// The line editor as the shell sees it: its constants, menu and handlers.
#include "patterns/line/line_main.h"

#include "patterns/editor_shell.h"
#include "patterns/line/line_editor.h"
#include "patterns/line/line_files.h"
#include "patterns/line/line_model.h"
#include "toolkit/path_block.h"

namespace {

// "ラインパターンファイル"
const char kKindWord[] =
    "\x83\x89\x83\x43\x83\x93\x83\x70\x83\x5e\x81\x5b\x83\x93\x83\x74\x83\x40\x83\x43\x83\x8b";

// The menu's items in order; the line editor has no colour-mode command.
const int16_t kItems[] = {kShellDataGet,  kShellDataSet,  kShellLoadRaw, kShellSaveRaw,
                          kShellLoadText, kShellSaveText, kShellQuit};

// The whole screen with the cell cursor where it was.
void draw_all() {
    line_draw_screen();
    line_draw_cell_cursor(kLineCursorColour);
}

}  // namespace

const EditorShell line_editor_shell = {
    "KLP",
    kKindWord,
    kPathSlotLinePatterns,
    line_open_menu,
    kItems,
    int16_t(sizeof kItems / sizeof kItems[0]),
    1,    // both saves prompt as for the text form
    253,  // the raw prompt's "*.KLP" only on a path shorter than this
    line_reset,
    draw_all,
    line_on_mouse,
    line_on_key,
    line_data_get,
    line_data_set,
    nullptr,
    {line_read_raw, line_read_text},
    {line_write_raw, line_write_text},
    line_after_load_reset,
};

int line_main(int argc, char** argv) { return shell_main(&line_editor_shell, argc, argv); }
