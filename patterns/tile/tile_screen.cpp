#include "patterns/tile/tile_screen.h"

#include "patterns/editor_shell.h"
#include "patterns/hatch_tile.h"
#include "patterns/tile/tile_files.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "platform/shapes.h"
#include "platform/text_screen.h"

namespace {

// "ESC/右ボタン:メニュー"
const char kNotice[] = "ESC/\x89" "E\x83{\x83^\x83\x93:\x83\x81\x83j\x83\x85\x81[";
// "<KAVRO.EXE用タイルパターンエディタ ver1.0>"
const char kTitle[] = "<KAVRO.EXE\x97p\x83^\x83" "C\x83\x8B\x83p\x83^\x81[\x83\x93\x83G\x83" "f\x83" "B\x83^ ver1.0>";

struct TextAt {
    int16_t column, row;
    const char* text;
};
const TextAt kPanelTitles[] = {
    {1, 2, "\x83^\x83" "C\x83\x8B\x83p\x83^\x81[\x83\x93\x90\xDD\x92\xE8"},  // タイルパターン設定
    {51, 2, "\x83^\x83" "C\x83\x8B\x83p\x83^\x81[\x83\x93"},  // タイルパターン
    // タイルパターンファイル名
    {1, 19, "\x83^\x83" "C\x83\x8B\x83p\x83^\x81[\x83\x93\x83t\x83@\x83" "C\x83\x8B\x96\xBC"},
    {1, 21, "\x83^\x83" "C\x83\x8B\x83p\x83^\x81[\x83\x93\x94\xD4\x8D\x86"},  // タイルパターン番号
};
const TextAt kLabels[] = {
    {38, 2, "\x83p\x83\x8C\x83" "b\x83g"},  // パレット
    {2, 16, "<\x82P\x82U\x90i(H)>"},  // <１６進(H)>
    {54, 4, "<\x95`\x89\xE6\x8F\xF3\x91\xD4>"},  // <描画状態>
    {54, 9, "<\x83J\x83\x89\x81[\x83\x82\x81[\x83h>"},  // <カラーモード>
    {54, 12, "<\x83^\x83" "C\x83\x8B\x83p\x83^\x81[\x83\x93\x92\xB7(L)>"},  // <タイルパターン長(L)>
};
// "[%2d]バイト"
const char kLengthFormat[] = "[%2d]\x83o\x83" "C\x83g";

struct Box {
    int16_t x1, y1, x2, y2;
};
const Box kPanels[] = {{0, 24, 388, 288}, {388, 240, 639, 288}, {396, 24, 639, 232}, {0, 296, 639, 360}};

void hatch_box(const Box& b) {
    const int16_t planes = tile_state.colour_mode == 2 ? 4 : 3;
    gr_box(b.x1, b.y1, b.x2, b.y2, 0, 4, 0, tile_panel_hatch_length(planes), tile_panel_hatch(planes));
}

void fill_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour) {
    gr_box(x1, y1, x2, y2, colour, 2, 0, 0, nullptr);
}

void cell_box(int16_t column, int16_t row, int16_t* x1, int16_t* y1) {
    *x1 = int16_t(28 + 24 * column);
    *y1 = int16_t(56 + 24 * row);
}

void swatch_box(int16_t column, int16_t row, int16_t* x1, int16_t* y1) {
    *x1 = int16_t(308 + 24 * column);
    *y1 = int16_t(56 + 24 * row);
}

// The plane letters of the byte frames: the fill of the frames' band stops above them,
// so the band under it is hatched again to take away the letters of a longer length.
void draw_byte_frames(int16_t length, int16_t planes) {
    fill_box(104, 256, 616, 271, 1);
    const int16_t hatch_planes = tile_state.colour_mode == 2 ? 4 : 3;
    gr_box(104, 273, 616, 280, 0, 4, 0, tile_panel_hatch_length(hatch_planes),
           tile_panel_hatch(hatch_planes));
    for (int16_t i = 0; i < length; ++i) {
        tile_draw_glyph(int16_t(104 + 16 * i), 256, 16, kTilePlain);
        tile_draw_glyph(int16_t(108 + 16 * i), 273, int16_t(10 + i % planes), kTilePlain);
    }
}

}  // namespace

void tile_draw_cell(int16_t column, int16_t row, int16_t colour, int16_t border_colour) {
    int16_t x, y;
    cell_box(column, row, &x, &y);
    gr_framed_box(x, y, int16_t(x + 23), int16_t(y + 23), border_colour, 1, 3, colour, 0, nullptr);
}

void tile_draw_grid_cursor(int16_t column, int16_t row, int16_t colour) {
    int16_t x, y;
    cell_box(column, row, &x, &y);
    gr_framed_box(x, y, int16_t(x + 23), int16_t(y + 23), colour, 1, 0, 0, 0, nullptr);
}

void tile_draw_palette_cursor(int16_t column, int16_t row, int16_t colour) {
    int16_t x, y;
    swatch_box(column, row, &x, &y);
    gr_framed_box(x, y, int16_t(x + 23), int16_t(y + 23), colour, 1, 0, 0, 0, nullptr);
}

void tile_draw_row_arrow(int16_t arrow, int16_t colour) {
    tile_draw_glyph(232, arrow == 0 ? 134 : 154, arrow == 0 ? 14 : 15, colour);
}

