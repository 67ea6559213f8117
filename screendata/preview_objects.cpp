// Drawing one graphic object of the settings image through the graphics layer, by a
// table of the kinds' drawers. The records come from a screen-data file: a draw value
// outside its kind's list draws nothing (the drawing calls know only the listed ones),
// tile lengths are held to the 32 bytes a tile has, and a paint seed off the screen
// paints nothing.
#include <cstring>

#include "customizer/attr_display.h"
#include "customizer/attr_value_lists.h"
#include "customizer/settings_image.h"
#include "platform/glyphs.h"
#include "platform/graphics.h"
#include "platform/shapes.h"
#include "platform/text_screen.h"
#include "screendata/preview.h"
#include "screendata/screen_data.h"

namespace {

constexpr int16_t kTileDraw = 3;  // circles and fans: filled with the tile
constexpr int16_t kScreenWidth = 640;
constexpr int16_t kFirstOffscreenY = 200;  // paint seeds from here lie off a 200-line screen

bool in_list(int16_t value, int16_t last) { return value >= 0 && value <= last; }

// The package refuses a paint seed outside its page, and a seed below the lines of a
// 200-line screen would paint from outside the screen: both are skipped.
bool seed_on_screen(int16_t x, int16_t y) {
    return x >= 0 && x < kScreenWidth && y >= 0 && y < gr_lines() &&
           (cfg_settings.screen.resolution != 0 || y < kFirstOffscreenY);
}

void draw_dot(const GraphicObject* o) {
    const auto& d = sd_record<ObjDot>(o);
    gr_pset(d.x, d.y, d.colour);
}

void draw_line(const GraphicObject* o) {
    const auto& l = sd_record<ObjLine>(o);
    if (!in_list(l.style, kAttrLastLineDraw)) return;
    gr_line(l.x1, l.y1, l.x2, l.y2, l.colour, l.style, int16_t(l.line_pattern));
}

// The parameter word is the line pattern, the fill colour and the tile length at once;
// the draw value says which of them the package reads.
void draw_rectangle(const GraphicObject* o) {
    const auto& r = sd_record<ObjRectangle>(o);
    if (!in_list(r.draw, kAttrLastRectDraw)) return;
    gr_box(r.x1, r.y1, r.x2, r.y2, r.colour, r.draw, int16_t(r.param),
           cus_tile_length(int16_t(r.param)), r.tile);
}

void draw_round_rect(const GraphicObject* o) {
    const auto& r = sd_record<ObjRoundRect>(o);
    gr_round_rect(r.x1, r.y1, r.x2, r.y2, r.radius_x, r.radius_y, r.colour);
}

// The fill word of circles and fans: a colour, or for the tile draw the tile length.
int16_t fill_argument(int16_t draw, uint16_t fill) {
    return draw == kTileDraw ? cus_tile_length(int16_t(fill)) : int16_t(fill);
}

void draw_circle(const GraphicObject* o) {
    const auto& c = sd_record<ObjCircle>(o);
    if (!in_list(c.draw, kAttrLastCircleDraw)) return;
    gr_ellipse(c.cx, c.cy, c.rx, c.ry, c.colour, c.draw, fill_argument(c.draw, c.fill), c.tile);
}

void draw_arc(const GraphicObject* o) {
    const auto& a = sd_record<ObjArc>(o);
    gr_arc(a.cx, a.cy, a.rx, a.ry, a.colour, a.start_x, a.start_y, a.end_x, a.end_y);
}

void draw_fan(const GraphicObject* o) {
    const auto& f = sd_record<ObjFan>(o);
    if (!in_list(f.draw, kAttrLastCircleDraw)) return;
    gr_circle(f.cx, f.cy, f.rx, f.ry, f.colour, f.draw, f.start_x, f.start_y, f.end_x, f.end_y,
              fill_argument(f.draw, f.fill), f.tile);
}

void draw_paint(const GraphicObject* o) {
    const auto& p = sd_record<ObjPaint>(o);
    if (seed_on_screen(p.x, p.y)) gr_paint(p.x, p.y, p.paint_colour, p.border_colour);
}

void draw_tile_paint(const GraphicObject* o) {
    const auto& p = sd_record<ObjTilePaint>(o);
    if (seed_on_screen(p.x, p.y))
        gr_tile_paint(p.x, p.y, p.border_colour, p.tile, cus_tile_length(int16_t(p.tile_length)));
}

// The text is taken from the record's bytes alone, terminated here whatever it holds.
// The character call leaves the text font as the package left it, so it is set again.
void draw_string(const GraphicObject* o) {
    const auto& s = sd_record<ObjString>(o);
    if (!in_list(s.draw_mode, kAttrLastDrawMode)) return;
    char text[kSdStringText + 1];
    std::memcpy(text, s.text, kSdStringText);
    text[kSdStringText] = '\0';
    gr_put_string(s.x1, s.y1, text, s.draw_mode, 1, s.colour, s.back_colour);
    tv_set_font(cfg_settings.screen.text_font);
}

using ObjectDrawer = void (*)(const GraphicObject*);
constexpr ObjectDrawer kDrawers[kObjKindLast - kObjKindFirst + 1] = {
    draw_dot,    draw_line, draw_rectangle, draw_round_rect, draw_circle,
    draw_arc,    draw_fan,  draw_paint,     draw_tile_paint, draw_string,
};

}  // namespace

const GraphicObject* sd_preview_object(uint16_t index) {
    const ObjectTable& table = cfg_settings.objects;
    if (index >= table.count) return nullptr;
    const GraphicObject* o = table.objects[index];
    return o->kind >= kObjKindFirst && o->kind <= kObjKindLast ? o : nullptr;
}

void sd_draw_object(uint16_t index) {
    if (const GraphicObject* o = sd_preview_object(index)) kDrawers[o->kind - kObjKindFirst](o);
}
