// Frames, panels, the shadow ring, the key guide and the windows, checked in text video
// memory, the graphics planes and the trace.
#include "toolkit/windows.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/tests/window_machine.h"

namespace {

using toolkit_test::WindowMachine;
using WindowsTest = WindowMachine;

constexpr uint8_t kSentinelCode = 'x';
constexpr uint8_t kSentinelAttr = 0x41;

struct FrameCase {
    int x1, y1, x2, y2;
};

TEST_F(WindowsTest, FrameCellsAttributesAndGraphicsBeneath) {
    for (FrameCase c : {FrameCase{2, 3, 10, 6}, FrameCase{5, 7, 30, 7}, FrameCase{40, 2, 40, 9}}) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2);
        fill_text(kSentinelCode, kSentinelAttr);
        fill_planes(0xFF);
        win_frame(int16_t(c.x1), int16_t(c.y1), int16_t(c.x2), int16_t(c.y2));
        for (int row = 0; row < 25; ++row)
            for (int col = 0; col < 80; ++col) {
                const bool in = col >= c.x1 && col <= c.x2 && row >= c.y1 && row <= c.y2;
                const bool border = row == c.y1 || row == c.y2 || col == c.x1 || col == c.x2;
                ASSERT_EQ(code(col, row), in ? 0x20 : kSentinelCode) << col << "," << row;
                ASSERT_EQ(code(col, row, 1), 0) << col << "," << row;
                ASSERT_EQ(attr(col, row), !in ? kSentinelAttr : border ? 0x85 : 0xE1)
                    << col << "," << row;
            }
        // Cells are 8 x 16 pixels: the box's pixels are cleared, the ones around it kept.
        const int left = c.x1 * 8, top = c.y1 * 16, right = c.x2 * 8 + 7, bottom = c.y2 * 16 + 15;
        EXPECT_EQ(px(left, top), 0);
        EXPECT_EQ(px(right, bottom), 0);
        EXPECT_EQ(px(left - 1, top), 15);
        EXPECT_EQ(px(right + 1, bottom), 15);
        EXPECT_EQ(px(left, top - 1), 15);
        EXPECT_EQ(px(right, bottom + 1), 15);
    }
}

// "亜" is a double-width character: a left half and a right half cell.
constexpr const char* kWide = "\x88\x9F";

TEST_F(WindowsTest, FrameEdgesRemoveCutDoubleWidthCharacters) {
    fill_text(' ', 0xE1);
    tv_set_attr(0xC5);
    tv_put_string_at(9, 4, kWide);   // right half at column 10, the frame's left edge
    tv_put_string_at(21, 4, kWide);  // left half at 21, just right of the frame
    tv_put_string_at(30, 4, kWide);  // not cut: stays
    win_frame(10, 3, 20, 5);
    EXPECT_EQ(code(9, 4), 0);
    EXPECT_EQ(code(9, 4, 1), 0);
    EXPECT_EQ(attr(9, 4), 0);
    EXPECT_EQ(attr(10, 4), 0x85);
    // A left half just right of the frame is not cut.
    EXPECT_NE(code(21, 4), 0);
    EXPECT_EQ(attr(21, 4), 0xC5);
    EXPECT_EQ(attr(30, 4), 0xC5);

    tv_put_string_at(19, 8, kWide);  // right half at 20, just right of a frame ending at 19
    win_frame(12, 7, 19, 9);
    EXPECT_EQ(code(20, 8), 0);
    EXPECT_EQ(code(20, 8, 1), 0);
    EXPECT_EQ(attr(20, 8), 0);
    EXPECT_EQ(attr(19, 8), 0x85);
}

