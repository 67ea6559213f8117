// GPAINT1 and GPAINT2: the area connected to a seed, up to the border colour, filled in a
// colour or with a tile.
//
// The area is found first as a mask over the screen as it was, and only then painted, so
// the fill ends whatever the paint or the tile holds (even the border colour). Rows are
// kept as 64-bit words, bit i of word w the pixel 64w + i, so that runs are found a word
// at a time.
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "pc98/video/grpkg.h"
#include "pc98/video/grpkg_canvas.h"

namespace pc98::video {

using grpkg::Block;

namespace {

constexpr int kWords = kScreenWidth / 64;
using Row = std::array<uint64_t, kWords>;

constexpr std::array<uint8_t, 256> kReversed = [] {
    std::array<uint8_t, 256> t{};
    for (int v = 0; v < 256; ++v)
        for (int b = 0; b < 8; ++b)
            if (v & (1 << b)) t[v] |= uint8_t(0x80 >> b);
    return t;
}();

bool test(const Row& r, int x) { return (r[x >> 6] >> (x & 63)) & 1; }

// The first pixel at or after x (up to `last`) whose bit equals `want`, or -1.
int find(const Row& r, int x, int last, bool want) {
    while (x <= last) {
        uint64_t bits = want ? r[x >> 6] : ~r[x >> 6];
        bits &= ~uint64_t(0) << (x & 63);
        if (bits) {
            int at = (x & ~63) + std::countr_zero(bits);
            return at <= last ? at : -1;
        }
        x = (x & ~63) + 64;
    }
    return -1;
}

// The last pixel at or before x whose bit is clear, or -1.
int find_clear_back(const Row& r, int x) {
    while (x >= 0) {
        uint64_t bits = ~r[x >> 6];
        if ((x & 63) != 63) bits &= (uint64_t(1) << ((x & 63) + 1)) - 1;
        if (bits) return (x & ~63) + 63 - std::countl_zero(bits);
        x = (x & ~63) - 1;
    }
    return -1;
}

void clear_run(Row& free, Row& fill, int x0, int x1) {
    for (int w = x0 >> 6; w <= x1 >> 6; ++w) {
        int lo = w == x0 >> 6 ? x0 & 63 : 0, hi = w == x1 >> 6 ? x1 & 63 : 63;
        uint64_t m = (hi == 63 ? ~uint64_t(0) : (uint64_t(1) << (hi + 1)) - 1) & (~uint64_t(0) << lo);
        free[w] &= ~m;
        fill[w] |= m;
    }
}

class AreaFill {
public:
    AreaFill(const Canvas& c, uint8_t border, int planes)
        : height_(c.height()), free_(size_t(height_)), fill_(size_t(height_)) {
        for (int y = 0; y < height_; ++y) {
            for (int col = 0; col < kPlaneBytesPerRow; ++col) {
                int at = y * kPlaneBytesPerRow + col;
                uint8_t is_border = 0xFF;
                for (int p = 0; p < planes; ++p) {
                    uint8_t v = c.plane(p)[at];
                    is_border &= (border >> p) & 1 ? v : uint8_t(~v);
                }
                free_[y][col >> 3] |= uint64_t(kReversed[uint8_t(~is_border)]) << ((col & 7) * 8);
            }
        }
    }

    void flood(int sx, int sy) {
        std::vector<std::pair<int, int>> stack{{sx, sy}};
        while (!stack.empty()) {
            auto [x, y] = stack.back();
            stack.pop_back();
            Row& row = free_[y];
            if (!test(row, x)) continue;
            int l = find_clear_back(row, x) + 1;
            int r = find(row, x, kScreenWidth - 1, false);
            r = r < 0 ? kScreenWidth - 1 : r - 1;
            clear_run(row, fill_[y], l, r);
            for (int ny : {y - 1, y + 1}) {
                if (ny < 0 || ny >= height_) continue;
                const Row& next = free_[ny];
                for (int at = find(next, l, r, true); at >= 0;) {
                    stack.emplace_back(at, ny);
                    int gap = find(next, at, r, false);
                    at = gap < 0 ? -1 : find(next, gap, r, true);
                }
            }
        }
    }

    void paint(Canvas& c, const Ink& ink) const {
        for (int y = 0; y < height_; ++y)
            for (int w = 0; w < kWords; ++w) {
                uint64_t bits = fill_[y][w];
                for (int k = 0; bits; ++k, bits >>= 8)
                    if (uint8_t m = uint8_t(bits)) c.write_byte(y, w * 8 + k, kReversed[m], ink);
            }
    }

private:
    int height_;
    std::vector<Row> free_, fill_;
};

uint8_t paint_area(Canvas c, int x, int y, uint8_t border, int planes, const Ink& ink) {
    if (!c.inside(x, y)) return grpkg::kBadParameter;
    if (ink.empty()) return grpkg::kOk;
    AreaFill area(c, border, planes);
    area.flood(x, y);
    area.paint(c, ink);
    return grpkg::kOk;
}

}  // namespace

uint8_t GraphicsPackage::gpaint1(const Block& b) {
    return paint_area(canvas(), b.w(0), b.w(2), b.b(5), plane_count(), Ink::solid(b.b(4)));
}

uint8_t GraphicsPackage::gpaint2(const Block& b) {
    Ink tile = Ink::solid(0);
    if (!read_tile(b.far(6), b.b(5), tile)) return grpkg::kBadParameter;
    return paint_area(canvas(), b.w(0), b.w(2), b.b(10), plane_count(), tile);
}

}  // namespace pc98::video
