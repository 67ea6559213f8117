// The line editor's screen: title and status rows, three hatched panels, the row of 16
// cells, the value in hexadecimal and a preview line drawn with the pattern.
#include "patterns/editor_shell.h"
#include "patterns/hatch_tile.h"
#include "patterns/line/line_editor.h"
#include "patterns/line/line_model.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "platform/shapes.h"
#include "platform/text_screen.h"

namespace {

// "<KAVRO.EXE用ラインパターンエディタ ver1.0>"
const char kTitle[] =
    "<KAVRO.EXE\x97\x70\x83\x89\x83\x43\x83\x93\x83\x70\x83\x5e\x81\x5b\x83\x93\x83\x47\x83\x66"
    "\x83\x42\x83\x5e ver1.0>";
// "ESC・右ボタン:メニュー"
const char kNotice[] = "ESC\x81\x45\x89\x45\x83\x7b\x83\x5e\x83\x93:\x83\x81\x83\x6a\x83\x85\x81\x5b";
// "ラインパターン設定", "ラインパターン", "ラインパターンファイル名", "ラインパターン番号"
const char kPanelSetting[] = "\x83\x89\x83\x43\x83\x93\x83\x70\x83\x5e\x81\x5b\x83\x93\x90\xdd\x92\xe8";
const char kPanelPattern[] = "\x83\x89\x83\x43\x83\x93\x83\x70\x83\x5e\x81\x5b\x83\x93";
const char kPanelFile[] =
    "\x83\x89\x83\x43\x83\x93\x83\x70\x83\x5e\x81\x5b\x83\x93\x83\x74\x83\x40\x83\x43\x83\x8b"
    "\x96\xbc";
const char kPanelNumber[] = "\x83\x89\x83\x43\x83\x93\x83\x70\x83\x5e\x81\x5b\x83\x93\x94\xd4\x8d\x86";
// "<描画状態>", "<１６進データ(H)>"
const char kLabelDrawing[] = "<\x95\x60\x89\xe6\x8f\xf3\x91\xd4>";
const char kLabelHex[] = "<\x82\x50\x82\x55\x90\x69\x83\x66\x81\x5b\x83\x5e(H)>";

constexpr int16_t kCellX = 8, kCellY = 136, kCellStep = 24, kCellSize = 24;

void hatch_panel(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    int16_t planes = gr_has_16_colours() ? 4 : 3;
    gr_box(x1, y1, x2, y2, 0, 4, 0, tile_panel_hatch_length(planes), tile_panel_hatch(planes));
}

void cell_box(int16_t k, int16_t colour, int16_t kind, int16_t fill) {
    int16_t x = int16_t(kCellX + kCellStep * k);
    gr_framed_box(x, kCellY, int16_t(x + kCellSize - 1), int16_t(kCellY + kCellSize - 1), colour,
                  1, kind, fill, 0, nullptr);
}

}  // namespace

void line_draw_screen() {
    shell_draw_frame(kTitle, kNotice);
    tv_printf_at(1, 2, " %s ", kPanelSetting);
    tv_printf_at(52, 2, " %s ", kPanelPattern);
    tv_printf_at(1, 17, " %s ", kPanelFile);
    tv_printf_at(1, 20, " %s ", kPanelNumber);
    hatch_panel(0, 24, 400, 256);
    hatch_panel(408, 24, 639, 256);
    hatch_panel(0, 263, 639, 360);
    tv_set_attr(0xE1);
    tv_put_string_at(55, 4, kLabelDrawing);
    tv_put_string_at(55, 11, kLabelHex);
    line_draw_value();
    tv_set_attr(0xE1);
    PatternStore* store = tile_store();
    tile_put_path_tail(2, 18, store->paths.names[kPathSlotLinePatterns], 76);
    tv_printf_at(3, 21, "No.%03d", store->patterns.current_line + 1);
}

void line_draw_value() {
    ms_show(0);
    uint16_t w = line_cells_to_word();
    tv_set_attr(0xE1);
    tv_printf_at(59, 13, "[%04X]h", unsigned(w));
    gr_box(472, 96, 584, 144, kLineFrameColour, 3, 0, 0, nullptr);
    gr_line(473, 120, 583, 120, 5, 1, int16_t(w));
    for (int16_t k = 0; k < kLineCells; ++k) line_draw_cell(k);
}

void line_draw_cell(int16_t k) { cell_box(k, kLineFrameColour, 3, line_cells[k] == 1 ? 5 : 0); }

void line_draw_cell_cursor(int16_t colour) { cell_box(line_cursor, colour, 0, 0); }

void line_mark_hex_value(int16_t attr) { tv_fill_attr(60, 13, 63, 13, attr); }
