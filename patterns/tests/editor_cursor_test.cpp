// The editors' pointer in the graphics planes: the bytes it draws, what erasing puts back,
// and the edges of the screen.
#include "patterns/editor_cursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "pc98/cpu.h"
#include "pc98/machine.h"

namespace {

constexpr uint16_t kPlanes[4] = {0xA800, 0xB000, 0xB800, 0xE000};
constexpr int kPlaneSpan = 0x8000;  // the plane and the unused bytes after it

struct EditorCursorTest : ::testing::Test {
    pc98::Machine m{pc98::MachineConfig{}};
    pc98::MachineScope scope{m};

    EditorCursorTest() { ecur_reset(); }
    ~EditorCursorTest() override { ecur_reset(); }

    static uint8_t byte(int plane, int offset) {
        return pc98::peekb(pc98::FarPtr(kPlanes[plane], uint16_t(offset)));
    }
    static void fill(uint8_t value) {
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < kPlaneSpan; ++i) pc98::pokeb(pc98::FarPtr(kPlanes[p], uint16_t(i)), value);
    }
    // A picture with a different byte almost everywhere.
    static void fill_picture() {
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < kPlaneSpan; ++i)
                pc98::pokeb(pc98::FarPtr(kPlanes[p], uint16_t(i)), uint8_t(i * 7 + p * 13 + i / 80));
    }
    static std::vector<uint8_t> planes() {
        std::vector<uint8_t> v;
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < kPlaneSpan; ++i) v.push_back(byte(p, i));
        return v;
    }
};

TEST_F(EditorCursorTest, DrawsTheArrowIntoThreePlanesAtEveryShift) {
    struct Case {
        int16_t x;
        int row;     // shape row, drawn at pixel row `row`
        int column;  // byte column
        uint8_t expected;
    };
    const Case cases[] = {
        {0, 0, 0, 0x3F},   // outline only: two pixels cleared
        {0, 1, 0, 0x4F},   // outline, body pixel 1, outline
        {0, 8, 1, 0xFE},   // right byte of row 8: body up to pixel 14, outline at 15
        {0, 8, 2, 0xFF},   // untouched beyond the 16 pixels
        {3, 1, 0, 0xE9},   // shifted by 3: screen kept on the left
        {3, 1, 1, 0xFF},
        {3, 8, 2, 0xDF},   // the last outline pixel moved into the third byte
        {7, 0, 0, 0xFE},
        {7, 0, 1, 0x7F},
    };
    for (const Case& c : cases) {
        fill(0xFF);
        ecur_draw(c.x, 0, 1);
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(byte(p, c.row * 80 + c.column), c.expected)
                << "x " << c.x << " row " << c.row << " column " << c.column << " plane " << p;
        EXPECT_EQ(byte(3, c.row * 80 + c.column), 0xFF) << "the intensity plane is left alone";
        ecur_draw(c.x, 0, 0);
    }
}

TEST_F(EditorCursorTest, ErasingRestoresThePictureAtTheEdges) {
    const int16_t places[][2] = {{0, 0},     {3, 5},     {320, 199}, {624, 10}, {631, 10},
                                 {632, 10},  {639, 10},  {100, 383}, {100, 390}, {639, 399}};
    fill_picture();
    const std::vector<uint8_t> before = planes();
    for (const auto& p : places) {
        ecur_draw(p[0], p[1], 1);
        EXPECT_NE(planes(), before) << p[0] << "," << p[1] << ": nothing drawn";
        ecur_draw(p[0], p[1], 0);
        EXPECT_EQ(planes(), before) << p[0] << "," << p[1];
    }
}

TEST_F(EditorCursorTest, NothingIsWrittenPastColumn79OrBelowRow399) {
    struct Case {
        int16_t x, y;
        int first_unwritten;  // offset of a byte that must keep its value
    };
    const Case cases[] = {
        {624, 10, 11 * 80},      // third byte would be column 0 of the next row
        {632, 10, 11 * 80},      // second and third byte
        {632, 10, 11 * 80 + 1},
        {639, 399, 32000},       // below the last row
        {100, 390, 32000 + 12},  // row 10 of the shape would be row 400
    };
    for (const Case& c : cases) {
        fill(0x00);
        ecur_draw(c.x, c.y, 1);
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(byte(p, c.first_unwritten), 0x00) << c.x << "," << c.y << " plane " << p;
        ecur_draw(c.x, c.y, 0);
    }
    // Far below the screen nothing at all is written.
    fill(0x00);
    ecur_draw(100, 390, 1);
    for (int i = 32000; i < kPlaneSpan; ++i) ASSERT_EQ(byte(0, i), 0x00) << i;
    ecur_draw(100, 390, 0);
}

TEST_F(EditorCursorTest, RepeatedDrawsAndErasesActOnce) {
    fill_picture();
    const std::vector<uint8_t> before = planes();
    ecur_draw(40, 40, 1);
    const std::vector<uint8_t> drawn = planes();
    ecur_draw(200, 200, 1);  // ignored: already drawn
    EXPECT_EQ(planes(), drawn);
    ecur_draw(40, 40, 0);
    EXPECT_EQ(planes(), before);
    pc98::pokeb(pc98::FarPtr(kPlanes[0], 40 * 80 + 5), 0x55);  // the picture changes
    ecur_draw(40, 40, 0);  // ignored: already erased
    EXPECT_EQ(byte(0, 40 * 80 + 5), 0x55);
}

TEST_F(EditorCursorTest, TheColourChoosesThePlanesThatGetTheBody) {
    ecur_set_colour(4);  // green only
    fill(0x00);
    ecur_draw(0, 0, 1);
    EXPECT_EQ(byte(0, 80), 0x00) << "blue: outline only";
    EXPECT_EQ(byte(1, 80), 0x00) << "red: outline only";
    EXPECT_EQ(byte(2, 80), 0x40) << "green: the body";
    ecur_draw(0, 0, 0);
}

}  // namespace
