// The graphics layer: its state record, screen and colour modes, palettes, the one
// parameter block and work segment of every ROM graphics package call, the error hook,
// the conversion between text cells and pixels, and the drawing calls.
#pragma once

#include <cstdint>

#include "pc98/memory.h"

// Called when a package call returns a nonzero status: (call id, status).
using GraphicsErrorHook = void (*)(int16_t call_id, int16_t status);

#pragma pack(push, 1)
struct GraphicsState {
    int16_t screen_mode;     // last mode the screen-mode call accepted
    int16_t lines;           // 400 or 200 graphic lines of that mode
    int16_t colour_mode;     // 0 eight digital, 1 eight of 4096, 2 sixteen of 4096
    int16_t colours;         // 16 in colour mode 2, else 8
    int16_t planes;          // 4 in colour mode 2, else 3
    int16_t brightness_200;  // 1 high, 0 low, re-applied by 200-line screen modes
    GraphicsErrorHook error_hook;
};

// The 50-byte block shared by every package and BIOS call. Each call writes only its own
// fields; the other bytes keep what earlier calls left there.
struct GraphicsCallBlock {
    uint8_t bytes[50];

    void set_byte(int off, uint8_t v) { bytes[off] = v; }
    void set_word(int off, uint16_t v) {
        bytes[off] = uint8_t(v);
        bytes[off + 1] = uint8_t(v >> 8);
    }
    void set_far(int off, pc98::FarPtr p) {
        set_word(off, p.off);
        set_word(off + 2, p.seg);
    }
};

// Three palette sets of words; the set of colour mode m starts at word m x 8 (byte m x 16):
// 8 digital codes, 8 GRB words, 16 GRB words.
struct PaletteTable {
    uint16_t words[32];
};
#pragma pack(pop)
static_assert(sizeof(GraphicsState) == 12 + sizeof(GraphicsErrorHook));
static_assert(sizeof(GraphicsCallBlock) == 50);
static_assert(sizeof(PaletteTable) == 64);

extern GraphicsState gr_state;
extern GraphicsCallBlock gr_call_block;
extern const PaletteTable gr_default_palette_table;

// The package's work segment: the paragraph after the start of a 6,000-byte scratch area
// of the program's static data. The block goes to offset 16BCh before every call; the
// paint calls hand the package 1400h-16BBh as their work area.
inline constexpr int kGrScratchBytes = 6000;
inline constexpr uint16_t kGrBlockOffset = 0x16BC;
inline constexpr uint16_t kGrPaintAreaStart = 0x1400;
inline constexpr uint16_t kGrPaintAreaEnd = 0x16BB;
uint16_t gr_work_segment();

// Call ids reported to the error hook (they name the wrapper, not the interrupt).
inline constexpr int16_t kGrCallInit = 0;
inline constexpr int16_t kGrCallScreen = 1;
inline constexpr int16_t kGrCallColours = 3;
inline constexpr int16_t kGrCallPalette = 4;
inline constexpr int16_t kGrCallClear = 5;
inline constexpr int16_t kGrCallPoint = 6;
inline constexpr int16_t kGrCallLine = 7;
inline constexpr int16_t kGrCallBox = 8;
inline constexpr int16_t kGrCallEllipse = 9;
inline constexpr int16_t kGrCallArc = 10;
inline constexpr int16_t kGrCallFan = 11;
inline constexpr int16_t kGrCallPaint = 12;
inline constexpr int16_t kGrCallTilePaint = 13;
inline constexpr int16_t kGrCallChar = 16;

// Start, end, state.
int16_t gr_init();
void gr_term();
int16_t gr_screen_mode();
int16_t gr_lines();
int16_t gr_colour_mode();
int16_t gr_colours();
int16_t gr_planes();

// Modes and palettes.
int16_t gr_set_screen(int16_t mode, int16_t sw, int16_t active_page, int16_t display_page);
int16_t gr_set_colours(int16_t foreground, int16_t background, int16_t border, int16_t colour_mode);
int16_t gr_set_palette(int16_t index, int16_t colour);
void gr_set_200line_brightness(int16_t flag);
int16_t gr_has_16_colours();
void gr_copy_default_palettes(PaletteTable* destination);

// The call paths.
void gr_set_error_hook(GraphicsErrorHook hook);
int16_t gr_package_call(int16_t interrupt, int16_t call_id);
void gr_bios_call(int16_t function, int16_t plane);

// Text cells and pixels at the current text mode and graphic lines. Anchor 0-8 =
// 3 x vertical + horizontal (0 top-left pixel of the cell, 8 bottom-right).
void gr_pixel_to_cell(int16_t x, int16_t y, int16_t* column, int16_t* row);
void gr_cell_to_pixel(int16_t column, int16_t row, int16_t anchor, int16_t* x, int16_t* y);

// Drawing calls; each returns the package status (0 success). Tiles are byte strings in
// machine memory (length byte and pointer); null where the kind takes no tile.
int16_t gr_clear();
int16_t gr_pset(int16_t x, int16_t y, int16_t colour);
int16_t gr_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour, int16_t style,
                int16_t pattern);
// Kinds: 0 outline, 1 patterned outline, 2 filled, 3 edged and filled with the colour
// `pattern`, 4 tile-filled, 5 corner-to-corner line.
int16_t gr_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour, int16_t kind,
               int16_t pattern, int16_t tile_length, const uint8_t* tile);
// Kinds: fan 0 outline, 1 filled in its colour, 2 with the fill colour, 3 with the tile;
// 4 arc; ellipse 5 outline, 6 filled in its colour, 7 with the fill colour, 8 with the tile.
int16_t gr_circle(int16_t cx, int16_t cy, int16_t rx, int16_t ry, int16_t colour, int16_t kind,
                  int16_t start_x, int16_t start_y, int16_t end_x, int16_t end_y, int16_t fill,
                  const uint8_t* tile);
int16_t gr_ellipse(int16_t cx, int16_t cy, int16_t rx, int16_t ry, int16_t colour, int16_t kind,
                   int16_t fill, const uint8_t* tile);
int16_t gr_arc(int16_t cx, int16_t cy, int16_t rx, int16_t ry, int16_t colour, int16_t start_x,
               int16_t start_y, int16_t end_x, int16_t end_y);
int16_t gr_paint(int16_t x, int16_t y, int16_t paint_colour, int16_t border_colour);
int16_t gr_tile_paint(int16_t x, int16_t y, int16_t border_colour, const uint8_t* tile,
                      int16_t tile_length);
// Draw modes 0 PSET, 1 PRESET, 2 OR, 3 AND, 4 XOR; code: JIS, or 8000h + a single byte.
int16_t gr_put_char(int16_t x, int16_t y, uint16_t code, int16_t draw_mode, int16_t colour_flag,
                    int16_t foreground, int16_t background);
// A line clipped to the screen on one plane (1 blue, 2 red, else green) through the
// graphics BIOS: 0 drawn, 1 wholly outside.
int16_t gr_plane_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t plane,
                      int16_t pattern);
// d + (a x b) / c in 32 bits, truncating toward zero; the low 16 bits.
int16_t gr_interpolate(int16_t a, int16_t b, int16_t c, int16_t d);
