// The customizer's settings image: every setting of the main program in one record. Its
// eleven blocks are the bytes of the settings file, in the file's order; around them the
// record carries the settings file's path, the screen-data model of one screen, a
// working palette, the modified flag and values derived from the screen settings.
#pragma once

#include <cstddef>
#include <cstdint>

#include "listedit/list_table.h"
#include "platform/graphics.h"
#include "platform/sjis.h"
#include "screendata/object_table.h"
#include "toolkit/path_block.h"
#include "toolkit/pattern_set.h"

inline constexpr int kCfgPathSize = 257;  // 256 characters and the NUL, like a PathBlock slot
inline constexpr int kCfgColumns = 80;
inline constexpr int kCfgRows = 25;
inline constexpr int kCfgTileBytes = 32;
inline constexpr int kCfgFunctionKeys = 20;
inline constexpr int kCfgFkeyLabelBytes = 7;

// Message-bar positions as the start-up screen lists them (in memory).
enum : int16_t {
    kMsgBarTop = 0,
    kMsgBarMiddle = 1,
    kMsgBarBottom = 2,
    kMsgBarNone = 3,
};

#pragma pack(push, 1)
// Block 1: what the main program does when it starts.
struct StartupEnvironment {
    int16_t start_mode;           // 0 data set, 1 data edit
    int16_t set_kind;             // 0-12
    int16_t edit_kind;            // 0-12
    int16_t text_change_item;     // 0-1
    int16_t graphic_change_item;  // 0-9
    int16_t insert_mode;          // 0 insert, 1 overwrite
    int16_t message_bar_line;     // file: text row or -1; memory: index 0-3, or a row
                                  // of neither table as read
    uint16_t text_set_group;
    uint16_t text_change_group;
    uint16_t graphic_set_group;
    uint16_t graphic_change_group;
};

// Block 2: the main program's text and graphic screen.
struct ScreenEnvironment {
    int16_t text_columns;    // 80 or 40
    int16_t text_lines;      // 25 or 20
    int16_t text_font;       // 7 or 6
    int16_t fkey_line;       // 1 shown, 0 not
    int16_t border_colour;   // 0-7
    int16_t resolution;      // 3 = 400 lines, 0 = 200 lines
    int16_t colour_mode;     // 0 eight of 8, 1 eight of 4096, 2 sixteen of 4096
    int16_t brightness_200;  // 0 low, 1 high
    int16_t grid_display;
    int16_t grid_position;   // 0 top, 1 top with redisplay, 2 bottom
    int16_t grid_x_spacing;  // 0 1/4, 1 1/2, 2 one, 3 two characters
    int16_t grid_y_spacing;  // 0 1/4, 1 1/2, 2 one line
    int16_t grid_kind;       // 0 dots, 1 mesh
    int16_t grid_colour;     // plane 1 blue, 2 red, 4 green
    int16_t display_mask;    // 0 text, 1 graphic, 2 all, 3 cancel
};

// Block 3.
struct OperationEnvironment {
    int16_t message_bar_content;  // 0 version, 1 set/edit mode, 2 data file name
    int16_t mouse_cursor;         // 0 arrow, 1 cross
    int16_t buzzer;
    int16_t text_column_origin;
    int16_t text_line_origin;
    int16_t graphic_x_origin;
    int16_t graphic_y_origin;
};

// Block 5: attributes of new data of each kind. Tiles use their first `length` bytes.
struct DataSetAttributes {
    int16_t text_string_attr;
    int16_t graph_char_mode;
    int16_t ruled_line_attr;
    int16_t ruled_line_type;
    int16_t input_field_attr;
    int16_t input_field_type;
    int16_t dot_colour;
    int16_t line_colour;
    int16_t line_draw;
    uint16_t line_pattern;
    int16_t rect_colour;
    int16_t rect_draw;
    uint16_t rect_line_pattern;
    int16_t rect_paint_colour;
    int16_t rect_tile_length;
    uint8_t rect_tile[kCfgTileBytes];
    int16_t round_rect_colour;
    int16_t circle_colour;
    int16_t circle_draw;
    int16_t circle_paint_colour;
    int16_t circle_tile_length;
    uint8_t circle_tile[kCfgTileBytes];
    int16_t arc_colour;
    int16_t fan_colour;
    int16_t fan_draw;
    int16_t fan_paint_colour;
    int16_t fan_tile_length;
    uint8_t fan_tile[kCfgTileBytes];
    int16_t paint_colour;
    int16_t paint_edge_colour;
    uint8_t tile_paint_tile[kCfgTileBytes];  // this kind has its tile before its length
    int16_t tile_paint_length;
    int16_t tile_paint_edge_colour;
    int16_t gstring_colour;
    int16_t gstring_back_colour;
    int16_t gstring_draw_mode;  // 0 PSET, 1 PRESET, 2 OR, 3 AND, 4 XOR
};

// Block 6: the values the attribute-change functions apply.
struct DataChangeAttributes {
    int16_t text_attr;
    int16_t input_field_type;
    int16_t fg_colour;
    int16_t bg_colour;
    int16_t line_draw;
    int16_t rect_draw;
    int16_t x_radius;
    int16_t y_radius;
    int16_t circle_draw;
    int16_t fan_draw;
    uint16_t line_pattern;
    int16_t tile_length;
    uint8_t tile[kCfgTileBytes];
    int16_t string_draw_mode;
};

// Block 11: keys f1-f10 then shift+f1-f10. The columns are those of the ten label boxes
// at 80 columns, then at 40 columns, not one per key.
struct FunctionKeyTable {
    int16_t label_columns[kCfgFunctionKeys];
    char labels80[kCfgFunctionKeys][kCfgFkeyLabelBytes];  // 6 characters and a NUL
    char labels40[kCfgFunctionKeys][kCfgFkeyLabelBytes];  // 2 characters and a NUL
    int16_t codes[kCfgFunctionKeys];                      // -1 unassigned, else 0-119
};

