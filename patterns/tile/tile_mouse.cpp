// The pointer in the tile editor: the menu button, the length digits, the hex strip, the
// row arrows, the palette and the grid.
#include "patterns/editor_shell.h"
#include "patterns/tile/tile_editor.h"
#include "patterns/tile/tile_model.h"
#include "patterns/tile/tile_screen.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

void tile_rows_changed(int16_t old_last_row);
void tile_select_colour(int16_t column, int16_t row);

void tile_mouse_grid() {
    TileEditorState& s = tile_state;
    const int16_t column = int16_t((tile_event.x - 28) / 24);
    const int16_t row = int16_t((tile_event.y - 56) / 24);
    if (column != s.cursor_column || row != s.cursor_row) {
        ms_show(0);
        tile_draw_grid_cursor(s.cursor_column, s.cursor_row, kTilePlain);
        s.cursor_column = column;
        s.cursor_row = row;
        tile_draw_grid_cursor(column, row, kTileMarked);
    }
    if (tile_event.left) {
        ms_show(0);
        tile_paint_cell();
        tile_draw_grid_cursor(column, row, kTileMarked);
        tile_modified = 1;
    }
    s.focus = kTileFocusGrid;
}

void tile_mouse_row_arrows() {
    TileEditorState& s = tile_state;
    const int16_t pointed = tile_event.y <= 151 ? 0 : 1;
    if (pointed != s.arrow || s.focus != kTileFocusRowArrows) {
        ms_show(0);
        tile_show_marks(kTileMarksArrowPointer);
        s.arrow = pointed;
        tile_draw_row_arrow(pointed, kTileMarked);
    }
    const int16_t old_last_row = s.last_row;
    if (tile_event.left) {
        if (pointed == 0 && s.last_row > 0) --s.last_row;
        if (pointed == 1 && s.last_row < 7) ++s.last_row;
    }
    tile_rows_changed(old_last_row);
    s.focus = kTileFocusRowArrows;
}

void tile_mouse_palette() {
    TileEditorState& s = tile_state;
    tile_show_marks(kTileMarksPalette);
    const int16_t column = int16_t((tile_event.x - 308) / 24);
    const int16_t row = int16_t((tile_event.y - 56) / 24);
    if (column != s.palette_column || row != s.palette_row) {
        ms_show(0);
        tile_draw_palette_cursor(s.palette_column, s.palette_row, kTilePlain);
        s.palette_column = column;
        s.palette_row = row;
        tile_draw_palette_cursor(column, row, kTileMarked);
    }
    if (tile_event.left) tile_select_colour(column, row);
    s.focus = kTileFocusPalette;
}

uint16_t tile_on_mouse() {
    TileEditorState& s = tile_state;
    const EventRecord& ev = tile_event;
    if (ev.right) return kKeyEsc;
    int16_t column = 0, row = 0;
    gr_pixel_to_cell(ev.x, ev.y, &column, &row);
    if (row == 13 && column >= 58 && column <= 59) {
        tile_show_marks(kTileMarksLengthDigits);
        if (ev.left) {
            tile_edit_length();
            tile_show_marks(kTileMarksGrid);
        }
        s.focus = kTileFocusLength;
    } else if (row == 16 && column >= 13 && column <= 2 * s.length + 12) {
        tile_show_marks(kTileMarksHexStrip);
        if (ev.left) {
            tile_edit_hex();
            tile_show_marks(kTileMarksGrid);
        }
        s.focus = kTileFocusHex;
    } else if (ev.x >= 230 && ev.x <= 249 && ev.y >= 140 && ev.y <= 163) {
        tile_mouse_row_arrows();
    } else if (ev.x >= 308 && ev.x <= 331 + 24 * s.last_palette_column && ev.y >= 56 && ev.y <= 247) {
        tile_mouse_palette();
    } else {
        if (s.focus != kTileFocusGrid) tile_show_marks(kTileMarksGrid);
        if (ev.x >= 28 && ev.x <= 219 && ev.y >= 56 && ev.y <= 79 + 24 * s.last_row) tile_mouse_grid();
    }
    return uint16_t(-1);
}
