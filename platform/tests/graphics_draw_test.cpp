// The drawing calls: the whole 50-byte block each call hands over (its fields written, every
// other byte as left before), the pixels that callers rely on, and the plane line's clipping.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pc98/cpu.h"
#include "platform/tests/graphics_fixture.h"

namespace {

using platform_test::GraphicsTest;

constexpr uint8_t kOld = 0xEE;  // what earlier calls left in the block

struct DrawTest : GraphicsTest {
    uint8_t* tile = pc98::host_of(m.reserve_static("draw test tile", 32));
    pc98::FarPtr tile_far = pc98::far_of(tile);

    DrawTest() { EXPECT_EQ(gr_set_screen(3, 0, 0, 1), 0); }

    // Expected block: kOld everywhere but the given bytes and words.
    struct Expect {
        std::map<int, uint8_t> bytes;
        Expect& b(int off, uint8_t v) { bytes[off] = v; return *this; }
        Expect& w(int off, int v) { b(off, uint8_t(v)); return b(off + 1, uint8_t(v >> 8)); }
        Expect& far(int off, pc98::FarPtr p) { w(off, p.off); return w(off + 2, p.seg); }
        std::vector<uint8_t> block() const {
            std::vector<uint8_t> v(50, kOld);
            for (auto [off, val] : bytes) v[off] = val;
            return v;
        }
    };
};

TEST_F(DrawTest, EachCallWritesOnlyItsFields) {
    struct Case {
        std::string name;
        uint8_t vector;
        std::function<int16_t()> call;
        Expect expect;
    };
    auto corners = [](int x1, int y1, int x2, int y2) {
        return Expect{}.w(0, x1).w(2, y1).w(4, x2).w(6, y2);
    };
    std::vector<Case> cases = {
        {"clear", 0xA5, [] { return gr_clear(); }, Expect{}},
        {"pset", 0xA6, [] { return gr_pset(300, -2, 5); }, Expect{}.w(0, 300).w(2, -2).b(4, 5)},
        {"line", 0xA7, [] { return gr_line(1, 2, 3, 4, 6, 1, 0x1234); },
         corners(1, 2, 3, 4).b(8, 6).b(9, 0).b(10, 1).w(11, 0x1234)},
        {"paint", 0xA9, [] { return gr_paint(5, 6, 2, 7); },
         Expect{}.w(0, 5).w(2, 6).b(4, 2).b(5, 7).w(6, 0x16BB).w(8, 0x1400)},
        {"tile paint", 0xAA, [this] { return gr_tile_paint(5, 6, 7, tile, 16); },
         Expect{}.w(0, 5).w(2, 6).b(5, 16).far(6, tile_far).b(10, 7).w(16, 0x16BB).w(18, 0x1400)},
        {"character", 0xAD, [] { return gr_put_char(8, 16, 0x8041, 4, 1, 7, 3); },
         Expect{}.w(0, 8).w(2, 16).w(4, 0x8041).b(6, 4).b(7, 1).b(8, 7).b(9, 3)},
        {"ellipse tile", 0xA8, [this] { return gr_ellipse(100, 110, 20, 30, 7, 3, 16, tile); },
         corners(100, 110, 20, 30).b(8, 7).b(9, 0x60).w(10, 0).w(12, 0).w(14, 0).w(16, 0)
             .b(18, 16).far(19, tile_far)},
        {"ellipse colour", 0xA8, [] { return gr_ellipse(100, 110, 20, 30, 7, 2, 5, nullptr); },
         corners(100, 110, 20, 30).b(8, 7).b(9, 0x20).w(10, 0).w(12, 0).w(14, 0).w(16, 0)
             .b(18, 5).far(19, pc98::FarPtr())},
        {"arc", 0xA8, [] { return gr_arc(100, 110, 20, 30, 6, 120, 110, 100, 80); },
         corners(100, 110, 20, 30).b(8, 6).b(9, 0x05).w(10, 120).w(12, 110).w(14, 100).w(16, 80)
             .b(18, 0).far(19, pc98::FarPtr())},
    };
    // Box kinds: draw code and switch.
    const uint8_t box_codes[6][2] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {0, 0}};
    for (int16_t kind = 0; kind < 6; ++kind) {
        const uint8_t* tile_or_null = kind == 4 ? tile : nullptr;
        int16_t length = kind == 4 ? 16 : 0;
        cases.push_back({"box kind " + std::to_string(kind), 0xA7,
                         [=] { return gr_box(10, 20, 30, 40, 7, kind, 2, length, tile_or_null); },
                         corners(10, 20, 30, 40).b(8, 7).b(9, box_codes[kind][0])
                             .b(10, box_codes[kind][1]).w(11, 2).b(13, uint8_t(length))
                             .far(14, kind == 4 ? tile_far : pc98::FarPtr())});
    }
    // Circle kinds: flags and the fill byte (FFh for "filled in its own colour").
    const uint8_t circle_flags[9] = {0x0F, 0x2F, 0x2F, 0x6F, 0x05, 0x00, 0x20, 0x20, 0x60};
    for (int16_t kind = 0; kind < 9; ++kind) {
        uint8_t fill_byte = kind == 1 || kind == 6 ? 0xFF : 9;
        cases.push_back({"circle kind " + std::to_string(kind), 0xA8,
                         [=, this] { return gr_circle(100, 110, 20, 30, 7, kind, 120, 110, 100, 80, 9, tile); },
                         corners(100, 110, 20, 30).b(8, 7).b(9, circle_flags[kind]).w(10, 120)
                             .w(12, 110).w(14, 100).w(16, 80).b(18, fill_byte).far(19, tile_far)});
    }

