// The rubber-band outline of the object being edited: the figure of the object's kind
// through the points of the outline record, on the green plane.
#include "platform/shapes.h"
#include "screendata/preview.h"
#include "screendata/screen_data.h"

void sd_draw_edit_outline(const EditOutline* e) {
    const GraphicObject* o = sd_preview_object(e->object);
    if (!o) return;
    switch (o->kind) {
        case kObjDot:
        case kObjPaint:
        case kObjTilePaint: gr_preview_mark(e->x1, e->y1); break;
        case kObjLine: gr_preview_line(e->x1, e->y1, e->x2, e->y2); break;
        case kObjRectangle:
        case kObjString: gr_preview_rect(e->x1, e->y1, e->x2, e->y2); break;
        case kObjRoundRect: gr_preview_round_rect(e->x1, e->y1, e->x2, e->y2, e->rx, e->ry); break;
        case kObjCircle: gr_preview_ellipse(e->cx, e->cy, e->rx, e->ry); break;
        case kObjArc:
        case kObjFan: gr_preview_fan(e->cx, e->cy, e->x1, e->y1, e->x2, e->y2); break;
        default: break;
    }
}