TEST_F(WindowsTest, FrameRepairsStayInsideTextVideoMemory) {
    // Right-half markers where a repair would look outside the 80 x 25 cells: before the
    // first cell (the end of the segment) and after the last one.
    const pc98::FarPtr before_code(0xA000, 0xFFFE), before_attr(0xA200, 0xFFFE);
    const pc98::FarPtr after_code(0xA000, 4000), after_attr(0xA200, 4000);
    for (pc98::FarPtr p : {before_code, after_code}) pc98::pokew(p, 0x8041);
    for (pc98::FarPtr p : {before_attr, after_attr}) pc98::pokeb(p, 0x55);
    fill_text(' ', 0xE1);
    pc98::pokeb(pc98::FarPtr(0xA000, 1), 0x80);  // cell (0, 0) reads as a right half
    win_frame(0, 0, 5, 2);
    win_frame(70, 22, 79, 24);
    EXPECT_EQ(pc98::peekw(before_code), 0x8041);
    EXPECT_EQ(pc98::peekw(after_code), 0x8041);
    EXPECT_EQ(pc98::peekb(before_attr), 0x55);
    EXPECT_EQ(pc98::peekb(after_attr), 0x55);
    EXPECT_EQ(attr(0, 0), 0x85);
    EXPECT_EQ(attr(79, 24), 0x85);
}

TEST_F(WindowsTest, ShadowRingIsClippedToTheScreen) {
    for (FrameCase c : {FrameCase{10, 5, 20, 8}, FrameCase{0, 0, 5, 2}, FrameCase{75, 22, 79, 24},
                        FrameCase{-3, 20, 90, 30}}) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2);
        fill_text(kSentinelCode, kSentinelAttr);
        pc98::pokeb(pc98::FarPtr(0xA200, 4000), kSentinelAttr);
        win_shadow(int16_t(c.x1), int16_t(c.y1), int16_t(c.x2), int16_t(c.y2));
        for (int row = 0; row < 25; ++row)
            for (int col = 0; col < 80; ++col) {
                const bool in =
                    col >= c.x1 - 1 && col <= c.x2 + 1 && row >= c.y1 - 1 && row <= c.y2 + 1;
                ASSERT_EQ(attr(col, row), in ? 0x21 : kSentinelAttr) << col << "," << row;
                ASSERT_EQ(code(col, row), kSentinelCode);
            }
        EXPECT_EQ(pc98::peekb(pc98::FarPtr(0xA200, 4000)), kSentinelAttr);
    }
}

TEST_F(WindowsTest, KeyGuideHasTenBoxesOnTheLastRow) {
    fill_text(kSentinelCode, kSentinelAttr);
    win_key_guide();
    std::string guide;
    for (int col = 0; col < 80; ++col) guide += attr(col, 24) == 0xE5 ? '#' : '.';
    EXPECT_EQ(guide,
              "....######.######.######.######.######....######.######.######.######.######....");
    for (int col = 0; col < 80; ++col)
        EXPECT_EQ(code(col, 24), attr(col, 24) == 0xE5 ? ' ' : kSentinelCode);
    EXPECT_EQ(attr(4, 23), kSentinelAttr);
}

// The pointer's drawer notes its calls in the trace, so that the order of hiding and
// drawing shows there.
void noting_drawer(int16_t, int16_t, int16_t show) {
    pc98::TraceEvent e{pc98::TraceEvent::Kind::Note, pc98::machine().now_ns()};
    e.text = show ? "pointer drawn" : "pointer erased";
    pc98::machine().trace.record(std::move(e));
}

// Index in the trace of the first note `text` and of the first interrupt after it.
TEST_F(WindowsTest, PanelHidesThePointerBeforeItDrawsGraphics) {
    ms_set_cursor_drawer(noting_drawer);
    ms_show(1);
    m.trace.clear();
    fill_planes(0);
    win_panel(0, 10, 79, 12, 0x85, 0xE1, 4);
    int erased = -1, first_graphics = -1;
    const auto& ev = m.trace.events();
    for (int i = 0; i < int(ev.size()); ++i) {
        if (erased < 0 && ev[i].kind == pc98::TraceEvent::Kind::Note && ev[i].text == "pointer erased")
            erased = i;
        if (first_graphics < 0 && ev[i].kind == pc98::TraceEvent::Kind::Interrupt &&
            ev[i].vector >= 0xA0 && ev[i].vector <= 0xAF)
            first_graphics = i;
    }
    ASSERT_GE(erased, 0);
    ASSERT_GE(first_graphics, 0);
    EXPECT_LT(erased, first_graphics);
    EXPECT_EQ(ms_state.shown, 0);
    // The panel: border and inside attributes over the filled pixels, codes cleared.
    EXPECT_EQ(attr(0, 10), 0x85);
    EXPECT_EQ(attr(5, 11), 0xE1);
    EXPECT_EQ(attr(79, 11), 0x85);
    EXPECT_EQ(code(5, 11), 0);
    EXPECT_EQ(px(0, 160), 4);
    EXPECT_EQ(px(639, 207), 4);
    EXPECT_EQ(px(0, 208), 0);
}