    for (const Case& c : cases) {
        std::fill(std::begin(gr_call_block.bytes), std::end(gr_call_block.bytes), kOld);
        c.call();
        EXPECT_EQ(last_block(c.vector), c.expect.block()) << c.name;
    }
}

TEST_F(DrawTest, BoxAndEllipseKindsOnThePlanes) {
    ASSERT_EQ(gr_box(32, 32, 63, 47, 7, 3, 2, 0, nullptr), 0);
    EXPECT_EQ(px(32, 32), 7);
    EXPECT_EQ(px(63, 40), 7);
    EXPECT_EQ(px(33, 33), 2);
    EXPECT_EQ(px(50, 40), 2);
    EXPECT_EQ(px(64, 40), 0);

    ASSERT_EQ(gr_box(100, 100, 120, 110, 5, 5, 0, 0, nullptr), 0);
    EXPECT_EQ(px(100, 100), 5);
    EXPECT_EQ(px(120, 110), 5);
    EXPECT_EQ(px(120, 100), 0);  // a line, not a rectangle
    EXPECT_EQ(px(100, 110), 0);

    ASSERT_EQ(gr_ellipse(300, 200, 30, 20, 7, 2, 5, nullptr), 0);
    EXPECT_EQ(px(300, 200), 5);
    EXPECT_EQ(px(330, 200), 7);
    ASSERT_EQ(gr_ellipse(400, 200, 30, 20, 6, 1, 0, nullptr), 0);
    EXPECT_EQ(px(400, 200), 6);
}

