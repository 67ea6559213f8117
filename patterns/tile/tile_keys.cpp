// The keys of the tile editor: by modifier the grid, the rows or the palette.
#include "patterns/editor_shell.h"
#include "patterns/tile/tile_editor.h"
#include "patterns/tile/tile_model.h"
#include "patterns/tile/tile_screen.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace {

uint16_t upper(uint16_t code) { return code >= 'a' && code <= 'z' ? uint16_t(code - 32) : code; }

int16_t step(int16_t value, int16_t delta, int16_t last) {
    value = int16_t(value + delta);
    if (value < 0) return last;
    return value > last ? int16_t(0) : value;
}

void move_grid_cursor(int16_t column, int16_t row) {
    ms_show(0);
    tile_draw_grid_cursor(tile_state.cursor_column, tile_state.cursor_row, kTilePlain);
    tile_state.cursor_column = column;
    tile_state.cursor_row = row;
    tile_draw_grid_cursor(column, row, kTileMarked);
}

void select_arrow(int16_t arrow) {
    if (tile_state.arrow == arrow) return;
    tile_draw_row_arrow(tile_state.arrow, kTilePlain);
    tile_state.arrow = arrow;
    tile_draw_row_arrow(arrow, kTileMarked);
}

}  // namespace

// Keeps the grid cursor within the rows in use and, when the row count changed, the
// length and the bytes with it.
void tile_rows_changed(int16_t old_last_row) {
    TileEditorState& s = tile_state;
    if (s.last_row < s.cursor_row) s.cursor_row = s.last_row;
    if (s.last_row == old_last_row) return;
    s.length = int16_t((s.last_row + 1) * s.planes);
    tile_pack_pattern(tile_edit_buffer(), s.grid, s.planes);
    tile_draw_pattern_area(tile_edit_buffer(), s.length, s.grid, s.last_row);
    tile_draw_row_arrow(s.arrow, kTileMarked);
}

void tile_select_colour(int16_t column, int16_t row) {
    ms_show(0);
    tile_draw_palette_label(tile_state.colour, 0);
    tile_state.colour = int16_t(column * 8 + row);
    tile_draw_palette_label(tile_state.colour, 1);
}

void tile_key_grid() {
    TileEditorState& s = tile_state;
    tile_show_marks(kTileMarksGrid);
    switch (upper(tile_event.code)) {
    case kKeyLeft: move_grid_cursor(step(s.cursor_column, -1, 7), s.cursor_row); break;
    case kKeyRight: move_grid_cursor(step(s.cursor_column, 1, 7), s.cursor_row); break;
    case kKeyUp: move_grid_cursor(s.cursor_column, step(s.cursor_row, -1, s.last_row)); break;
    case kKeyDown: move_grid_cursor(s.cursor_column, step(s.cursor_row, 1, s.last_row)); break;
    case ' ':
        ms_show(0);
        tile_paint_cell();
        tile_draw_grid_cursor(s.cursor_column, s.cursor_row, kTileMarked);
        tile_modified = 1;
        break;
    case 'L': tile_edit_length(); break;
    case 'H': tile_edit_hex(); break;
    case kKeyFunction: kb_get_byte(); break;
    default: break;
    }
    s.focus = kTileFocusGrid;
}

void tile_key_rows() {
    TileEditorState& s = tile_state;
    tile_show_marks(kTileMarksRowArrow);
    const int16_t old_last_row = s.last_row;
    if (tile_event.code == kKeyUp) {
        select_arrow(0);
        if (s.last_row > 0) --s.last_row;
    } else if (tile_event.code == kKeyDown) {
        select_arrow(1);
        if (s.last_row < 7) ++s.last_row;
    }
    tile_rows_changed(old_last_row);
    s.focus = kTileFocusRowArrows;
}

void tile_key_palette() {
    TileEditorState& s = tile_state;
    tile_show_marks(kTileMarksPalette);
    int16_t column = s.palette_column, row = s.palette_row;
    switch (tile_event.code) {
    case kKeyDown: row = step(row, 1, 7); break;
    case kKeyUp: row = step(row, -1, 7); break;
    case kKeyRight: column = step(column, 1, s.last_palette_column); break;
    case kKeyLeft: column = step(column, -1, s.last_palette_column); break;
    default: s.focus = kTileFocusPalette; return;
    }
    ms_show(0);
    tile_draw_palette_cursor(s.palette_column, s.palette_row, kTilePlain);
    s.palette_column = column;
    s.palette_row = row;
    tile_draw_palette_cursor(column, row, kTileMarked);
    tile_select_colour(column, row);
    s.focus = kTileFocusPalette;
}

uint16_t tile_on_key() {
    if (tile_event.grph == 1) {
        tile_key_palette();
        return uint16_t(-1);
    }
    if (tile_event.shift) {
        tile_key_rows();
        return uint16_t(-1);
    }
    tile_key_grid();
    return tile_event.code;
}
