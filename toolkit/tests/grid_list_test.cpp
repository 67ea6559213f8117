// The grid list box on the machine: cursor moves, scrolling, paging and clicks from a
// script, the chosen index in the descriptor, the item area in text video memory.
#include "toolkit/grid_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/engine_machine.h"

namespace {

using testsupport::EngineMachine;

// Three columns of eight cells at columns 4, 14 and 24 over rows 3-6 (four visible rows);
// the page label at (40, 8).
constexpr int16_t kLeft = 4, kTop = 3, kRight = 33, kBottom = 6, kPitch = 10, kWidth = 7;
constexpr int16_t kPageX = 40, kPageY = 8;
constexpr int16_t kStride = 6;

struct GridListTest : EngineMachine {
    std::vector<char> items;
    GridDescriptor d{};
    std::vector<std::vector<uint8_t>> snaps;  // attributes of rows 0-9 at each "snap"

    void make(int16_t count) {
        items.assign(size_t(count > 0 ? count : 1) * kStride, 0);
        for (int k = 0; k < count; ++k) {
            char* item = &items[size_t(k) * kStride];
            item[0] = 'I';
            item[1] = char('0' + k / 10);
            item[2] = char('0' + k % 10);
        }
        d = GridDescriptor{kLeft, kTop, kRight, kBottom, kPageX, kPageY, 3, kPitch, kWidth,
                           items.data(), kStride, count, -1, 0xE1, 0xC5};
        tv_clear_box(0, 0, 79, 9, 0x21);
    }

