// The graphic layer of the preview: colours and palette of the screen, then the graphic
// image, the grid below or above the objects, the objects in table order (one step each)
// and, when the main program starts in graphic editing, the selection handles.
#include "customizer/settings_image.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "screendata/preview.h"
#include "screendata/sd_reader.h"

namespace {

constexpr int16_t kGridBelowObjects = 2;
constexpr int16_t kStartInDataEdit = 1;
constexpr int16_t kFirstGraphicEdit = 5;  // "Graphic Copy" and the edit items after it

bool grid_shown() { return cfg_settings.screen.grid_display == 1; }

}  // namespace

void sd_draw_graphic_layer(int16_t step) {
    const SettingsImage& s = cfg_settings;
    ms_show(0);
    // The colour mode as the settings use it (a damaged one as sixteen colours), and the
    // palette entries of that mode.
    gr_set_colours(7, 0, 0, cfg_colour_mode());
    cus_update_palette_size();
    cfg_apply_palette(1);
    gr_clear();
    if (s.screen.display_mask == kSdHideGraphics || s.screen.display_mask == kSdHideAll) return;
    if (s.paths.names[2][0] != '\0') sd_load_graphic_image();

    const bool grid_below = s.screen.grid_position == kGridBelowObjects;
    if (grid_shown() && grid_below) sd_draw_grid();
    for (uint16_t i = 0; i < s.objects.count; ++i) {
        sd_step_wait(&step);
        sd_draw_object(i);
    }
    if (grid_shown() && !grid_below) sd_draw_grid();
    if (s.startup.start_mode == kStartInDataEdit && s.startup.edit_kind >= kFirstGraphicEdit)
        sd_draw_selection_handles();
}
