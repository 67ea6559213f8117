// The settings image's built-in defaults and the routines that work on the image directly:
// derived values, grid pitches, the palette, file names in upper case, clearing cells.
#include <algorithm>
#include <cstring>

#include "customizer/settings_image.h"
#include "pc98/run_state.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"

alignas(8) SettingsImage cfg_settings;
namespace {
void release_objects(SettingsImage& s) { sd_release_table(s.objects); }
}  // namespace
PC98_RUN_STATE(cfg_settings, release_objects);

const uint16_t cfg_default_line_patterns[kPatternCount] = {
    0xFFFF, 0xFFFE, 0xFFFC, 0xFFF8, 0xFFF0, 0xFFE0, 0xFFC0, 0xFF80, 0xFF00, 0xFE00,
    0xFC00, 0xF800, 0xF000, 0xE000, 0xC000, 0x8000, 0x0000, 0xFEFE, 0xFCFC, 0xF8F8,
    0xF0F0, 0xE0E0, 0xC0C0, 0x8080, 0xEEEE, 0xCCCC, 0x8888, 0xAAAA, 0xFFFA, 0xFFF6,
    0xFFEE, 0xFFDE, 0xFFBE, 0xFF7E, 0xFFE4, 0xFF88, 0xFE10, 0xF820, 0xE040, 0xFFCC,
    0xFF18, 0xFC30, 0xF060, 0xFF9C, 0xFE38, 0xF870, 0xFAFA, 0xE4E4, 0xF6F6, 0xD6D6,
    0xFFEA, 0xFF94, 0xFE28, 0xF850, 0xE0A0, 0x0280, 0xFFD2, 0xFF24, 0xFE48, 0xF090,
    0xE120, 0x0240, 0xFFA2, 0xFF44, 0xFE88, 0xE110, 0xC220, 0x0440, 0xFE82, 0xF904,
    0xE208, 0x8410, 0xFD02, 0xF204, 0xC408, 0x0810, 0xFA02, 0xE404, 0xFFB6, 0xFE6C,
    0xF8D8, 0xE1B0, 0x8360, 0x0360, 0xB6B6, 0xFF66, 0xFCCC, 0xF198, 0xC330, 0x0660,
    0xFEC6, 0xF98C, 0xE318, 0x8630, 0x0C60, 0xFFAA, 0xF924, 0xFE54, 0xFDB6, 0xF36C,
};

namespace {

constexpr int kSolidTiles = 16;
constexpr int kTileRowBytes = 4;
constexpr int kFamilySize = 8;

// A family of patterned tiles: tile k >= 1 puts the row masks into the planes named by
// the bits of k; tile 0 of the family has rows of its own.
struct TileFamily {
    uint8_t masks[4];
    bool bright;        // plane 3 carries the masks (or tile 0's rows) too
    uint8_t zero_rows[4];
};

constexpr TileFamily kFamilies[] = {
    {{0x11, 0x22, 0x44, 0x88}, false, {0xEE, 0xDD, 0xBB, 0x77}},
    {{0x11, 0x22, 0x44, 0x88}, true, {0xEE, 0xDD, 0xBB, 0x77}},
    {{0x88, 0x44, 0x22, 0x11}, false, {0x77, 0xBB, 0xDD, 0xEE}},
    {{0x88, 0x44, 0x22, 0x11}, true, {0x77, 0xBB, 0xDD, 0xEE}},
    {{0xFF, 0x00, 0xFF, 0x00}, false, {0x00, 0xFF, 0x00, 0x00}},
    {{0xFF, 0x00, 0xFF, 0x00}, true, {0x00, 0xFF, 0x00, 0x00}},
    {{0xAA, 0xAA, 0xAA, 0xAA}, false, {0xEE, 0xEE, 0xEE, 0xEE}},
    {{0xAA, 0xAA, 0xAA, 0xAA}, true, {0xEE, 0xEE, 0xEE, 0xEE}},
    {{0x55, 0xFF, 0x55, 0xFF}, false, {0xAA, 0x00, 0xAA, 0x00}},
    {{0x55, 0xFF, 0x55, 0xFF}, true, {0xAA, 0x00, 0xAA, 0x00}},
    {{0x11, 0x11, 0x11, 0xFF}, false, {0xEE, 0xEE, 0xEE, 0x00}},
};

constexpr TextCell kBlankCell = {0x20, 0x00, kCellBlank, 0xE1};

}  // namespace

