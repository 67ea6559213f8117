// Conversion of the old data set.
#include "conversion.h"

#include <algorithm>
#include <cstring>

#include "pc98/run_state.h"
#include "platform/line_swap.h"
#include "workspace.h"

namespace {

inline constexpr int kOldStringCodes = 19;
inline constexpr int kOldStringBytes = 2 * kOldStringCodes;

// Each record is put together here before it is copied into its allocation.
uint8_t cnv_object_staging[kSdLargestObject];
PC98_RUN_STATE(cnv_object_staging);

// The old cell kinds "0" to "5"; any other byte is carried unchanged.
uint8_t map_cell_kind(uint8_t old_kind) {
    static constexpr uint8_t kMap[] = {4, kCellNarrow, kCellLeftHalf, kCellRightHalf,
                                       kCellSingle, 5};
    if (old_kind >= '0' && old_kind <= '5') return kMap[old_kind - '0'];
    return old_kind;
}

template <typename T>
T& stage(uint8_t kind) {
    std::memset(cnv_object_staging, 0, sizeof(T));
    T& rec = *reinterpret_cast<T*>(cnv_object_staging);
    rec.head.tag = 0;
    rec.head.kind = kind;
    return rec;
}

// Sets the tag of the staged record and moves it into a new allocation.
template <typename T>
int16_t commit(uint16_t tag) {
    ObjectTable& table = cnv_workspace().screen.objects;
    if (sd_alloc_object(table, sizeof(T))) return 1;
    reinterpret_cast<T*>(cnv_object_staging)->head.tag = tag;
    std::memcpy(table.objects[table.count], cnv_object_staging, sizeof(T));
    ++table.count;
    return 0;
}

// The tile area is zero already; n is an unsigned word and a tile holds 32 bytes.
void copy_tile(uint8_t* dst, const uint8_t* src, uint16_t n) {
    std::memcpy(dst, src, std::min<size_t>(n, kSdTileSize));
}

uint16_t word_at(const OldObjectRecord& r, int offset) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&r) + offset;
    return uint16_t(p[0] | (p[1] << 8));
}
int16_t field(const OldObjectRecord& r, int offset) { return int16_t(word_at(r, offset)); }
uint8_t* bytes_at(OldObjectRecord& r, int offset) {
    return reinterpret_cast<uint8_t*>(&r) + offset;
}

// The rectangle's parameter: line pattern or fill colour (draw 1, 3), tile length (4).
uint16_t rectangle_param(const OldObjectRecord& r) {
    int16_t draw = field(r, 14);
    if (draw == 1 || draw == 3) return word_at(r, 16);
    if (draw == 4) return word_at(r, 18);
    return 0;
}

int16_t build(OldObjectRecord& r) {
    auto f = [&r](int offset) { return field(r, offset); };
    switch (r.kind) {
    case 3: return cnv_make_dot(0, f(4), f(6), f(8));
    case 4: return cnv_make_line(0, f(4), f(6), f(8), f(10), f(12), f(14), word_at(r, 16));
    case 5:
        return cnv_make_rectangle(0, f(4), f(6), f(8), f(10), f(12), f(14), rectangle_param(r),
                                  bytes_at(r, 20));
    case 6:
        return cnv_make_circle(0, f(4), f(6), f(8), f(10), f(12), f(14), word_at(r, 16),
                               bytes_at(r, 18));
    case 7: return cnv_make_arc(0, f(4), f(6), f(8), f(10), f(12), f(14), f(16), f(18), f(20));
    case 8:
        return cnv_make_fan(0, f(4), f(6), f(8), f(10), f(12), f(14), f(16), f(18), f(20), f(22),
                            word_at(r, 24), bytes_at(r, 26));
    case 9: return cnv_make_paint(0, f(4), f(6), f(8), f(10));
    case 10: return cnv_make_tile_paint(0, f(4), f(6), f(8), word_at(r, 10), bytes_at(r, 12));
    case 11:
        return cnv_make_string(0, f(4), f(6), f(8), f(10), f(12), f(14), f(16), bytes_at(r, 20));
    default: return 0;  // kinds 3-11 only reach here
    }
}

}  // namespace

void cnv_convert_header_cells() {
    ConverterWorkspace& ws = cnv_workspace();
    const OldScreenHeader& h = ws.old_header;
    ScreenData& s = ws.screen;
    const int16_t values[kSdEnvCount] = {h.text_columns, h.text_lines,    h.text_font,
                                         h.fkey_line,    h.border_colour, h.resolution,
                                         h.colour_mode,  h.brightness_200, 0, 0, 0, 0};
    for (int i = 0; i < kSdEnvCount; ++i) s.env[i] = uint16_t(values[i]);
    std::memcpy(s.palette, h.palette, sizeof s.palette);
    for (int at = 0; at < kSdCells; ++at) {
        s.cells[at] = TextCell{ws.old_planes[kPlaneFirst][at], ws.old_planes[kPlaneSecond][at],
                               map_cell_kind(ws.old_planes[kPlaneKind][at]),
                               ws.old_planes[kPlaneAttr][at]};
        s.cell_tags[at] = 0;
    }
}