void tile_put_hex_text(const uint8_t* buffer, int16_t length) {
    tv_locate(13, 16);
    for (int16_t i = 0; i < length; ++i) {
        char digits[3];
        tile_byte_to_hex(buffer[i], digits);
        tv_put_string(digits);
    }
}

void tile_draw_preview(const uint8_t* buffer, int16_t length) {
    gr_box(456, 88, 568, 128, 7, 4, 0, length, buffer);
}

void tile_draw_pattern_area(const uint8_t* buffer, int16_t length,
                            uint16_t grid[kTileGridSize][kTileGridSize], int16_t last_row) {
    ms_show(0);
    fill_box(27, 55, 220, 248, 1);
    for (int16_t r = 0; r <= last_row; ++r)
        for (int16_t c = 0; c < kTileGridSize; ++c) tile_draw_cell(c, r, int16_t(grid[r][c]), kTilePlain);
    draw_byte_frames(length, tile_state.planes);
    tv_set_attr(0xE1);
    tv_blanks_at(13, 16, 80 - 13);  // to the end of the row
    tile_put_hex_text(buffer, length);
    tv_printf_at(57, 13, kLengthFormat, length);
    tile_draw_preview(buffer, length);
}

void tile_draw_palette_label(int16_t colour, int16_t selected) {
    const int16_t r = int16_t(colour % 8);
    const int16_t y = int16_t(64 + 24 * r);
    const int16_t box_colour = selected ? 7 : 1;
    const int16_t digit_colour = selected ? 1 : 7;
    if (colour < 8) {
        fill_box(296, int16_t(y - 1), 303, int16_t(y + 7), box_colour);
        tile_draw_glyph(296, y, colour, digit_colour);
    } else if (colour < 10) {
        fill_box(360, int16_t(y - 1), 367, int16_t(y + 7), box_colour);
        tile_draw_glyph(360, y, colour, digit_colour);
    } else {
        fill_box(360, int16_t(y - 1), 373, int16_t(y + 7), box_colour);
        tile_draw_glyph(360, y, 1, digit_colour);
        tile_draw_glyph(365, y, int16_t(colour - 10), digit_colour);
    }
}

void tile_draw_palette() {
    fill_box(290, 55, 375, 248, 1);
    for (int16_t i = 0; i < tile_state.colours; ++i) {
        int16_t x, y;
        swatch_box(int16_t(i / 8), int16_t(i % 8), &x, &y);
        gr_framed_box(x, y, int16_t(x + 23), int16_t(y + 23), kTilePlain, 1, 3, i, 0, nullptr);
        tile_draw_palette_label(i, 0);
    }
}

void tile_mark_length_field(int16_t attr) { tv_fill_attr(58, 13, 59, 13, attr); }

void tile_mark_hex_strip(int16_t attr, int16_t length) {
    if (length > 0) tv_fill_attr(13, 16, int16_t(2 * length + 12), 16, attr);
}

void tile_set_focus_marks(int16_t length_attr, int16_t hex_attr, int16_t grid_colour,
                          int16_t arrow_colour, int16_t palette_colour) {
    ms_show(0);
    tile_mark_length_field(length_attr);
    tile_mark_hex_strip(hex_attr, tile_state.length);
    tile_draw_grid_cursor(tile_state.cursor_column, tile_state.cursor_row, grid_colour);
    tile_draw_row_arrow(tile_state.arrow, arrow_colour);
    tile_draw_palette_cursor(tile_state.palette_column, tile_state.palette_row, palette_colour);
}

void tile_show_marks(TileMarks preset) {
    struct Marks {
        int16_t length_attr, hex_attr, grid, arrow, palette;
    };
    static const Marks presets[] = {
        {0xE1, 0xE1, 4, 7, 7}, {0xE1, 0xE1, 7, 4, 7}, {0xE1, 0xE1, 7, 7, 4},
        {0xC5, 0xE1, 7, 7, 7}, {0xE1, 0xC5, 7, 7, 7}, {0xE1, 0xE1, 7, 7, 7},
    };
    const Marks& m = presets[preset];
    tile_set_focus_marks(m.length_attr, m.hex_attr, m.grid, m.arrow, m.palette);
}

void tile_draw_screen() {
    shell_draw_frame(kTitle, kNotice);
    for (const TextAt& t : kPanelTitles) tv_printf_at(t.column, t.row, " %s ", t.text);
    for (const Box& b : kPanels) hatch_box(b);
    tv_set_attr(0xE1);
    for (const TextAt& t : kLabels) tv_put_string_at(t.column, t.row, t.text);
    tile_draw_row_arrow(0, kTilePlain);
    tile_draw_row_arrow(1, kTilePlain);
    tile_draw_pattern_area(tile_edit_buffer(), tile_state.length, tile_state.grid, tile_state.last_row);
    tile_draw_palette();
    tile_draw_palette_label(tile_state.colour, 1);
    tv_set_attr(0xE1);
    tv_printf_at(57, 10, "'%s'", tile_colour_mode_name(tile_state.colour_mode));
    tile_put_path_tail(2, 20, tile_store()->paths.names[kPathSlotTilePatterns], 76);
    tv_set_attr(0xE1);
    tv_printf_at(24, 21, "No.%03d", tile_store()->patterns.current_tile + 1);
}