const int16_t cfg_default_tile_lengths[kPatternCount] = {
#define L4 4, 4, 4, 4
#define L16 16, 16, 16, 16
    L4, L4, L4, L4,
    L16, L16, L16, L16, L16, L16, L16, L16, L16, L16, L16,
    L16, L16, L16, L16, L16, L16, L16, L16, L16, L16,
#undef L4
#undef L16
};

const int16_t cfg_default_fkey_columns[kCfgFunctionKeys] = {
    4, 11, 18, 25, 32, 42, 49, 56, 63, 70,
    4, 7, 10, 13, 16, 22, 25, 28, 31, 34,
};

const char* const cfg_default_fkey_labels[2 * kCfgFunctionKeys] = {
    " Set  ", " Edit ", "Attrib", "Change", " File ", " Lang ", "ReDisp", "Clear ", "EnvDsp",
    " Quit ", "Group ", "Palete", " TChg ", " GChg ", "FilLst", "TGroup", "GGroup", "MForm ",
    "EnvOpe", "Option",
    "Se", "Ed", "At", "Ch", "Fi", "Lg", "Rd", "Cl", "Ev", "Qt",
    "Gp", "Pl", "Tc", "Gc", "Fl", "Tg", "Gg", "Mf", "Eo", "Op",
};

const int16_t cfg_default_fkey_codes[kCfgFunctionKeys] = {
    1, 2, 4, 5, 9, 13, 7, 8, 11, 15, 3, 6, 16, 17, 10, 18, 19, 107, 12, 14,
};

const int16_t cfg_grid_x_pitches[8] = {2, 4, 8, 16, 4, 8, 16, 32};
const int16_t cfg_grid_y_pitches[6] = {4, 8, 16, 5, 10, 20};
const uint16_t cfg_grid_dash_patterns[8] = {0xAAAA, 0x8888, 0x8080, 0x8000,
                                            0x8888, 0x8080, 0x8000, 0x8000};

void cfg_default_tile(int16_t n, uint8_t* tile) {
    if (n < kSolidTiles) {
        for (int p = 0; p < kTileRowBytes; ++p) tile[p] = (n >> p) & 1 ? 0xFF : 0x00;
        return;
    }
    const TileFamily& family = kFamilies[(n - kSolidTiles) / kFamilySize];
    int k = (n - kSolidTiles) % kFamilySize;
    for (int r = 0; r < 4; ++r) {
        uint8_t* row = tile + r * kTileRowBytes;
        uint8_t value = k == 0 ? family.zero_rows[r] : family.masks[r];
        for (int p = 0; p < 3; ++p) row[p] = k == 0 || (k >> p) & 1 ? value : 0x00;
        row[3] = family.bright ? value : 0x00;
    }
}

void cfg_fill_default_tile(uint8_t* tile, uint8_t fill) {
    std::memset(tile, 0xFF, 3);
    std::memset(tile + 3, fill, kCfgTileBytes - 3);
}

