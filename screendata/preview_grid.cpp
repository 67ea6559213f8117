// The layout grid: a mesh of solid lines or rows of dots, at the pitches of the grid
// spacing, down to the bottom of the screen's graphic area, drawn with one-plane lines.
// Every value that picks a table entry or a bound is brought inside it here and nothing
// is stored back, except the pitches, which the settings derive again as always.
#include "customizer/settings_image.h"
#include "platform/graphics.h"
#include "screendata/preview.h"

namespace {

constexpr int16_t kRight = 639;
constexpr int16_t kWidth = 640;
constexpr int16_t kSolid = int16_t(0xFFFF);
constexpr int16_t kWideDotPitch = 32;  // wider than a 16-bit pattern: drawn dot by dot
constexpr int16_t kLastWideDot = 608;
constexpr int16_t kGreenPlane = 4;

struct Grid {
    int16_t x_pitch, y_pitch;
    int16_t bottom;
    int16_t plane;
    int16_t dash;
};

int16_t spacing_index(int16_t spacing) { return spacing >= 0 && spacing <= 3 ? spacing : 0; }

int16_t plane_of(int16_t colour) {
    return colour == 1 || colour == 2 || colour == 4 ? colour : kGreenPlane;
}

Grid grid_of_settings() {
    SettingsImage& s = cfg_settings;
    cfg_grid_x_pitch();
    cfg_grid_y_pitch();
    const int16_t last_line = int16_t(gr_lines() - 1);
    int16_t bottom = s.graphic_y_limit;
    if (bottom > last_line) bottom = last_line;
    if (bottom < 0) bottom = 0;
    const int dash = (s.is_40_columns ? 4 : 0) + spacing_index(s.screen.grid_x_spacing);
    return Grid{s.grid_x_pitch, s.grid_y_pitch, bottom, plane_of(s.screen.grid_colour),
                int16_t(cfg_grid_dash_patterns[dash])};
}

void line(const Grid& g, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t pattern) {
    gr_plane_line(x1, y1, x2, y2, g.plane, pattern);
}

void draw_mesh(const Grid& g) {
    for (int16_t y = 0; y <= g.bottom; y = int16_t(y + g.y_pitch)) line(g, 0, y, kRight, y, kSolid);
    line(g, 0, g.bottom, kRight, g.bottom, kSolid);
    for (int16_t x = 0; x < kWidth; x = int16_t(x + g.x_pitch)) line(g, x, 0, x, g.bottom, kSolid);
    line(g, kRight, 0, kRight, g.bottom, kSolid);
}

// One row of the dotted grid: the dash pattern across, or one dot every 32 pixels, and a
// dot at the right edge.
void dot_row(const Grid& g, int16_t y, bool wide) {
    if (wide)
        for (int16_t x = 0; x <= kLastWideDot; x = int16_t(x + kWideDotPitch)) line(g, x, y, x, y, g.dash);
    else
        line(g, 0, y, kRight, y, g.dash);
    line(g, kRight, y, kRight, y, kSolid);
}

void draw_dots(const Grid& g, bool wide) {
    for (int16_t y = 0; y <= g.bottom; y = int16_t(y + g.y_pitch)) dot_row(g, y, wide);
    dot_row(g, g.bottom, wide);
}

}  // namespace

void sd_draw_grid() {
    const ScreenEnvironment& sc = cfg_settings.screen;
    const Grid g = grid_of_settings();
    if (g.x_pitch < 1 || g.y_pitch < 1) return;  // a pitch of 0 would never end a row loop
    if (sc.grid_kind != 0)
        draw_mesh(g);
    else
        draw_dots(g, sc.text_columns == 40 && sc.grid_x_spacing == 3);
}

void sd_redraw_grid_on_top() {
    const ScreenEnvironment& sc = cfg_settings.screen;
    if (sc.grid_display == 1 && sc.grid_position == 1) sd_draw_grid();
}
