// The text layer of the preview: the cells of the settings image written row by row over
// the text image, each row that holds a cell in the scanned columns costing one step.
#include <algorithm>

#include "customizer/settings_image.h"
#include "platform/text_screen.h"
#include "screendata/preview.h"
#include "screendata/sd_reader.h"

namespace {

bool row_holds_cell(const TextCell* row, int16_t last_column) {
    for (int16_t c = 0; c <= last_column; ++c)
        if (row[c].kind != kCellBlank) return true;
    return false;
}

}  // namespace

void sd_draw_text_layer(int16_t step) {
    tv_show_cursor(0);
    tv_clear();
    const SettingsImage& s = cfg_settings;
    if (s.screen.display_mask == kSdHideText || s.screen.display_mask == kSdHideAll) return;
    if (s.paths.names[1][0] != '\0') sd_load_text_image();

    // The derived bounds and the column count come from the settings file: kept inside
    // the 80 x 25 layer, so that no row is read past its end.
    const int16_t last_row = std::clamp<int16_t>(s.last_row, -1, kCfgRows - 1);
    const int16_t last_column = std::clamp<int16_t>(s.last_column, -1, kCfgColumns - 1);
    const int16_t width = std::clamp<int16_t>(s.screen.text_columns, 0, kCfgColumns);
    for (int16_t r = 0; r <= last_row; ++r) {
        if (!row_holds_cell(s.cells[r], last_column)) continue;
        sd_step_wait(&step);
        tv_put_cells_at(0, r, s.cells[r], 0, width);
    }
}