namespace {

void set_screen_defaults(ScreenEnvironment& s) {
    s = ScreenEnvironment{80, 25, 7, 1, 0, 3, 0, 0, 0, 0, 1, 1, 0, 4, 3};
    s.colour_mode = gr_has_16_colours() ? 2 : 0;
}

void set_data_set_defaults(DataSetAttributes& a) {
    std::memset(&a, 0, sizeof a);
    a.text_string_attr = a.ruled_line_attr = a.input_field_attr = 0xE1;
    a.dot_colour = a.line_colour = a.rect_colour = a.round_rect_colour = 7;
    a.circle_colour = a.arc_colour = a.fan_colour = 7;
    a.paint_colour = a.paint_edge_colour = a.tile_paint_edge_colour = a.gstring_colour = 7;
    a.line_pattern = a.rect_line_pattern = 0xFFFF;
    a.rect_tile_length = a.circle_tile_length = a.fan_tile_length = a.tile_paint_length = 4;
    for (uint8_t* tile : {a.rect_tile, a.circle_tile, a.fan_tile, a.tile_paint_tile})
        cfg_fill_default_tile(tile, 0x00);
}

void set_data_change_defaults(DataChangeAttributes& a) {
    a = DataChangeAttributes{0xE5, 2, 1, 7, 1, 4, 8, 8, 1, 2, 0xAAAA, 32, {}, 4};
    cfg_fill_default_tile(a.tile, 0x11);
}

void set_pattern_defaults(PatternSet& set) {
    set.current_line = 0;
    set.current_tile = 0;
    for (int i = 0; i < kPatternCount; ++i) {
        set.line_patterns[i] = cfg_default_line_patterns[i];
        set.tile_lengths[i] = cfg_default_tile_lengths[i];
        std::memset(set.tiles[i], 0, kTileBytes);
        uint8_t bitmap[kTileBytes] = {};
        cfg_default_tile(int16_t(i), bitmap);
        std::memcpy(set.tiles[i], bitmap, size_t(set.tile_lengths[i]));
    }
}

void empty_list(ListTable& list) {
    list.count = 0;
    for (int i = 0; i < kListEntries; ++i) {
        list.titles[i][0] = '\0';
        list.programs[i][0] = '\0';
    }
}

void set_function_key_defaults(FunctionKeyTable& keys) {
    for (int i = 0; i < kCfgFunctionKeys; ++i) {
        keys.label_columns[i] = cfg_default_fkey_columns[i];
        keys.codes[i] = cfg_default_fkey_codes[i];
        std::strncpy(keys.labels80[i], cfg_default_fkey_labels[i], kCfgFkeyLabelBytes);
        std::strncpy(keys.labels40[i], cfg_default_fkey_labels[kCfgFunctionKeys + i],
                     kCfgFkeyLabelBytes);
    }
}

}  // namespace

void cfg_set_defaults() {
    SettingsImage& s = cfg_settings;
    s.startup = StartupEnvironment{};
    set_screen_defaults(s.screen);
    s.operation = OperationEnvironment{1, 0, 1, 0, 0, 0, 0};
    cfg_clear_cells(0, 0, kCfgColumns - 1, kCfgRows - 1);
    s.objects = ObjectTable{nullptr, 0, kSdCustomizerLimit};
    s.modified = 0;
    set_data_set_defaults(s.data_set_attrs);
    set_data_change_defaults(s.data_change_attrs);
    set_pattern_defaults(s.patterns);
    empty_list(s.language_list);
    empty_list(s.option_list);
    set_function_key_defaults(s.function_keys);
    s.cursor_column = 0;
    s.cursor_row = 1;
    s.graphic_x = 320;
    s.graphic_y = 199;
    gr_copy_default_palettes(&s.palette);
    s.paths.names[0][0] = '\0';
    cfg_update_derived();
}

void cfg_update_derived() {
    SettingsImage& s = cfg_settings;
    const ScreenEnvironment& sc = s.screen;
    if (sc.text_columns == 40 && s.cursor_column > 39) {
        s.cursor_column = 39;
        tv_locate(s.cursor_column, s.cursor_row);
    }
    if (sc.text_lines == 20 && s.cursor_row > 19) {
        s.cursor_row = 19;
        tv_locate(s.cursor_column, s.cursor_row);
    }
    if (sc.fkey_line == 1 && s.cursor_row == sc.text_lines - 1) {
        --s.cursor_row;
        tv_locate(s.cursor_column, s.cursor_row);
    }
    s.is_40_columns = sc.text_columns == 40;
    s.is_20_lines = sc.text_lines == 20;
    s.is_6x8_font = sc.text_font == 6;
    s.last_column = int16_t(sc.text_columns - 1);
    s.last_row = int16_t(sc.text_lines - sc.fkey_line - 1);
    if (sc.resolution == 0 && s.graphic_y > 199) {
        s.graphic_y = 199;
        ms_set_position(s.graphic_x, 199);
    }
    s.graphic_y_limit = sc.resolution != 0 ? 399 : 199;
    s.y_scale = sc.resolution != 0 ? 1 : 2;
    cus_update_palette_size();
    s.half_cell_width = s.is_40_columns ? 8 : 4;
    s.half_cell_height = int16_t((s.is_20_lines ? 10 : 8) / s.y_scale);
    cfg_grid_x_pitch();
    cfg_grid_y_pitch();
}