int16_t cnv_expand_objects() {
    ConverterWorkspace& ws = cnv_workspace();
    ws.screen.objects.count = 0;
    for (OldObjectRecord& r : ws.old_objects) {
        if (r.in_use != 1) break;  // the first record not in use ends the list
        if (r.kind < 3 || r.kind > 11) continue;
        if (build(r)) return 1;
    }
    return 0;
}

int16_t cnv_make_dot(uint16_t tag, int16_t x, int16_t y, int16_t colour) {
    auto& o = stage<ObjDot>(kObjDot);
    o.x = x, o.y = y, o.colour = colour;
    return commit<ObjDot>(tag);
}

int16_t cnv_make_line(uint16_t tag, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                      int16_t colour, int16_t style, uint16_t pattern) {
    auto& o = stage<ObjLine>(kObjLine);
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2, o.colour = colour;
    o.style = style, o.line_pattern = pattern;
    return commit<ObjLine>(tag);
}

int16_t cnv_make_rectangle(uint16_t tag, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                           int16_t colour, int16_t draw, uint16_t n, const uint8_t* tile) {
    auto& o = stage<ObjRectangle>(kObjRectangle);
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2, o.colour = colour;
    o.draw = draw, o.param = n;
    copy_tile(o.tile, tile, n);
    return commit<ObjRectangle>(tag);
}

int16_t cnv_make_circle(uint16_t tag, int16_t cx, int16_t cy, int16_t rx, int16_t ry,
                        int16_t colour, int16_t draw, uint16_t n, const uint8_t* tile) {
    auto& o = stage<ObjCircle>(kObjCircle);
    o.cx = cx, o.cy = cy, o.rx = rx, o.ry = ry, o.colour = colour;
    o.draw = draw, o.fill = n;
    copy_tile(o.tile, tile, n);
    return commit<ObjCircle>(tag);
}

int16_t cnv_make_arc(uint16_t tag, int16_t cx, int16_t cy, int16_t rx, int16_t ry,
                     int16_t colour, int16_t sx, int16_t sy, int16_t ex, int16_t ey) {
    auto& o = stage<ObjArc>(kObjArc);
    o.cx = cx, o.cy = cy, o.rx = rx, o.ry = ry, o.colour = colour;
    o.start_x = sx, o.start_y = sy, o.end_x = ex, o.end_y = ey;
    return commit<ObjArc>(tag);
}

int16_t cnv_make_fan(uint16_t tag, int16_t cx, int16_t cy, int16_t rx, int16_t ry,
                     int16_t colour, int16_t draw, int16_t sx, int16_t sy, int16_t ex,
                     int16_t ey, uint16_t n, const uint8_t* tile) {
    auto& o = stage<ObjFan>(kObjFan);
    o.cx = cx, o.cy = cy, o.rx = rx, o.ry = ry, o.colour = colour, o.draw = draw;
    o.start_x = sx, o.start_y = sy, o.end_x = ex, o.end_y = ey, o.fill = n;
    copy_tile(o.tile, tile, n);
    return commit<ObjFan>(tag);
}

int16_t cnv_make_paint(uint16_t tag, int16_t x, int16_t y, int16_t border, int16_t paint) {
    auto& o = stage<ObjPaint>(kObjPaint);
    o.x = x, o.y = y, o.border_colour = border, o.paint_colour = paint;
    return commit<ObjPaint>(tag);
}

int16_t cnv_make_tile_paint(uint16_t tag, int16_t x, int16_t y, int16_t border, uint16_t n,
                            const uint8_t* tile) {
    auto& o = stage<ObjTilePaint>(kObjTilePaint);
    o.x = x, o.y = y, o.border_colour = border, o.tile_length = n;
    copy_tile(o.tile, tile, n);
    return commit<ObjTilePaint>(tag);
}

int16_t cnv_make_string(uint16_t tag, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                        int16_t colour, int16_t back, int16_t mode, uint8_t* text) {
    // The old codes become Shift-JIS in place: the one-byte sets move to the FDxx and
    // FExx codes, then each code is put high byte first.
    for (int i = 0; i < kOldStringCodes; ++i) {
        uint8_t* code = text + 2 * i;
        uint16_t c = uint16_t(code[0] | (code[1] << 8));
        if (c > 0 && c < 0x200) c = uint16_t(c - 0x300);
        code[0] = uint8_t(c), code[1] = uint8_t(c >> 8);
        line_swap_bytes(code, code + 1);
    }
    auto& o = stage<ObjString>(kObjString);
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2, o.colour = colour;
    o.back_colour = back, o.draw_mode = mode;
    const uint8_t* end = std::find(text, text + kOldStringBytes, uint8_t(0));
    std::memcpy(o.text, text, size_t(end - text));
    return commit<ObjString>(tag);
}
