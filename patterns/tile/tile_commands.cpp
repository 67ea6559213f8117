// What the tile editor does with the pattern: painting, the length and hex entries, the
// menu commands and the resets.
#include <cstring>

#include "patterns/editor_shell.h"
#include "patterns/hex_field.h"
#include "patterns/tile/tile_editor.h"
#include "patterns/tile/tile_model.h"
#include "patterns/tile/tile_screen.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "toolkit/message_box.h"
#include "toolkit/option_list.h"
#include "toolkit/pattern_picker.h"

namespace {

// "読み込み", "登録": the chooser's title words of Data Get and Data Set.
const char kGetWord[] = "\x93\xC7\x82\xDD\x8D\x9E\x82\xDD";
const char kSetWord[] = "\x93o\x98^";

void clamp_cursor_to_rows() {
    tile_state.last_row = tile_last_row_for(tile_state.length, tile_state.planes);
    if (tile_state.last_row < tile_state.cursor_row) tile_state.cursor_row = tile_state.last_row;
}

void redraw_pattern_area() {
    tile_draw_pattern_area(tile_edit_buffer(), tile_state.length, tile_state.grid, tile_state.last_row);
}

}  // namespace

void tile_paint_cell() {
    TileEditorState& s = tile_state;
    s.grid[s.cursor_row][s.cursor_column] = uint16_t(s.colour);
    tile_draw_cell(s.cursor_column, s.cursor_row, s.colour, kTilePlain);
    tile_pack_pattern(tile_edit_buffer(), s.grid, s.planes);
    tv_set_attr(0xE1);
    tile_put_hex_text(tile_edit_buffer(), s.length);
    tile_draw_preview(tile_edit_buffer(), s.length);
}

void tile_edit_length() {
    TileEditorState& s = tile_state;
    s.length_field.value = s.length;
    if (nfld_edit(&s.length_field) == kKeyReturn) {
        s.length = s.length_field.value < s.planes ? s.planes : s.length_field.value;
        clamp_cursor_to_rows();
        redraw_pattern_area();
        tile_draw_grid_cursor(s.cursor_column, s.cursor_row, kTilePlain);
        tile_modified = 1;
    }
    tv_set_attr(0xE1);
    tv_printf_at(58, 13, "%2d", s.length);
}

void tile_edit_hex() {
    TileEditorState& s = tile_state;
    uint8_t* buffer = tile_edit_buffer();
    tile_pack_pattern(buffer, s.grid, s.planes);
    if (hexf_edit(13, 16, buffer, int16_t(2 * s.length), 0xC5, 0xE1, -1, -1) != kKeyReturn) return;
    tile_unpack_pattern(s.grid, buffer, s.planes);
    redraw_pattern_area();
    tile_draw_grid_cursor(s.cursor_column, s.cursor_row, kTileMarked);
    tile_modified = 1;
}

void tile_data_get() {
    static uint8_t chosen_tile[kTileBytes];
    static int16_t chosen_length;
    PatternStore* store = tile_store();
    if (patp_choose_tile(&store->patterns, &store->paths, chosen_tile, &chosen_length, "", kGetWord, 1) != kKeyReturn)
        return;
    if (patp_tile_raised()) tile_modified = 1;
    TileEditorState& s = tile_state;
    const int16_t slot = store->patterns.current_tile;
    std::memcpy(tile_edit_buffer(), store->patterns.tiles[slot], kTileBytes);
    int16_t length = store->patterns.tile_lengths[slot];
    if (length < s.planes) length = s.planes;
    if (length > kTileBytes) length = kTileBytes;
    s.length = length;
    tile_unpack_pattern(s.grid, tile_edit_buffer(), s.planes);
    clamp_cursor_to_rows();
}

void tile_data_set() {
    static uint8_t chosen_tile[kTileBytes];
    static int16_t chosen_length;
    PatternStore* store = tile_store();
    if (patp_choose_tile(&store->patterns, &store->paths, chosen_tile, &chosen_length, "", kSetWord, 1) != kKeyReturn)
        return;
    const int16_t slot = store->patterns.current_tile;
    tile_pack_pattern(tile_edit_buffer(), tile_state.grid, tile_state.planes);
    std::memcpy(store->patterns.tiles[slot], tile_edit_buffer(), kTileBytes);
    store->patterns.tile_lengths[slot] = tile_state.length;
    tile_modified = 1;
}

void tile_select_colour_mode() {
    if (gr_has_16_colours() != 1) {
        msg_show(kMsgCannotUse);
        return;
    }
    TileEditorState& s = tile_state;
    int16_t mode = s.colour_mode;
    const char* name = nullptr;
    if (opt_colour_mode(-1, -1, &mode, &name) != kKeyReturn) return;
    gr_set_colours(7, 0, 0, mode);
    s.colour_mode = mode;
    s.colours = gr_colours();
    s.planes = gr_planes();
    s.last_palette_column = mode == 2 ? 1 : 0;
    s.palette_column = 0;
    s.palette_row = 7;
    s.colour = 7;
    // The rows in use stay; their bytes are packed again for the new plane count, so that
    // the hex strip, the preview and Data Set show what the grid shows.
    s.length = int16_t((s.last_row + 1) * s.planes);
    tile_pack_pattern(tile_edit_buffer(), s.grid, s.planes);
}

void tile_reset() {
    tile_init_state();
    tile_load_palette(&tile_state.palette);
    tile_unpack_pattern(tile_state.grid, tile_edit_buffer(), tile_state.planes);
}

void tile_after_load_reset() {
    TileEditorState& s = tile_state;
    std::memset(s.grid, 0, sizeof s.grid);
    std::memset(tile_edit_buffer(), 0, kTileBufferBytes);
    s.length = s.planes;
    s.last_row = 0;
    s.cursor_row = 0;
    tile_store()->patterns.current_tile = 0;
    tile_modified = 0;
}
