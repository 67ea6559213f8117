// The line editor's model.
#include "patterns/line/line_model.h"

#include "patterns/editor_shell.h"
#include "pc98/run_state.h"

int16_t line_cells[kLineCells];
PC98_RUN_STATE(line_cells);
int16_t line_cursor;
PC98_RUN_STATE(line_cursor);

void line_word_to_cells(uint16_t w) {
    for (int k = 0; k < kLineCells; ++k) line_cells[k] = int16_t((w >> (15 - k)) & 1);
}

uint16_t line_cells_to_word() {
    uint16_t w = 0;
    for (int k = 0; k < kLineCells; ++k) w = uint16_t(w + (line_cells[k] << (15 - k)));
    return w;
}

void line_toggle_cell(int16_t k) { line_cells[k] = line_cells[k] == 0 ? 1 : 0; }

void line_reset() {
    line_word_to_cells(0);
    PatternSet& set = tile_store()->patterns;
    for (uint16_t& p : set.line_patterns) p = 0;
    set.current_line = 0;
    line_cursor = 0;
}

void line_after_load_reset() {
    line_word_to_cells(0);
    tile_store()->patterns.current_line = 0;
    tile_modified = 0;
}
