// GPSET, GLINE (lines, patterns, the box kinds) and GCIRCLE (ellipses, arcs, fans, fills
// and tiles), by the pixels they leave in the planes.
#include <cmath>
#include <string>

#include "pc98/video/tests/grpkg_fixture.h"

namespace pc98::video::testing {
namespace {

struct DrawTest : PackageTest {
    void SetUp() override { ASSERT_EQ(call(0xA0), 0); }

    // GLINE with the fields the system's line and box calls write.
    uint8_t gline(int x1, int y1, int x2, int y2, uint8_t colour, uint8_t code, uint8_t sw,
                  uint16_t pattern = 0, uint8_t tile_len = 0, FarPtr tile = {}) {
        words({x1, y1, x2, y2});
        b(8, colour), b(9, code), b(10, sw), w(11, pattern), b(13, tile_len);
        w(14, tile.off), w(16, tile.seg);
        return call(0xA7);
    }
    uint8_t gcircle(int cx, int cy, int rx, int ry, uint8_t colour, uint8_t flags, int sx = 0,
                    int sy = 0, int ex = 0, int ey = 0, uint8_t fill = 0, FarPtr tile = {}) {
        words({cx, cy, rx, ry});
        b(8, colour), b(9, flags);
        w(10, sx), w(12, sy), w(14, ex), w(16, ey), b(18, fill), w(19, tile.off), w(21, tile.seg);
        return call(0xA8);
    }
    // The pixels of row y from x0 to x1 as colour digits.
    std::string row(int y, int x0, int x1) const {
        std::string s;
        for (int x = x0; x <= x1; ++x) s += char('0' + px(x, y));
        return s;
    }
    std::string column(int x, int y0, int y1) const {
        std::string s;
        for (int y = y0; y <= y1; ++y) s += char('0' + px(x, y));
        return s;
    }
};

TEST_F(DrawTest, PsetClipsToTheScreen) {
    struct Case {
        int x, y;
        bool drawn;
    };
    for (Case c : {Case{0, 0, true}, Case{639, 399, true}, Case{-1, 0, false},
                   Case{640, 0, false}, Case{0, 400, false}, Case{0, -1, false}}) {
        fill_screen(0);
        words({c.x, c.y}), b(4, 13);
        EXPECT_EQ(call(0xA6), 0);
        EXPECT_EQ(count(0), kScreenWidth * kScreenHeight - (c.drawn ? 1 : 0)) << c.x << "," << c.y;
        if (c.drawn) {
            EXPECT_EQ(px(c.x, c.y), 13);
        }
    }
}

TEST_F(DrawTest, PsetRowsEndAt200LinesIn200LineModes) {
    b(0, 0), b(1, 0), b(2, 0), b(3, 1);
    ASSERT_EQ(call(0xA1), 0);
    words({3, 200}), b(4, 7);
    call(0xA6);
    words({3, 199});
    call(0xA6);
    EXPECT_EQ(px(3, 200), 0);
    EXPECT_EQ(px(3, 199), 7);
}

TEST_F(DrawTest, LinesWithPatternsLeaveZeroBitsAsTheyWere) {
    struct Case {
        int x1, y1, x2, y2;
        uint8_t sw;
        uint16_t pattern;
        std::string pixels;  // along row 5 from x = 8 to 27
    };
    const Case cases[] = {
        {10, 5, 25, 5, 0, 0x0000, "11333333333333333311"},  // switch 0: solid
        {10, 5, 25, 5, 1, 0xF0F0, "11333311113333111111"},
        {25, 5, 10, 5, 1, 0xF0F0, "11111133331111333311"},  // bit 15 at the start point
        {10, 5, 27, 5, 1, 0x8001, "11311111111111111331"},  // the pattern repeats
        {10, 5, 10, 5, 1, 0xFFFF, "11311111111111111111"},  // a single point
    };
    for (const Case& c : cases) {
        fill_screen(1);
        EXPECT_EQ(gline(c.x1, c.y1, c.x2, c.y2, 3, 0, c.sw, c.pattern), 0);
        EXPECT_EQ(row(5, 8, 27), c.pixels) << c.x1 << " " << std::hex << c.pattern;
    }
}

TEST_F(DrawTest, LinesIncludeBothEndsAndAreClipped) {
    gline(5, 5, 20, 40, 7, 0, 0);
    EXPECT_EQ(px(5, 5), 7);
    EXPECT_EQ(px(20, 40), 7);
    EXPECT_EQ(count(7), 36);  // one pixel per row of the steep line
    fill_screen(0);
    EXPECT_EQ(gline(-100, 10, 1000, 10, 2, 0, 0), 0);
    EXPECT_EQ(count(2), kScreenWidth);
    fill_screen(0);
    EXPECT_EQ(gline(-32768, -32768, 32767, 32767, 2, 0, 0), 0);
    EXPECT_EQ(px(0, 0), 2);
    EXPECT_EQ(px(399, 399), 2);
}

TEST_F(DrawTest, BoxKindsAsTheSystemPassesThem) {
    FarPtr tile = put_tile({0x0F, 0x00, 0x00, 0xF0, 0x00, 0x00});  // blue, 2 rows
    struct Case {
        const char* name;
        uint8_t code, sw;
        uint16_t pattern;
        int corner, edge, inside, other_corner;  // colours at the test points
    };
    // Box (20, 10)-(60, 30), given from its bottom-right corner; colour 7.
    const Case cases[] = {
        {"outline", 1, 0, 0, 7, 7, 0, 7},
        {"patterned", 1, 1, 0x8000, 0, 0, 0, 7},  // only every 16th from the top left
        {"filled", 2, 0, 0, 7, 7, 7, 7},
        {"edged and filled", 2, 1, 2, 7, 7, 2, 7},
        {"tiled", 2, 2, 0, 1, 0, 0, 1},
        {"diagonal line", 0, 0, 0, 7, 0, 0, 7},
    };
    for (const Case& c : cases) {
        fill_screen(0);
        EXPECT_EQ(gline(60, 30, 20, 10, 7, c.code, c.sw, c.pattern, 6, tile), 0) << c.name;
        EXPECT_EQ(px(60, 30), c.corner) << c.name;
        EXPECT_EQ(px(40, 10), c.edge) << c.name;
        EXPECT_EQ(px(30, 25), c.inside) << c.name;
        EXPECT_EQ(px(20, 10), c.other_corner) << c.name;
        EXPECT_EQ(px(19, 10) + px(61, 30) + px(40, 9) + px(40, 31), 0) << c.name;
    }
}

TEST_F(DrawTest, BoxPatternRunsOnAroundTheCorners) {
    // A 16 x 16 box has 60 outline pixels: a one-bit pattern marks every sixteenth,
    // starting at the top-left corner and running clockwise.
    gline(100, 100, 115, 115, 5, 1, 1, 0x8000);
    EXPECT_EQ(count(5), 4);
    EXPECT_EQ(px(100, 100), 5);
    EXPECT_EQ(px(115, 101), 5);  // top: 16 pixels, then the right side
    EXPECT_EQ(px(113, 115), 5);  // right: 15, bottom from x = 114 to the left
    EXPECT_EQ(px(100, 112), 5);  // bottom: 15, left side upwards
}

TEST_F(DrawTest, BoxesClipWithoutWrapping) {
    EXPECT_EQ(gline(-10, -10, 10, 10, 4, 2, 0), 0);
    EXPECT_EQ(count(4), 11 * 11);
    fill_screen(0);
    EXPECT_EQ(gline(630, 390, 700, 500, 4, 2, 0), 0);
    EXPECT_EQ(count(4), 10 * 10);
    EXPECT_EQ(px(0, 391), 0);
    fill_screen(0);
    EXPECT_EQ(gline(700, 10, 800, 20, 4, 2, 1, 3), 0);
    EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
    // Edged boxes too thin to have an inside keep their edge.
    EXPECT_EQ(gline(200, 200, 201, 210, 7, 2, 1, 2), 0);
    EXPECT_EQ(count(7), 22);
}

TEST_F(DrawTest, GlineRejectsUnknownCodesAndSwitches) {
    struct Case {
        uint8_t code, sw;
    };
    for (Case c : {Case{3, 0}, Case{0, 2}, Case{1, 2}, Case{2, 3}}) {
        EXPECT_NE(gline(1, 1, 9, 9, 7, c.code, c.sw), 0) << int(c.code) << " " << int(c.sw);
        EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
    }
    EXPECT_NE(gline(1, 1, 9, 9, 7, 2, 2, 0, 33, put_tile({1})), 0);  // tile too long
}

TEST_F(DrawTest, EllipseOutlineLiesOnTheCurve) {
    EXPECT_EQ(gcircle(300, 200, 40, 16, 7, 0x00), 0);
    for (auto [x, y] : {std::pair{340, 200}, {260, 200}, {300, 184}, {300, 216}})
        EXPECT_EQ(px(x, y), 7) << x << "," << y;
    EXPECT_EQ(px(300, 200), 0);
    // Every drawn pixel is near the ellipse; every column of it has a pixel above and below.
    for (int y = 180; y <= 220; ++y)
        for (int x = 255; x <= 345; ++x)
            if (px(x, y) == 7) {
                double e = std::pow((x - 300) / 40.0, 2) + std::pow((y - 200) / 16.0, 2);
                EXPECT_NEAR(e, 1.0, 0.15) << x << "," << y;
            }
    for (int x = 260; x <= 340; ++x) {
        EXPECT_NE(column(x, 183, 200).find('7'), std::string::npos) << x;
        EXPECT_NE(column(x, 200, 217).find('7'), std::string::npos) << x;
    }
}

TEST_F(DrawTest, ZeroRadiiGiveAPointOrALine) {
    struct Case {
        int rx, ry, pixels;
    };
    for (Case c : {Case{0, 0, 1}, Case{0, 5, 11}, Case{7, 0, 15}, Case{-3, 0, 7}}) {
        for (uint8_t flags : {0x00, 0x05, 0x0F, 0x20, 0x2F}) {
            fill_screen(0);
            // The arcs run from the right end round to the right end: the whole figure.
            EXPECT_EQ(gcircle(100, 100, c.rx, c.ry, 2, flags, 120, 100, 120, 100, 0xFF), 0);
            EXPECT_EQ(count(2), c.pixels) << c.rx << " " << c.ry << " flags " << int(flags);
            EXPECT_EQ(px(100, 100), 2);
        }
    }
}

TEST_F(DrawTest, ArcRunsCounterClockwiseFromStartToEnd) {
    // The customizer's sample: start and end off the curve, the upper half drawn.
    EXPECT_EQ(gcircle(288, 272, 40, 16, 7, 0x05, 323, 249, 253, 249), 0);
    EXPECT_EQ(px(288, 256), 7);
    EXPECT_EQ(px(288, 288), 0);
    EXPECT_EQ(px(248, 272), 0);
    EXPECT_EQ(px(328, 272), 0);
    for (int y = 272; y < 300; ++y) EXPECT_EQ(row(y, 240, 336).find('7'), std::string::npos) << y;
    // The other way round: the lower part.
    fill_screen(0);
    gcircle(288, 272, 40, 16, 7, 0x05, 253, 249, 323, 249);
    EXPECT_EQ(px(288, 288), 7);
    EXPECT_EQ(px(288, 256), 0);
    EXPECT_EQ(px(248, 272), 7);
}

TEST_F(DrawTest, QuarterArcsOfARoundedCorner) {
    struct Case {
        int sx, sy, ex, ey;     // about (100, 100), radius 10
        int qx, qy;             // the quadrant drawn: signs of dx and dy
    };
    const Case cases[] = {
        {110, 100, 100, 90, 1, -1},   // top right, from the right end to the top
        {100, 110, 110, 100, 1, 1},   // bottom right
        {90, 100, 100, 110, -1, 1},   // bottom left
        {100, 90, 90, 100, -1, -1},   // top left
    };
    for (const Case& c : cases) {
        fill_screen(0);
        gcircle(100, 100, 10, 10, 7, 0x05, c.sx, c.sy, c.ex, c.ey);
        EXPECT_EQ(px(c.sx, c.sy), 7);
        EXPECT_EQ(px(c.ex, c.ey), 7);
        EXPECT_EQ(px(100 + 7 * c.qx, 100 + 7 * c.qy), 7);
        int outside = 0;
        for (int y = 88; y <= 112; ++y)
            for (int x = 88; x <= 112; ++x)
                if (px(x, y) == 7 && ((x - 100) * c.qx < 0 || (y - 100) * c.qy < 0)) ++outside;
        EXPECT_EQ(outside, 0) << c.sx << "," << c.sy;
    }
}

TEST_F(DrawTest, FansAndEllipsesWithTheirFills) {
    FarPtr tile = put_tile({0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                            0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00});
    // Colour 1 with fill colour 4; the tile in colour mode 2 is rows of colour 13, then 3.
    struct Case {
        uint8_t flags, fill;
        // Right end, on the lower radius, inside the fan, the left end, inside but not the fan's.
        int rim, radius_px, inner, outer, elsewhere;
    };
    // A quarter fan from the right end (130, 100) up to the top (100, 80).
    const Case cases[] = {
        {0x0F, 9, 1, 1, 0, 0, 0},      // outline: arc and two radii
        {0x2F, 0xFF, 1, 1, 1, 0, 0},   // filled in its colour
        {0x2F, 4, 1, 1, 4, 0, 0},      // edged, filled with colour 4
        {0x6F, 16, 13, 13, 3, 0, 0},   // tiled (no edge)
        {0x00, 9, 1, 0, 0, 1, 0},      // ellipse outline
        {0x20, 0xFF, 1, 1, 1, 1, 1},   // filled ellipse
        {0x20, 4, 1, 4, 4, 1, 4},
        {0x60, 16, 13, 13, 3, 13, 13},
    };
    ASSERT_EQ(colour_mode(2), 0);
    for (const Case& c : cases) {
        fill_screen(0);
        EXPECT_EQ(gcircle(100, 100, 30, 20, 1, c.flags, 130, 100, 100, 80, c.fill, tile), 0);
        EXPECT_EQ(px(130, 100), c.rim) << int(c.flags);
        EXPECT_EQ(px(115, 100), c.radius_px) << int(c.flags);
        EXPECT_EQ(px(110, 93), c.inner) << int(c.flags);
        EXPECT_EQ(px(70, 100), c.outer) << int(c.flags);
        EXPECT_EQ(px(85, 110), c.elsewhere) << int(c.flags);
    }
}

TEST_F(DrawTest, GcircleRejectsUnknownFlags) {
    for (uint8_t flags : {0x01, 0x25, 0x65, 0x80, 0x10})
        EXPECT_NE(gcircle(100, 100, 10, 10, 7, flags), 0) << int(flags);
    EXPECT_NE(gcircle(100, 100, 10, 10, 7, 0x60, 0, 0, 0, 0, 40, put_tile({1})), 0);
    EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
}

}  // namespace
}  // namespace pc98::video::testing