struct WindowCase {
    int16_t ok, shadow, font;
    const char* bottom;  // row 8 from column 10 to 30
    bool shadowed;
};

TEST_F(WindowsTest, WindowTitleOkLabelAndShadow) {
    const WindowCase cases[] = {
        {1, 1, 7, "                [完了] ", true},
        {1, 0, 6, "                [ OK ] ", false},
        {0, 1, 7, "                       ", true},
        {2, 2, 7, "                       ", false},  // only 1 counts as yes
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.bottom);
        fill_text(' ', 0x01);
        tv_set_font(c.font);
        win_window(10, 4, 32, 8, "Title", c.ok, c.shadow);
        EXPECT_EQ(row_text(4).substr(10, 10), " <Title>  ");
        EXPECT_EQ(attr(11, 4), 0xA5);
        EXPECT_EQ(attr(17, 4), 0xA5);
        EXPECT_EQ(attr(18, 4), 0x85);
        EXPECT_EQ(row_text(8).substr(10, std::string(c.bottom).size()), c.bottom);
        if (c.ok == 1) {
            EXPECT_EQ(attr(26, 8), 0xE1);
            EXPECT_EQ(attr(31, 8), 0xE1);
            EXPECT_EQ(attr(32, 8), 0x85);
        }
        EXPECT_EQ(attr(9, 3), c.shadowed ? 0x21 : 0x01);
        EXPECT_EQ(attr(33, 9), c.shadowed ? 0x21 : 0x01);
    }
}

struct ModeCase {
    int16_t columns, rows, font;
};

TEST_F(WindowsTest, ScreenSetsUpTheFullScreenWindowFromAnyTextMode) {
    for (ModeCase c : {ModeCase{80, 25, 7}, ModeCase{40, 20, 6}, ModeCase{80, 20, 7},
                       ModeCase{40, 25, 6}}) {
        for (int16_t two_bars : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.columns << "x" << c.rows << " font " << c.font
                                            << " bars " << two_bars);
            tv_set_mode(c.columns, c.rows);
            tv_set_font(c.font);
            ms_set_range(10, 10, 20, 20);
            fill_planes(0xFF);
            win_screen("Setup", 1, two_bars);
            EXPECT_EQ(tv_columns(), 80);
            EXPECT_EQ(tv_rows(), 25);
            EXPECT_EQ(tv_font(), 7);
            EXPECT_EQ(gr_screen_mode(), 3);
            EXPECT_EQ(gr_lines(), 400);
            EXPECT_EQ(px(0, 0), 0);
            EXPECT_EQ(px(639, 399), 0);
            EXPECT_EQ(ms_state.min_x, 0);
            EXPECT_EQ(ms_state.min_y, 0);
            EXPECT_EQ(ms_state.max_x, 639);
            EXPECT_EQ(ms_state.max_y, 399);
            EXPECT_EQ(ms_state.show_request, 0);
            EXPECT_EQ(row_text(0).substr(0, 9), " <Setup> ");
            EXPECT_EQ(row_text(23).substr(72), " [完了] ");
            for (int col : {0, 79}) {
                EXPECT_EQ(attr(col, 0), 0x85);
                EXPECT_EQ(attr(col, 23), 0x85);
                EXPECT_EQ(attr(col, 12) == 0x85, two_bars == 0) << col;
            }
            EXPECT_EQ(attr(40, 0), 0x85);
            EXPECT_EQ(attr(40, 23), 0x85);
            if (two_bars == 0) {
                EXPECT_EQ(attr(40, 12), 0xE1);
            }
            EXPECT_EQ(row_text(12), std::string(80, ' '));
            EXPECT_EQ(attr(4, 24), 0xE5);
            EXPECT_EQ(attr(75, 24), 0xE5);
            EXPECT_NE(attr(3, 24), 0xE5);
        }
    }
}

}  // namespace