// The traced end points of the last plane line, or none.
struct Drawn {
    bool called;
    int x1, y1, x2, y2;
    bool operator==(const Drawn&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    if (!d.called) return os << "nothing";
    return os << "(" << d.x1 << "," << d.y1 << ")-(" << d.x2 << "," << d.y2 << ")";
}

TEST_F(DrawTest, PlaneLineClipsToTheScreen) {
    struct Case {
        int16_t lines_mode;  // 3: 400 lines, 0: 200
        int16_t x1, y1, x2, y2;
        int16_t result;
        Drawn drawn;
    };
    const Case cases[] = {
        {3, -10, 5, -1, 300, 1, {false, 0, 0, 0, 0}},
        {3, -10, 0, 10, 0, 0, {true, 0, 0, 10, 0}},
        {3, 0, 500, 0, 0, 0, {true, 0, 0, 0, 399}},
        {0, 0, 500, 0, 0, 0, {true, 0, 0, 0, 199}},
        {3, 5, -1, 50, -1, 1, {false, 0, 0, 0, 0}},
        {3, 5, 400, 50, 420, 1, {false, 0, 0, 0, 0}},
        {3, 700, 10, 800, 20, 1, {false, 0, 0, 0, 0}},
        {3, 600, 0, 700, 100, 0, {true, 600, 0, 639, 39}},
        {3, 0, -100, 100, 100, 0, {true, 50, 0, 100, 100}},
        {3, 100, 100, 0, -100, 0, {true, 50, 0, 100, 100}},
        {3, 20, 10, 10, 20, 0, {true, 10, 20, 20, 10}},   // turned to run left to right
        {3, -20, 30, 40, -30, 0, {true, 0, 10, 10, 0}},   // clipped at the top, then the left
        {3, 0, 0, 639, 399, 0, {true, 0, 0, 639, 399}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(gr_set_screen(c.lines_mode, 0, 0, 1), 0);
        m.trace.clear();
        EXPECT_EQ(gr_plane_line(c.x1, c.y1, c.x2, c.y2, 4, -1), c.result);
        auto calls = m.trace.interrupts(0x18);
        Drawn got{false, 0, 0, 0, 0};
        if (!calls.empty()) {
            const auto& b = calls.back().block;
            got = {true, word_at(b, 8), word_at(b, 10), word_at(b, 22), word_at(b, 24)};
        }
        EXPECT_EQ(got, c.drawn) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST_F(DrawTest, PlaneLineBlockPlaneAndDots) {
    struct Case {
        int16_t plane;
        uint8_t ch;
        int plane_index;
    };
    const Case cases[] = {{1, 0x80, 0}, {2, 0x90, 1}, {4, 0xA0, 2}, {0, 0xA0, 2}, {3, 0xA0, 2}};
    for (const Case& c : cases) {
        std::fill(std::begin(gr_call_block.bytes), std::end(gr_call_block.bytes), kOld);
        ASSERT_EQ(gr_plane_line(-10, 0, 10, 0, c.plane, int16_t(0xFFFF)), 0);
        auto call = m.trace.interrupts(0x18).back();
        EXPECT_EQ(call.regs.h.ah, 0x47);
        EXPECT_EQ(call.regs.h.ch, c.ch) << c.plane;
        EXPECT_EQ(call.block, Expect{}.b(0, 7).b(2, 1).b(3, 0).w(8, 0).w(10, 0).w(22, 10).w(24, 0)
                                  .w(32, 0xFFFF).b(40, 1).block());
        const uint8_t* plane = gm.access_plane(c.plane_index);
        EXPECT_EQ(plane[0], 0xFF) << c.plane;
        EXPECT_EQ(plane[1], 0xE0) << c.plane;  // x 8-10
        gr_plane_line(-10, 0, 10, 0, c.plane, int16_t(0xFFFF));  // the same line again undoes it
        EXPECT_EQ(plane[0], 0);
    }
}

TEST(GraphicsInterpolate, ProductAndTruncatingDivisionIn32Bits) {
    struct Case {
        int16_t a, b, c, d, result;
    };
    const Case cases[] = {
        {10, 20, 40, 5, 10},       {-1, 3, 2, 10, 9},         {1, -3, 2, 10, 9},
        {300, 300, 1, 0, 24464},   {32767, 32767, 32767, -1, 32766},
        {-200, 300, -7, 0, 8571},  {200, 300, 60000 - 65536, 0, -10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gr_interpolate(c.a, c.b, c.c, c.d), c.result)
            << c.a << " " << c.b << " " << c.c << " " << c.d;
}

}  // namespace
