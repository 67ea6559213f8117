#include "patterns/tile/tile_model.h"

#include <cstring>

#include "pc98/cpu.h"
#include "pc98/machine.h"
#include "patterns/editor_shell.h"
#include "pc98/run_state.h"
#include "pc98/static_block.h"

TileEditorState tile_state;
PC98_RUN_STATE(tile_state);

constexpr pc98::StaticBlock<uint8_t[kTileBufferBytes]> kEditBufferBlock{"tileedit.buffer"};

uint8_t* tile_edit_buffer() { return kEditBufferBlock.bytes(); }

int16_t tile_last_row_for(int16_t length, int16_t planes) {
    int16_t last = int16_t(length / planes - 1);
    if (last < 0) return 0;
    return last > kTileGridSize - 1 ? int16_t(kTileGridSize - 1) : last;
}

static void tile_init_length_field() {
    NumericField& f = tile_state.length_field;
    f = NumericField{};
    f.x = 58;
    f.y = 13;
    f.hex = 0;
    f.digits = 2;
    f.is_unsigned = 1;
    f.min = 0;
    f.max = 32;
    f.attr_edit = 0xC5;
    f.attr_armed = 0xE1;
    f.ok_x = -1;
    f.ok_y = -1;
}

void tile_init_state() {
    TileEditorState& s = tile_state;
    tile_store()->patterns.current_tile = 0;
    tile_store()->paths.names[kPathSlotTilePatterns][0] = '\0';
    std::memset(tile_edit_buffer(), 0, kTileBufferBytes);
    s.colour_mode = gr_colour_mode();
    s.planes = gr_planes();
    s.colours = gr_colours();
    s.length = s.planes;
    gr_copy_default_palettes(&s.palette);
    s.palette_column = 0;
    s.palette_row = 7;
    s.colour = 7;
    s.last_palette_column = s.colour_mode == 2 ? 1 : 0;
    s.last_row = 0;
    s.cursor_column = 0;
    s.cursor_row = 0;
    s.arrow = 0;
    s.focus = kTileFocusGrid;
    tile_init_length_field();
}

void tile_load_palette(const PaletteTable* table) {
    int16_t base = int16_t(tile_state.colour_mode * 8);
    for (int16_t i = 0; i < tile_state.colours; ++i)
        gr_set_palette(i, int16_t(table->words[base + i]));
}

void tile_pack_row(uint8_t* row_bytes, const uint16_t* cells, int16_t planes) {
    for (int16_t p = 0; p < planes; ++p) row_bytes[p] = 0;
    for (int16_t c = 0; c < kTileGridSize; ++c)
        for (int16_t p = 0; p < planes; ++p)
            if (cells[c] >> p & 1) row_bytes[p] |= uint8_t(0x80 >> c);
}

void tile_unpack_row(uint16_t* cells, const uint8_t* row_bytes, int16_t planes) {
    for (int16_t c = 0; c < kTileGridSize; ++c) {
        cells[c] = 0;
        for (int16_t p = 0; p < planes; ++p)
            if (row_bytes[p] & (0x80 >> c)) cells[c] = uint16_t(cells[c] + (1 << p));
    }
}

void tile_pack_pattern(uint8_t* buffer, uint16_t grid[kTileGridSize][kTileGridSize], int16_t planes) {
    for (int16_t r = 0; r < kTileGridSize; ++r) tile_pack_row(buffer + r * planes, grid[r], planes);
}

void tile_unpack_pattern(uint16_t grid[kTileGridSize][kTileGridSize], const uint8_t* buffer,
                         int16_t planes) {
    for (int16_t r = 0; r < kTileGridSize; ++r) tile_unpack_row(grid[r], buffer + r * planes, planes);
}
