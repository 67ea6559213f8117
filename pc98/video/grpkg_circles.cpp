// GCIRCLE: ellipses, arcs and fans, outlined, filled in a colour or with a tile.
//
// Angles are taken in the ellipse's own scale: a point (dx, dy) from the centre has the
// direction of (dx x ry, -dy x rx), which is (cos t, sin t) scaled by rx x ry for the
// ellipse point at angle t. The arc runs counter-clockwise on the screen from the start
// direction to the end direction. Only products are used, so no radius divides.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "pc98/video/grpkg.h"
#include "pc98/video/grpkg_canvas.h"

namespace pc98::video {

using grpkg::Block;

namespace {

constexpr uint8_t kFigureMask = 0x1F;
constexpr uint8_t kEllipse = 0x00, kArc = 0x05, kFan = 0x0F;
constexpr uint8_t kFilled = 0x20, kTiled = 0x40;
constexpr uint8_t kFillInColour = 0xFF;

struct Vec {
    int64_t x, y;  // y upwards
};

__int128 cross(Vec a, Vec b) { return __int128(a.x) * b.y - __int128(a.y) * b.x; }
__int128 dot(Vec a, Vec b) { return __int128(a.x) * b.x + __int128(a.y) * b.y; }

int64_t isqrt(int64_t v) {
    if (v <= 0) return 0;
    auto r = int64_t(std::sqrt(double(v)));
    while (r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

// The counter-clockwise sweep from s to e; the same direction twice is the whole turn.
class Sweep {
public:
    Sweep(Vec s, Vec e) : s_(s), e_(e), se_(cross(s, e)), full_(se_ == 0 && dot(s, e) > 0) {}

    bool contains(Vec p) const {
        if (full_ || (p.x == 0 && p.y == 0)) return true;
        if (se_ > 0) return cross(s_, p) >= 0 && cross(p, e_) >= 0;
        if (se_ < 0) return !(cross(e_, p) > 0 && cross(p, s_) > 0);
        return cross(s_, p) >= 0;  // half a turn
    }

private:
    Vec s_, e_;
    __int128 se_;
    bool full_;
};

// The outline of an ellipse about (0, 0) by the midpoint method, and each row's half width.
class EllipseShape {
public:
    EllipseShape(int rx, int ry) : rx_(rx), ry_(ry), half_(size_t(ry) + 1, 0) {
        if (rx == 0 || ry == 0) {
            for (int x = 0; x <= rx; ++x) add(x, 0);
            for (int y = 1; y <= ry; ++y) add(0, y);
        } else {
            trace();
        }
        std::sort(quadrant_.begin(), quadrant_.end());
        quadrant_.erase(std::unique(quadrant_.begin(), quadrant_.end()), quadrant_.end());
    }

    int rx() const { return rx_; }
    int ry() const { return ry_; }
    int half_width(int dy) const { return half_[size_t(std::abs(dy))]; }

    // f(dx, dy) for every outline point, dy downwards, each once.
    template <typename F>
    void each_point(F&& f) const {
        for (auto [x, y] : quadrant_) {
            f(x, y);
            if (x) f(-x, y);
            if (y) f(x, -y);
            if (x && y) f(-x, -y);
        }
    }

    // A point relative to the centre in the ellipse's scale.
    Vec scaled(int dx, int dy) const { return {int64_t(dx) * ry_, -int64_t(dy) * rx_}; }

    // The direction of a start or end point; on a flat ellipse the point's own direction
    // stands in where the scale flattens it to nothing, and the centre counts as angle 0.
    Vec direction(int dx, int dy) const {
        Vec v = scaled(dx, dy);
        if (v.x == 0 && v.y == 0) v = {dx, -dy};
        if (v.x == 0 && v.y == 0) v = {1, 0};
        return v;
    }

    // Whether the outline point (dx, dy) lies in the sweep. A flat ellipse's point stands
    // for the two angles that meet there.
    bool on_arc(const Sweep& sw, int dx, int dy) const {
        if (rx_ == 0 && ry_ == 0) return true;
        if (rx_ == 0) {
            int64_t w = isqrt(int64_t(ry_) * ry_ - int64_t(dy) * dy);
            return sw.contains({w, -dy}) || sw.contains({-w, -dy});
        }
        if (ry_ == 0) {
            int64_t h = isqrt(int64_t(rx_) * rx_ - int64_t(dx) * dx);
            return sw.contains({dx, h}) || sw.contains({dx, -h});
        }
        return sw.contains(scaled(dx, dy));
    }

    // The outline point in direction v (the end of a fan's radius).
    std::pair<int, int> point_towards(Vec v) const {
        double t = std::atan2(double(v.y), double(v.x));
        return {int(std::lround(rx_ * std::cos(t))), int(-std::lround(ry_ * std::sin(t)))};
    }

private:
    void add(int x, int y) {
        quadrant_.emplace_back(x, y);
        half_[size_t(y)] = std::max(half_[size_t(y)], x);
    }

    void trace() {
        const int64_t a2 = int64_t(rx_) * rx_, b2 = int64_t(ry_) * ry_;
        int64_t x = 0, y = ry_, sigma = 2 * b2 + a2 * (1 - 2 * y);
        for (; b2 * x <= a2 * y; ++x) {
            add(int(x), int(y));
            if (sigma >= 0) {
                sigma += 4 * a2 * (1 - y);
                --y;
            }
            sigma += b2 * (4 * x + 6);
        }
        x = rx_, y = 0, sigma = 2 * a2 + b2 * (1 - 2 * x);
        for (; a2 * y <= b2 * x; ++y) {
            add(int(x), int(y));
            if (sigma >= 0) {
                sigma += 4 * b2 * (1 - x);
                --x;
            }
            sigma += a2 * (4 * y + 6);
        }
    }

    int rx_, ry_;
    std::vector<int> half_;
    std::vector<std::pair<int, int>> quadrant_;
};

struct Figure {
    int cx, cy;
    const EllipseShape& shape;
    uint8_t kind;  // kEllipse, kArc or kFan
    const Sweep& sweep;
    Vec start, end;
};

void draw_outline(Canvas& c, const Figure& f, uint8_t colour) {
    f.shape.each_point([&](int dx, int dy) {
        if (f.kind == kEllipse || f.shape.on_arc(f.sweep, dx, dy)) c.pset(f.cx + dx, f.cy + dy, colour);
    });
    if (f.kind != kFan) return;
    for (Vec v : {f.start, f.end}) {
        auto [dx, dy] = f.shape.point_towards(v);
        walk_line(f.cx, f.cy, f.cx + dx, f.cy + dy, [&](int x, int y, int) { c.pset(x, y, colour); });
    }
}

void fill_figure(Canvas& c, const Figure& f, const Ink& ink) {
    const EllipseShape& e = f.shape;
    int y0 = std::max(-e.ry(), -f.cy), y1 = std::min(e.ry(), c.height() - 1 - f.cy);
    if (f.kind == kEllipse) {
        for (int dy = y0; dy <= y1; ++dy) c.span(f.cy + dy, f.cx - e.half_width(dy), f.cx + e.half_width(dy), ink);
        return;
    }
    if (e.rx() == 0 || e.ry() == 0) {  // a flat fan is its own outline
        e.each_point([&](int dx, int dy) {
            if (e.on_arc(f.sweep, dx, dy)) c.put(f.cx + dx, f.cy + dy, ink);
        });
        return;
    }
    for (int dy = y0; dy <= y1; ++dy) {
        int hw = e.half_width(dy);
        int x0 = std::max(-hw, -f.cx), x1 = std::min(hw, kScreenWidth - 1 - f.cx);
        for (int dx = x0; dx <= x1; ++dx)
            if (f.sweep.contains(e.scaled(dx, dy))) c.put(f.cx + dx, f.cy + dy, ink);
    }
}

}  // namespace

uint8_t GraphicsPackage::gcircle(const Block& b) {
    uint8_t flags = b.b(9), kind = flags & kFigureMask, fill = flags & (kFilled | kTiled);
    if ((flags & 0x80) || (kind != kEllipse && kind != kArc && kind != kFan) ||
        (kind == kArc && fill))
        return grpkg::kBadParameter;
    int cx = b.w(0), cy = b.w(2);
    int rx = std::abs(int(b.w(4))), ry = std::abs(int(b.w(6)));
    uint8_t colour = b.b(8), fill_byte = b.b(18);

    Ink tile = Ink::solid(0);
    if ((fill & kTiled) && !read_tile(b.far(19), fill_byte, tile)) return grpkg::kBadParameter;

    EllipseShape shape(rx, ry);
    Vec start = shape.direction(b.w(10) - cx, b.w(12) - cy);
    Vec end = shape.direction(b.w(14) - cx, b.w(16) - cy);
    Sweep sweep(start, end);
    Figure f{cx, cy, shape, kind, sweep, start, end};
    Canvas c = canvas();
    if (fill & kTiled) {
        fill_figure(c, f, tile);
    } else if (fill) {
        fill_figure(c, f, Ink::solid(fill_byte == kFillInColour ? colour : fill_byte));
        draw_outline(c, f, colour);
    } else {
        draw_outline(c, f, colour);
    }
    return grpkg::kOk;
}

}  // namespace pc98::video