struct SettingsImage {
    char path[kCfgPathSize];  // the settings file; not saved
    uint8_t even_pad;         // keeps every word after the path on an even address
    StartupEnvironment startup;            // block 1
    ScreenEnvironment screen;              // block 2
    OperationEnvironment operation;        // block 3
    TextCell cells[kCfgRows][kCfgColumns];  // the screen-data model's text layer
    uint16_t cell_tags[kCfgRows][kCfgColumns];
    ObjectTable objects;                   // its graphic objects, owned by the reader
    PaletteTable working_palette;          // not saved
    PaletteTable palette;                  // block 4
    DataSetAttributes data_set_attrs;      // block 5
    DataChangeAttributes data_change_attrs;  // block 6
    PatternSet patterns;                   // block 7
    ListTable language_list;               // block 8
    ListTable option_list;                 // block 9
    PathBlock paths;                       // block 10
    FunctionKeyTable function_keys;        // block 11
    int16_t modified;
    // Derived from the screen block (cfg_update_derived).
    int16_t cursor_column, cursor_row;
    int16_t is_40_columns, is_20_lines, is_6x8_font;
    int16_t last_column;
    int16_t last_row;
    int16_t graphic_x, graphic_y;
    int16_t graphic_y_limit;
    int16_t y_scale;
    int16_t palette_count;
    int16_t half_cell_width;
    int16_t half_cell_height;
    int16_t grid_x_pitch, grid_y_pitch;
};
#pragma pack(pop)

static_assert(sizeof(StartupEnvironment) == 22);
static_assert(offsetof(StartupEnvironment, message_bar_line) == 0x0C);
static_assert(sizeof(ScreenEnvironment) == 30);
static_assert(offsetof(ScreenEnvironment, colour_mode) == 0x0C);
static_assert(offsetof(ScreenEnvironment, display_mask) == 0x1C);
static_assert(sizeof(OperationEnvironment) == 14);
static_assert(sizeof(DataSetAttributes) == 192);
static_assert(offsetof(DataSetAttributes, rect_tile) == 0x1E);
static_assert(offsetof(DataSetAttributes, round_rect_colour) == 0x3E);
static_assert(offsetof(DataSetAttributes, circle_tile) == 0x48);
static_assert(offsetof(DataSetAttributes, fan_tile) == 0x72);
static_assert(offsetof(DataSetAttributes, tile_paint_tile) == 0x96);
static_assert(offsetof(DataSetAttributes, tile_paint_length) == 0xB6);
static_assert(offsetof(DataSetAttributes, gstring_draw_mode) == 0xBE);
static_assert(sizeof(DataChangeAttributes) == 58);
static_assert(offsetof(DataChangeAttributes, tile) == 0x18);
static_assert(offsetof(DataChangeAttributes, string_draw_mode) == 0x38);
static_assert(sizeof(FunctionKeyTable) == 360);
static_assert(offsetof(FunctionKeyTable, labels80) == 0x28);
static_assert(offsetof(FunctionKeyTable, labels40) == 0xB4);
static_assert(offsetof(FunctionKeyTable, codes) == 0x140);

// Every word of the image sits on an even address, so pointers to its words are valid.
static_assert(offsetof(SettingsImage, startup) % 2 == 0);
static_assert(offsetof(SettingsImage, cell_tags) % 2 == 0);
static_assert(offsetof(SettingsImage, function_keys) % 2 == 0);

// The one image, zero at program load.
alignas(8) extern SettingsImage cfg_settings;

// The tables the defaults come from.
extern const uint16_t cfg_default_line_patterns[kPatternCount];
extern const int16_t cfg_default_tile_lengths[kPatternCount];
extern const int16_t cfg_default_fkey_columns[kCfgFunctionKeys];
extern const char* const cfg_default_fkey_labels[2 * kCfgFunctionKeys];  // 80 then 40 columns
extern const int16_t cfg_default_fkey_codes[kCfgFunctionKeys];
extern const int16_t cfg_grid_x_pitches[8];
extern const int16_t cfg_grid_y_pitches[6];
extern const uint16_t cfg_grid_dash_patterns[8];
// The used bytes of default tile n (4 or 16 of them) into tile, which holds 32.
void cfg_default_tile(int16_t n, uint8_t* tile);

// Fills the whole image with the built-in defaults and derives the run-time values. The
// path, the working palette and path slots 1-7 are left as they are.
void cfg_set_defaults();
// Bytes 0-2 0xFF, bytes 3-31 fill.
void cfg_fill_default_tile(uint8_t* tile, uint8_t fill);
void cfg_update_derived();
// The colour mode the graphics are set to: the stored one when it is 0-2, else 16 colours,
// so that a value from a settings file never reaches the graphics package out of range.
// The stored value stays until the user chooses another.
inline constexpr int16_t kCfgFallbackColourMode = 2;
int16_t cfg_colour_mode();
void cus_update_palette_size();
void cfg_grid_x_pitch();
int16_t cfg_grid_y_pitch();
// Programs palette_count entries of the colour mode's set (cfg_colour_mode), each word as
// the hardware of the mode takes it: from block 4 when
// source is nonzero, from the working palette when it is 0.
void cfg_apply_palette(int16_t source);
// Upper-cases the single-byte letters of the eight file names.
void cfg_upper_file_names();
// Blanks the rectangle, widened to whole double-width characters.
void cfg_clear_cells(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void cfg_clear_cell(int16_t x, int16_t y);
