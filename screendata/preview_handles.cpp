// The selection handles of graphic editing, drawn over every object by the kind's
// drawer: a cross on a point, strokes in the corners of a rounded rectangle, small
// squares on the points of circles, arcs and fans, the box of a string. Lines and
// rectangles have none. All are one-plane outlines on the green plane; the stored
// objects are only read.
#include "customizer/settings_image.h"
#include "platform/numbers.h"
#include "platform/shapes.h"
#include "screendata/preview.h"
#include "screendata/screen_data.h"

namespace {

void no_handles(const GraphicObject*) {}

// Dots and both paints start with their point (x, y) at the same place.
void point_handle(const GraphicObject* o) {
    const auto& d = sd_record<ObjDot>(o);
    gr_preview_mark(d.x, d.y);
}

// Two strokes at each corner, along its sides, as long as the corner radii.
void round_rect_handles(const GraphicObject* o) {
    const auto& r = sd_record<ObjRoundRect>(o);
    int16_t x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2;
    gr_order_corners(&x1, &y1, &x2, &y2);
    const int16_t rx = r.radius_x, ry = r.radius_y;
    gr_preview_line(x1, y1, int16_t(x1 + rx), y1);
    gr_preview_line(x1, y1, x1, int16_t(y1 + ry));
    gr_preview_line(x2, y1, int16_t(x2 - rx), y1);
    gr_preview_line(x2, y1, x2, int16_t(y1 + ry));
    gr_preview_line(x1, y2, int16_t(x1 + rx), y2);
    gr_preview_line(x1, y2, x1, int16_t(y2 - ry));
    gr_preview_line(x2, y2, int16_t(x2 - rx), y2);
    gr_preview_line(x2, y2, x2, int16_t(y2 - ry));
}

void circle_handles(const GraphicObject* o) {
    const auto& c = sd_record<ObjCircle>(o);
    sd_draw_handle(c.cx, c.cy);
    sd_draw_handle(int16_t(c.cx - c.rx), c.cy);
    sd_draw_handle(c.cx, int16_t(c.cy - c.ry));
    sd_draw_handle(int16_t(c.cx + c.rx), c.cy);
    sd_draw_handle(c.cx, int16_t(c.cy + c.ry));
}

void arc_handles(const GraphicObject* o) {
    const auto& a = sd_record<ObjArc>(o);
    sd_draw_handle(a.cx, a.cy);
    sd_draw_handle(a.start_x, a.start_y);
    sd_draw_handle(a.end_x, a.end_y);
    gr_preview_line(a.cx, a.cy, a.start_x, a.start_y);
    gr_preview_line(a.cx, a.cy, a.end_x, a.end_y);
}

void fan_handles(const GraphicObject* o) {
    const auto& f = sd_record<ObjFan>(o);
    sd_draw_handle(f.cx, f.cy);
    sd_draw_handle(f.start_x, f.start_y);
    sd_draw_handle(f.end_x, f.end_y);
}

void string_handles(const GraphicObject* o) {
    const auto& s = sd_record<ObjString>(o);
    gr_preview_rect(s.x1, s.y1, s.x2, s.y2);
}

using HandleDrawer = void (*)(const GraphicObject*);
constexpr HandleDrawer kHandleDrawers[kObjKindLast - kObjKindFirst + 1] = {
    point_handle, no_handles,  no_handles,   round_rect_handles, circle_handles,
    arc_handles,  fan_handles, point_handle, point_handle,       string_handles,
};

}  // namespace

void sd_draw_handle(int16_t x, int16_t y) {
    gr_preview_rect(int16_t(x - 3), int16_t(y - 3), int16_t(x + 3), int16_t(y + 3));
}

void sd_draw_selection_handles() {
    for (uint16_t i = 0; i < cfg_settings.objects.count; ++i)
        if (const GraphicObject* o = sd_preview_object(i)) kHandleDrawers[o->kind - kObjKindFirst](o);
}
