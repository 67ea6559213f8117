// The tile-pattern editor's model: the colour grid and its packed bytes, the length and
// rows in use, the colour mode with its planes and colours, the cursors, the working
// palette and the length field, kept in one static record.
#pragma once

#include <cstdint>

#include "platform/graphics.h"
#include "toolkit/numeric_field.h"

inline constexpr int kTileGridSize = 8;
inline constexpr int kTileBufferBytes = 32;

// Which element last had the keys or the pointer; it steers only the marks.
enum TileFocus : int16_t {
    kTileFocusGrid = 0,
    kTileFocusRowArrows = 1,
    kTileFocusPalette = 2,
    kTileFocusLength = 3,
    kTileFocusHex = 4,
};

struct TileEditorState {
    uint16_t grid[kTileGridSize][kTileGridSize];  // [row][column] colour numbers
    int16_t length;          // bytes of the pattern in use, 0-32
    int16_t last_row;        // rows in use minus 1, 0-7
    int16_t colour_mode;     // 0, 1 or 2
    int16_t planes;          // 3 or 4
    int16_t colours;         // 8 or 16
    int16_t cursor_column;   // grid cursor 0-7
    int16_t cursor_row;      // 0 to last_row
    int16_t arrow;           // row arrow selected: 0 up, 1 down
    PaletteTable palette;    // working copy of the default palettes
    int16_t palette_column;  // 0 to last_palette_column
    int16_t palette_row;     // 0-7
    int16_t last_palette_column;
    int16_t colour;          // current colour: palette column x 8 + row
    int16_t focus;
    // On a four-byte boundary: the field's code reads its 32-bit range words in place.
    alignas(4) NumericField length_field;
};

extern TileEditorState tile_state;

// The 32-byte edit buffer, in the machine's static data: the preview hands it to the
// graphics package as a tile.
uint8_t* tile_edit_buffer();

// The last row for a length: length / planes - 1, kept within 0-7.
int16_t tile_last_row_for(int16_t length, int16_t planes);

void tile_init_state();
void tile_load_palette(const PaletteTable* table);

// All 8 rows; a row's planes bytes start at row x planes.
void tile_pack_row(uint8_t* row_bytes, const uint16_t* cells, int16_t planes);
void tile_unpack_row(uint16_t* cells, const uint8_t* row_bytes, int16_t planes);
void tile_pack_pattern(uint8_t* buffer, uint16_t grid[kTileGridSize][kTileGridSize], int16_t planes);
void tile_unpack_pattern(uint16_t grid[kTileGridSize][kTileGridSize], const uint8_t* buffer,
                         int16_t planes);