    int select(const std::string& script) {
        on_snap = [this](const std::string&) {
            std::vector<uint8_t> a;
            for (int i = 0; i < 800; ++i) a.push_back(uint8_t(attr_at(i % 80, i / 80)));
            snaps.push_back(a);
        };
        int result = run(script, [&] { return int(grid_select(&d)); });
        settle();
        return result;
    }
    std::vector<uint8_t> area() const { return box_cells(kLeft, kTop, kRight, kBottom); }
};

// 14 items in 3 columns: five grid rows, four visible, so the view scrolls by one row.
TEST_F(GridListTest, KeysMoveTheCursorOverTheItems) {
    const std::string down4 = times("key DOWN", 4);
    struct Case {
        const char* what;
        std::string script;
        int16_t selected;
    };
    const Case cases[] = {
        {"RETURN on the first item", "", 0},
        {"RIGHT on the last column wraps to the next row", times("key RIGHT", 3), 3},
        {"LEFT on the first item does nothing", "key LEFT\n", 0},
        {"LEFT on column 0 wraps to the row above", "key DOWN\nkey LEFT\n", 2},
        {"LEFT wraps back over the top of the view", down4 + times("key UP", 3) + "key LEFT\n", 2},
        {"DOWN walks to the last view row", times("key DOWN", 3), 9},
        {"DOWN then scrolls", down4, 12},
        {"DOWN stops at the last grid row", times("key DOWN", 6), 12},
        {"RIGHT onto an empty cell stays on the row's last item", down4 + times("key RIGHT", 2), 13},
        {"RIGHT on the last item does not wrap", down4 + times("key RIGHT", 3) + "key DOWN\n", 13},
        {"UP scrolls back", down4 + times("key UP", 4), 0},
        {"ROLL UP shows later rows", "key ROLLUP\n", 3},
        {"ROLL DOWN shows earlier ones", "key ROLLUP\nkey ROLLDOWN\n", 0},
        {"HOME puts the last page in view", "key RIGHT\nkey DOWN\nkey HOME\n", 4},
        {"CLR the first page", down4 + "key shift+HOME\n", 0},
        {"SHIFT+DOWN scrolls to the end and walks down", "hold shift\nkey DOWN\nrelease shift\n", 12},
        {"SHIFT+UP goes back to the top", down4 + "hold shift\nkey UP\nrelease shift\n", 0},
        {"SHIFT+RIGHT to the last column", "hold shift\nkey RIGHT\nrelease shift\n", 2},
        {"SHIFT+LEFT to column 0", "key RIGHT\nhold shift\nkey LEFT\nrelease shift\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make(14);
        release_input();
        EXPECT_EQ(select(c.script + "key RETURN"), 13);
        EXPECT_EQ(d.selected, c.selected);
        EXPECT_FALSE(m.console().has_input());
    }
}

TEST_F(GridListTest, PointerClicksAndPageButtons) {
    // Down to row 12 first, then straight up: the pointer crosses no other item on its way.
    auto cell = [](int col, int row) { return move_to_cell(col, 12) + move_to_cell(col, row); };
    const std::string up_button = cell(kPageX + 1, kPageY);
    const std::string down_button = cell(kPageX + 6, kPageY);
    struct Case {
        const char* what;
        int16_t count;
        std::string script;
        int result;
        int16_t selected;
    };
    const Case cases[] = {
        {"a click chooses the pointed item", 14, cell(kLeft + kPitch + 2, kTop + 1) + "click left", 13, 4},
        {"a click between cells keeps the column", 14,
         "key RIGHT\n" + cell(kLeft + 2 * kPitch - 1, kTop + 2) + "click left", 13, 7},
        {"a click on an empty cell does nothing", 5,
         "key RIGHT\n" + cell(kLeft + 2 * kPitch, kTop + 1) + "click left\nkey LEFT\nkey RETURN", 13, 0},
        {"a click below the last row does nothing", 5,
         "key RIGHT\n" + cell(kLeft, kTop + 3) + "click left\nkey LEFT\nkey RETURN", 13, 0},
        {"a right click cancels", 14, cell(0, 0) + "click right", 27, -1},
        {"RETURN on a page button is dropped", 14, up_button + "key RETURN\nkey DOWN\nkey RETURN", 13, 3},
        {"the up button pages forward", 14, up_button + "click left\n" + cell(0, 0) + "key RETURN", 13, 3},
        {"the down button pages back", 14, up_button + "click left\n" + down_button + "click left\n" + cell(0, 0) +
         "key RETURN", 13, 0},
        {"no items: only ESC ends", 0, "key RETURN\n" + cell(kLeft, kTop) + "click left\nkey ESC", 27, -1},
        {"few items: paging and HOME do nothing", 5, "key ROLLUP\nkey HOME\nkey DOWN\nkey DOWN\nkey RETURN",
         13, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make(c.count);
        EXPECT_EQ(select(c.script), c.result);
        EXPECT_EQ(d.selected, c.selected);
    }
}

TEST_F(GridListTest, HighlightAndLitButton) {
    make(14);
    EXPECT_EQ(select("key RIGHT\nsnap a\n" + move_to_cell(kPageX + 5, kPageY) + "snap b\nkey ESC"), 27);
    ASSERT_EQ(snaps.size(), 2u);
    auto at = [&](int s, int col, int row) { return snaps[s][size_t(row * 80 + col)]; };
    // The cursor on column 1: cells 14-21 of the first row.
    EXPECT_EQ(at(0, kLeft + kPitch - 1, kTop), 0xE1);
    EXPECT_EQ(at(0, kLeft + kPitch, kTop), 0xC5);
    EXPECT_EQ(at(0, kLeft + kPitch + kWidth, kTop), 0xC5);
    EXPECT_EQ(at(0, kLeft + kPitch + kWidth + 1, kTop), 0xE1);
    // The pointer on the down button: lit, and no cursor while it is.
    EXPECT_EQ(at(1, kPageX + 5, kPageY), 0xC5);
    EXPECT_EQ(at(1, kPageX + 6, kPageY), 0xC5);
    EXPECT_EQ(at(1, kLeft + kPitch, kTop), 0xE1);
    // A key puts the label back to attr_normal, and the box ends with the cursor removed.
    for (int c = kPageX; c < kPageX + 8; ++c) EXPECT_EQ(attr_at(c, kPageY), 0xE1);
    EXPECT_EQ(attr_at(kLeft + kPitch, kTop), 0xE1);
}

TEST_F(GridListTest, ScrolledRowsMatchARedrawAndShortRowsAreBlank) {
    make(14);
    EXPECT_EQ(select(times("key DOWN", 4) + "key ESC"), 27);
    const std::vector<uint8_t> scrolled = area();
    EXPECT_EQ(text_at(kLeft, kBottom, 3), "I12");
    EXPECT_EQ(text_at(kLeft + kPitch, kBottom, 3), "I13");
    EXPECT_EQ(text_at(kLeft + 2 * kPitch, kBottom, 3), std::string(3, 0)) << "cleared";
    make(14);
    EXPECT_EQ(select("key ROLLUP\nkey ESC"), 27);
    EXPECT_EQ(area(), scrolled);
    EXPECT_EQ(select(times("key DOWN", 4) + times("key UP", 4) + "key ESC"), 27);
    const std::vector<uint8_t> back = area();
    make(14);
    EXPECT_EQ(select("key ESC"), 27);
    EXPECT_EQ(area(), back);
    EXPECT_EQ(attr_at(kRight + 1, kTop), 0x21) << "nothing right of the area is touched";
}

}  // namespace
