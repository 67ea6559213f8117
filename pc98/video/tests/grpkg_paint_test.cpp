// GPAINT1 and GPAINT2: bounded areas, seeds on the border or off the screen, tiles of
// several lengths, and tiles that hold the border colour.
#include "pc98/video/tests/grpkg_fixture.h"

namespace pc98::video::testing {
namespace {

struct PaintTest : PackageTest {
    void SetUp() override { ASSERT_EQ(call(0xA0), 0); }

    uint8_t box(int x1, int y1, int x2, int y2, uint8_t colour) {
        words({x1, y1, x2, y2});
        b(8, colour), b(9, 1), b(10, 0);
        return call(0xA7);
    }
    uint8_t paint(int x, int y, uint8_t colour, uint8_t border) {
        words({x, y}), b(4, colour), b(5, border), w(6, 0x16BB), w(8, 0x1400);
        return call(0xA9);
    }
    uint8_t tile_paint(int x, int y, uint8_t border, FarPtr tile, uint8_t length) {
        words({x, y}), b(5, length), w(6, tile.off), w(8, tile.seg), b(10, border);
        w(16, 0x16BB), w(18, 0x1400);
        return call(0xAA);
    }
};

TEST_F(PaintTest, FillsTheBoundedAreaOnly) {
    box(20, 20, 60, 40, 7);
    EXPECT_EQ(paint(30, 30, 2, 7), 0);
    EXPECT_EQ(count(2), 39 * 19);
    EXPECT_EQ(count(7), 2 * 41 + 2 * 19);
    EXPECT_EQ(px(19, 30), 0);
    EXPECT_EQ(px(21, 21), 2);
    EXPECT_EQ(px(59, 39), 2);
}

TEST_F(PaintTest, OnlyTheBorderColourStopsTheFill) {
    fill_screen(0);
    box(100, 100, 200, 150, 4);
    words({150, 120, 160, 130});  // another colour inside gets painted over
    b(8, 3), b(9, 2), b(10, 0);
    call(0xA7);
    EXPECT_EQ(paint(110, 110, 5, 4), 0);
    EXPECT_EQ(count(5), 99 * 49);
    EXPECT_EQ(px(0, 0), 0);
}

TEST_F(PaintTest, FollowsTurnsOfAWindingArea) {
    // A comb: three teeth joined at the top, painted from the bottom of one of them, so
    // the fill has to go up and come down again twice.
    box(10, 10, 70, 60, 7);
    for (int x : {30, 50}) {
        words({x, 20, x, 60}), b(8, 7), b(9, 0), b(10, 0);
        call(0xA7);
    }
    EXPECT_EQ(paint(60, 50, 1, 7), 0);
    EXPECT_EQ(count(1), 59 * 49 - 2 * 40);
    EXPECT_EQ(px(20, 59), 1);
    EXPECT_EQ(px(30, 40), 7);
    EXPECT_EQ(px(5, 5), 0);
}

TEST_F(PaintTest, SeedOnTheBorderPaintsNothingAndOffTheScreenFails) {
    box(20, 20, 60, 40, 7);
    EXPECT_EQ(paint(20, 30, 2, 7), 0);
    EXPECT_EQ(count(2), 0);
    for (auto [x, y] : {std::pair{-1, 0}, {640, 0}, {0, -1}, {0, 400}}) {
        EXPECT_NE(paint(x, y, 2, 7), 0) << x << "," << y;
        EXPECT_NE(tile_paint(x, y, 7, put_tile({0xFF}), 1), 0) << x << "," << y;
    }
    EXPECT_EQ(count(2) + count(1), 0);
}

TEST_F(PaintTest, WholeScreenAndThe200LineScreen) {
    EXPECT_EQ(paint(320, 200, 6, 7), 0);
    EXPECT_EQ(count(6), kScreenWidth * kScreenHeight);
    fill_screen(0);
    b(0, 0), b(1, 0), b(2, 0), b(3, 1);
    ASSERT_EQ(call(0xA1), 0);
    EXPECT_EQ(paint(0, 0, 6, 7), 0);
    EXPECT_EQ(count(6), kScreenWidth * 200);
    EXPECT_NE(paint(0, 200, 6, 7), 0);
}

TEST_F(PaintTest, TilesRepeatFromTheScreenOriginWhateverTheLength) {
    struct Case {
        uint8_t mode;
        std::initializer_list<uint8_t> tile;
        uint8_t length;
        // Colours of the 8 x 4 block at (16, 8)-(23, 11) (a multiple of the tile rows).
        const char* rows[4];
    };
    const Case cases[] = {
        // 12 bytes: four rows of blue, red, green.
        {0, {0xF0, 0x0F, 0x00, 0x00, 0xFF, 0x00, 0x81, 0x81, 0x81, 0x00, 0x00, 0xFF},
         12, {"11112222", "22222222", "70000007", "44444444"}},
        // 16 bytes in 16 colours: four rows of blue, red, green, intensity.
        {2, {0xFF, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F,
             0x00, 0x00, 0x00, 0x00},
         16, {"99999999", "::::2222", "0000????", "00000000"}},
        // 5 bytes: a second row with only blue and red; green counts 0.
        {0, {0x0F, 0xF0, 0xFF, 0xAA, 0x55}, 5,
         {"66665555", "12121212", "66665555", "12121212"}},
    };
    for (const Case& c : cases) {
        fill_screen(0);
        ASSERT_EQ(colour_mode(c.mode), 0);
        FarPtr t = put_tile(c.tile);
        EXPECT_EQ(tile_paint(300, 300, 15, t, c.length), 0);
        for (int r = 0; r < 4; ++r) {
            std::string got;
            for (int x = 16; x < 24; ++x) got += char('0' + px(x, 8 + r));
            EXPECT_EQ(got, c.rows[r]) << "length " << int(c.length) << " row " << r;
        }
    }
}

TEST_F(PaintTest, ZeroLengthTilePaintsNothingAndLongTilesFail) {
    EXPECT_EQ(tile_paint(5, 5, 7, put_tile({0xFF, 0xFF, 0xFF}), 0), 0);
    EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
    EXPECT_NE(tile_paint(5, 5, 7, put_tile({0xFF}), 33), 0);
    EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
}

TEST_F(PaintTest, TileHoldingTheBorderColourEndsAndKeepsTheArea) {
    box(20, 20, 60, 40, 7);
    // White stripes (the border colour) and blue ones.
    FarPtr t = put_tile({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00});
    EXPECT_EQ(tile_paint(30, 30, 7, t, 6), 0);
    EXPECT_EQ(px(19, 21), 0);
    EXPECT_EQ(px(61, 21), 0);
    EXPECT_EQ(px(30, 21), 1);  // odd rows of the tile: blue
    EXPECT_EQ(px(30, 22), 7);
    // Again from inside: now the white stripes bound a single row.
    EXPECT_EQ(paint(30, 21, 3, 7), 0);
    EXPECT_EQ(px(21, 21), 3);
    EXPECT_EQ(px(59, 21), 3);
    EXPECT_EQ(px(30, 23), 1);
}

}  // namespace
}  // namespace pc98::video::testing
