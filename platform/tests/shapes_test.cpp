// Shapes and outlines by their pixels, and clipping: whatever the coordinates, nothing is
// written outside the planes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>
#include <functional>
#include <string>
#include <vector>

#include "pc98/cpu.h"
#include "platform/shapes.h"
#include "platform/tests/graphics_fixture.h"

namespace {

using platform_test::GraphicsTest;

constexpr int kGreen = 4;  // the colour of a pixel set on the green plane only

struct ShapesTest : GraphicsTest {
    ShapesTest() { EXPECT_EQ(gr_set_screen(3, 0, 0, 1), 0); }

    void clear_planes() {
        for (int p = 0; p < pc98::video::kPlaneCount; ++p)
            std::memset(gm.access_plane(p), 0, pc98::video::kPlaneSize);
    }
    std::vector<uint8_t> green_plane() const {
        const uint8_t* g = gm.plane(gm.state.access_page, 2);
        return std::vector<uint8_t>(g, g + pc98::video::kPlaneSize);
    }
    int lit_in(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += px(x, y) != 0;
        return n;
    }
};

TEST_F(ShapesTest, RoundRectCornersBendInward) {
    gr_round_rect(10, 10, 50, 40, 5, 5, 7);
    EXPECT_EQ(lit_in(10, 10, 50, 40), lit_count());  // nothing outside the rectangle
    for (auto [x, y] : {std::pair{30, 10}, {30, 40}, {10, 25}, {50, 25}, {15, 10}, {45, 40}})
        EXPECT_EQ(px(x, y), 7) << x << "," << y;
    for (auto [x, y] : {std::pair{10, 10}, {50, 10}, {10, 40}, {50, 40}})
        EXPECT_EQ(px(x, y), 0) << x << "," << y;
    // Each corner has its quarter arc, and nothing else lies inside.
    for (auto [x, y] : {std::pair{11, 11}, {46, 11}, {11, 36}, {46, 36}})
        EXPECT_GT(lit_in(x, y, x + 3, y + 3), 0) << x << "," << y;
    for (int y = 11; y <= 39; ++y)
        for (int x = 11; x <= 49; ++x) {
            bool corner = (x < 15 || x > 45) && (y < 15 || y > 35);
            if (!corner) {
                EXPECT_EQ(px(x, y), 0) << x << "," << y;
            }
        }
}

TEST_F(ShapesTest, RoundRectWithZeroRadiiIsTheFullOutline) {
    gr_round_rect(10, 10, 50, 40, 0, 0, 6);
    for (int x = 10; x <= 50; ++x) EXPECT_TRUE(px(x, 10) == 6 && px(x, 40) == 6) << x;
    for (int y = 10; y <= 40; ++y) EXPECT_TRUE(px(10, y) == 6 && px(50, y) == 6) << y;
    EXPECT_EQ(lit_count(), 2 * (41 + 31) - 4);
}

TEST_F(ShapesTest, FramedBoxIsAnOutlineAroundTheBox) {
    gr_framed_box(32, 32, 175, 111, 7, 1, 3, 2, 0, nullptr);
    struct Pixel {
        int x, y, colour;
    };
    const Pixel pixels[] = {{31, 31, 7},  {176, 112, 7}, {100, 31, 7}, {31, 70, 7}, {30, 70, 0},
                            {177, 70, 0}, {32, 32, 7},   {175, 111, 7}, {33, 33, 2}, {100, 70, 2}};
    for (const Pixel& p : pixels) EXPECT_EQ(px(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(ShapesTest, DoubleRoundRectDrawsTheOuterFrameFirst) {
    m.trace.clear();
    gr_double_round_rect(2, 162, 637, 221, 3, 3, 7, 2);
    auto arcs = m.trace.interrupts(0xA8);
    ASSERT_EQ(arcs.size(), 8u);
    for (size_t i = 0; i < arcs.size(); ++i) {
        EXPECT_EQ(word_at(arcs[i].block, 4), i < 4 ? 5 : 3) << i;
        EXPECT_EQ(word_at(arcs[i].block, 6), i < 4 ? 5 : 3) << i;
    }
    for (auto [x, y, c] : {std::tuple{320, 160, 7}, {320, 161, 0}, {320, 162, 7}, {320, 221, 7},
                           {320, 222, 0}, {320, 223, 7}, {0, 190, 7}, {1, 190, 0}, {2, 190, 7},
                           {639, 190, 7}, {0, 160, 0}})
        EXPECT_EQ(px(x, y), c) << x << "," << y;
}

TEST_F(ShapesTest, PreviewRectDrawsEachPixelOnce) {
    struct Case {
        int16_t x1, y1, x2, y2;
        int lit;
    };
    const Case cases[] = {
        {100, 100, 110, 105, 30}, {110, 105, 100, 100, 30}, {100, 105, 110, 100, 30},
        {110, 100, 100, 105, 30}, {100, 100, 101, 101, 4},  {100, 100, 110, 100, 11},
        {100, 100, 100, 110, 11}, {100, 100, 110, 101, 22}, {100, 100, 101, 110, 22},
        {100, 100, 100, 100, 1},
    };
    for (const Case& c : cases) {
        clear_planes();
        gr_preview_rect(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(lit_count(), c.lit) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        int16_t xl = std::min(c.x1, c.x2), xr = std::max(c.x1, c.x2);
        int16_t yt = std::min(c.y1, c.y2), yb = std::max(c.y1, c.y2);
        for (auto [x, y] : {std::pair{xl, yt}, {xr, yt}, {xl, yb}, {xr, yb}})
            EXPECT_EQ(px(x, y), kGreen) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST_F(ShapesTest, PreviewRoundRectIsTheSameFromEitherCorner) {
    gr_preview_round_rect(100, 100, 140, 130, 5, 4);
    std::vector<uint8_t> first = green_plane();
    EXPECT_GE(lit_in(101, 101, 104, 103), 2);  // the top-left chamfer
    EXPECT_GE(lit_in(136, 127, 139, 129), 2);  // the bottom-right chamfer
    EXPECT_EQ(px(120, 100), kGreen);
    EXPECT_EQ(px(120, 115), 0);
    clear_planes();
    gr_preview_round_rect(140, 130, 100, 100, 5, 4);
    EXPECT_EQ(green_plane(), first);
}

TEST_F(ShapesTest, PreviewEllipseBoxAndCross) {
    gr_preview_ellipse(200, 200, -5, 3);
    for (auto [x, y, c] : {std::tuple{195, 197, kGreen}, {205, 203, kGreen}, {195, 200, kGreen},
                           {205, 200, kGreen}, {200, 197, kGreen}, {200, 203, kGreen},
                           {196, 200, kGreen}, {204, 200, kGreen}, {200, 198, kGreen},
                           {200, 202, kGreen}, {197, 199, 0}})
        EXPECT_EQ(px(x, y), c) << x << "," << y;
    EXPECT_EQ(lit_count(), 32 + 9 + 5 - 2);  // box, two arms, their shared centre undone

    clear_planes();
    gr_preview_ellipse(200, 200, 1, 3);
    EXPECT_EQ(lit_count(), 16);  // the 3 x 7 box alone
}

TEST_F(ShapesTest, PreviewFanAndMark) {
    m.trace.clear();
    gr_preview_fan(300, 200, 350, 200, 350, 200);
    EXPECT_EQ(m.trace.interrupts(0x18).size(), 1u);
    gr_preview_fan(300, 100, 350, 100, 300, 150);
    EXPECT_EQ(m.trace.interrupts(0x18).size(), 3u);
    EXPECT_EQ(px(350, 100), kGreen);
    EXPECT_EQ(px(300, 150), kGreen);

    gr_preview_mark(50, 50);
    for (auto [x, y] : {std::pair{47, 47}, {53, 53}, {47, 53}, {53, 47}, {49, 51}})
        EXPECT_EQ(px(x, y), kGreen) << x << "," << y;
    EXPECT_EQ(m.trace.interrupts(0x18).back().regs.h.ch, 0xA0);
    EXPECT_EQ(word_at(m.trace.interrupts(0x18).back().block, 32), -1);  // solid
}

TEST_F(ShapesTest, DrawPageSelectsThePageThatWritesReach) {
    gr_set_draw_page(1);
    EXPECT_EQ(gm.state.access_page, 1);
    gr_set_draw_page(0);
    EXPECT_EQ(gm.state.access_page, 0);
    EXPECT_EQ(m.trace.port_writes(0xA6), (std::vector<uint8_t>{1, 0}));
}

TEST_F(ShapesTest, NothingIsWrittenOutsideThePlanesAtAnyPosition) {
    struct Case {
        std::string name;
        int16_t mode;  // 3: 400 lines, 0: 200
        std::function<void()> draw;
    };
    const std::vector<Case> cases = {
        {"preview rect, whole range", 3, [] { gr_preview_rect(-32768, -32768, 32767, 32767); }},
        {"preview rect, around the screen", 3, [] { gr_preview_rect(-5, -5, 700, 500); }},
        {"preview rect, 200 lines", 0, [] { gr_preview_rect(10, 150, 700, 300); }},
        {"preview round rect", 3, [] { gr_preview_round_rect(630, 390, 700, 450, 20, 20); }},
        {"preview ellipse", 3, [] { gr_preview_ellipse(0, 399, 32767, 32767); }},
        {"preview marks", 3, [] { gr_preview_mark(-1, -1), gr_preview_mark(639, 399); }},
        {"preview fan", 3, [] { gr_preview_fan(320, 200, -30000, 30000, 30000, -30000); }},
        {"round rect", 3, [] { gr_round_rect(600, 380, 700, 450, 10, 10, 7); }},
        {"round rect, top left", 3, [] { gr_round_rect(-50, -50, 20, 20, 8, 8, 7); }},
        {"framed box", 3, [] { gr_framed_box(-10, -10, 650, 410, 7, 3, 3, 2, 0, nullptr); }},
        {"double round rect", 0, [] { gr_double_round_rect(-100, -100, 800, 600, 5, 5, 7, 3); }},
    };
    uint32_t area = m.reserve_static("gr_work_area", kGrScratchBytes).linear();
    auto inside_planes_or_work_area = [&](uint32_t lin) {
        if (lin >= area && lin < area + kGrScratchBytes) return true;
        for (uint16_t seg : pc98::video::kPlaneSegs)
            if (lin >= seg * 16u && lin < seg * 16u + pc98::video::kPlaneSize) return true;
        return false;
    };
    for (const Case& c : cases) {
        ASSERT_EQ(gr_set_screen(c.mode, 0, 0, 1), 0);
        std::vector<uint8_t> before(m.mem.data(), m.mem.data() + pc98::Memory::kSize);
        EXPECT_NO_THROW(c.draw()) << c.name;
        uint32_t changed = 0;
        for (uint32_t lin = 0; lin < pc98::Memory::kSize; ++lin)
            if (m.mem.data()[lin] != before[lin] && !inside_planes_or_work_area(lin)) ++changed;
        EXPECT_EQ(changed, 0u) << c.name;
        EXPECT_TRUE(m.trace.of_kind(pc98::TraceEvent::Kind::Fault).empty()) << c.name;
        clear_planes();
    }
}

}  // namespace