int16_t cfg_colour_mode() {
    const int16_t mode = cfg_settings.screen.colour_mode;
    return mode >= 0 && mode <= 2 ? mode : kCfgFallbackColourMode;
}

void cus_update_palette_size() { cfg_settings.palette_count = cfg_colour_mode() == 2 ? 16 : 8; }

// The spacing indexes come from the settings file; one outside its table counts as the
// table's first entry so that a lookup never leaves it.
void cfg_grid_x_pitch() {
    SettingsImage& s = cfg_settings;
    int16_t spacing = s.screen.grid_x_spacing;
    if (spacing < 0 || spacing > 3) spacing = 0;
    s.grid_x_pitch = cfg_grid_x_pitches[(s.is_40_columns ? 4 : 0) + spacing];
}

int16_t cfg_grid_y_pitch() {
    SettingsImage& s = cfg_settings;
    int16_t spacing = s.screen.grid_y_spacing;
    if (spacing < 0 || spacing > 2) spacing = 0;
    // A scale that was never derived gives no pitch rather than a division by zero.
    const int16_t table_pitch = cfg_grid_y_pitches[(s.is_20_lines ? 3 : 0) + spacing];
    s.grid_y_pitch = s.y_scale > 0 ? int16_t(table_pitch / s.y_scale) : int16_t(0);
    return s.grid_y_pitch;
}

namespace {

// A stored word as the hardware of the mode takes it: the code bits 0-2 in the digital
// mode, the component bits 0-11 in the analog modes; the bits above are dropped.
uint16_t hardware_palette_word(int16_t mode, uint16_t word) {
    return uint16_t(word & (mode == 0 ? 0x007 : 0xFFF));
}

}  // namespace

void cfg_apply_palette(int16_t source) {
    const SettingsImage& s = cfg_settings;
    const PaletteTable& table = source != 0 ? s.palette : s.working_palette;
    const int16_t mode = cfg_colour_mode();
    const int first = 8 * mode;
    for (int i = 0; i < s.palette_count && first + i < 32; ++i)
        gr_set_palette(int16_t(i), int16_t(hardware_palette_word(mode, table.words[first + i])));
}

void cfg_upper_file_names() {
    for (char* name : cfg_settings.paths.names) {
        for (int i = 0; i < kPathSlotSize && name[i] != '\0'; ++i) {
            if (sj_is_lead(uint8_t(name[i])) && i + 1 < kPathSlotSize && name[i + 1] != '\0') {
                ++i;  // the trail byte stays as it is
            } else if (name[i] >= 'a' && name[i] <= 'z') {
                name[i] = char(name[i] - 'a' + 'A');
            }
        }
    }
}

void cfg_clear_cell(int16_t x, int16_t y) {
    cfg_settings.cells[y][x] = kBlankCell;
    cfg_settings.cell_tags[y][x] = 0;
}

void cfg_clear_cells(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    x1 = std::max<int16_t>(x1, 0);
    y1 = std::max<int16_t>(y1, 0);
    x2 = std::min<int16_t>(x2, kCfgColumns - 1);
    y2 = std::min<int16_t>(y2, kCfgRows - 1);
    for (int16_t y = y1; y <= y2; ++y) {
        if (x1 > x2) break;
        const TextCell* row = cfg_settings.cells[y];
        if (row[x1].kind == kCellRightHalf && x1 > 0) cfg_clear_cell(int16_t(x1 - 1), y);
        if (row[x2].kind == kCellLeftHalf && x2 < kCfgColumns - 1)
            cfg_clear_cell(int16_t(x2 + 1), y);
        for (int16_t x = x1; x <= x2; ++x) cfg_clear_cell(x, y);
    }
}
