// The tile-pattern editor's handlers and commands as the shell calls them: the key and
// mouse handlers by region, painting, the length and hex entries, Data Get, Data Set,
// the colour-mode command, the reset at start-up and the one after a successful Load.
#pragma once

#include <cstdint>

// The event in tile_event; the key handler returns the code (27 opens the menu) or -1,
// the mouse handler 27 or -1.
uint16_t tile_on_key();
uint16_t tile_on_mouse();
void tile_key_grid();
void tile_key_rows();
void tile_key_palette();
void tile_mouse_grid();
void tile_mouse_row_arrows();
void tile_mouse_palette();

void tile_paint_cell();
void tile_edit_length();
void tile_edit_hex();

void tile_data_get();
void tile_data_set();
void tile_select_colour_mode();

// Start-up: the model reset, the palette loaded and the (zero) buffer unpacked.
void tile_reset();
// After a successful Load: one empty row of plane-count bytes in slot 0, unmodified.
void tile_after_load_reset();

struct EditorShell;
// The tile editor as the pattern-editor shell runs it.
extern const EditorShell tile_editor_shell;

// The shell's entry for tileedit.
int tile_main(int argc, char** argv);
