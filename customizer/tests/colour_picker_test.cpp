// The graphic colour picker driven through the machine: moves in the 8- and 16-swatch
// layouts, the pointer, the value stored only on acceptance, and the swatches drawn.
#include "customizer/colour_picker.h"

#include <gtest/gtest.h>

#include <string>

#include "customizer/tests/env_screen_machine.h"
#include "platform/graphics.h"

namespace {

struct ColourPicker : testsupport::EngineMachine {
    int16_t value = 0;
    int pick(int16_t mode, int16_t start, const std::string& script, int16_t kind = 0) {
        settle();
        EXPECT_EQ(gr_set_colours(7, 0, 0, mode), 0);
        value = start;
        return run(script, [&] { return cus_pick_colour(&value, kind); });
    }
    // The middle of swatch i with the given swatch height.
    static std::string move_to_swatch(int i, int height) {
        return "move " + std::to_string(32 + (i % 4) * 144 + 72) + " " +
               std::to_string(32 + (i / 4) * height + height / 2) +
               "\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\n";
    }
};

TEST_F(ColourPicker, KeysMoveOverTheGridAndWrap) {
    struct Case {
        const char* name;
        int16_t mode, start;
        const char* script;
        int result;
        int16_t value;
    } cases[] = {
        {"down from the last row, 8", 0, 5, "key DOWN\nkey RETURN\n", 13, 1},
        {"up from the top row, 8", 0, 2, "key UP\nkey RETURN\n", 13, 6},
        {"down within the grid, 8", 1, 2, "key DOWN\nkey RETURN\n", 13, 6},
        {"down from the last row, 16", 2, 14, "key DOWN\nkey RETURN\n", 13, 2},
        {"up from the top row, 16", 2, 1, "key UP\nkey RETURN\n", 13, 13},
        {"right from the last, 8", 0, 7, "key RIGHT\nkey RETURN\n", 13, 0},
        {"left from the first, 8", 0, 0, "key LEFT\nkey RETURN\n", 13, 7},
        {"right from the last, 16", 2, 15, "key RIGHT\nkey RETURN\n", 13, 0},
        {"left from the first, 16", 2, 0, "key LEFT\nkey RETURN\n", 13, 15},
        {"escape keeps the value", 0, 3, "key RIGHT\nkey ESC\n", 27, 3},
        {"function key cancels", 0, 3, "key RIGHT\nkey F3\n", 27, 3},
        {"right click cancels", 2, 3, "key RIGHT\nclick right\n", 27, 3},
        {"help does nothing", 0, 3, "key HELP\nkey RETURN\n", 13, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pick(c.mode, c.start, c.script), c.result);
        EXPECT_EQ(value, c.value);
    }
}

// A damaged value has no swatch: it stays unless the user moves, and the first arrow
// starts from the nearest swatch.
TEST_F(ColourPicker, AValueOutsideTheSwatchesIsKeptUntilAMove) {
    struct Case {
        const char* name;
        int16_t mode, start;
        std::string script;
        int result;
        int16_t value;
    } cases[] = {
        {"99 kept, 16", 2, 99, "key HELP\nkey RETURN\n", 13, 99},
        {"-1 kept, 8", 0, -1, "key RETURN\n", 13, -1},
        {"down from 99 starts at 15", 2, 99, "key DOWN\nkey RETURN\n", 13, 3},
        {"right from 99 wraps from 7", 0, 99, "key RIGHT\nkey RETURN\n", 13, 0},
        {"up from -1 starts at 0", 0, -1, "key UP\nkey RETURN\n", 13, 4},
        {"left from -1 wraps to 15", 2, -1, "key LEFT\nkey RETURN\n", 13, 15},
        {"the pointer picks a swatch", 0, 99, move_to_swatch(6, 160) + "key RETURN\n", 13, 6},
        {"cancel after a move keeps 99", 2, 99, "key DOWN\nkey ESC\n", 27, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pick(c.mode, c.start, c.script), c.result);
        EXPECT_EQ(value, c.value);
    }

    // No mark anywhere on the screen until the first move, then one on the grid.
    for (int16_t start : {int16_t(99), int16_t(-1)}) {
        SCOPED_TRACE(start);
        std::vector<int> green;
        on_snap = [&](const std::string&) {
            // Green pixels but for the inside of swatch 4, which is filled with green.
            int n = 0;
            for (int y = 0; y < 400; ++y)
                for (int x = 0; x < 640; ++x) {
                    const bool swatch4 = x > 32 && x < 175 && y > 112 && y < 191;
                    n += px(x, y) == 4 && !swatch4;
                }
            green.push_back(n);
        };
        EXPECT_EQ(pick(2, start, "snap before\nkey RIGHT\nsnap after\nkey ESC\n"), 27);
        ASSERT_EQ(green.size(), 2u);
        EXPECT_EQ(green[0], 0);
        EXPECT_GT(green[1], 0);
    }
}

TEST_F(ColourPicker, FunctionKeyNumberDoesNotReachTheCaller) {
    EXPECT_EQ(pick(0, 1, "key F7\n"), 27);
    EXPECT_FALSE(m.console().has_input());
}

TEST_F(ColourPicker, PointerSelectsAndLeftClickAccepts) {
    struct Case {
        const char* name;
        int16_t mode;
        std::string script;
        int result;
        int16_t value;
    } cases[] = {
        {"click on swatch 6, 8", 0, move_to_swatch(6, 160) + "click left\n", 13, 6},
        {"click on swatch 11, 16", 2, move_to_swatch(11, 80) + "click left\n", 13, 11},
        {"left click outside the grid", 0,
         move_to_swatch(6, 160) + "move 8 380\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\n"
                                  "wait 1\nwait 1\nwait 1\nclick left\nkey RETURN\n",
         13, 6},
        {"right click on a swatch", 0, move_to_swatch(5, 160) + "click right\n", 27, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pick(c.mode, 1, c.script), c.result);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(ColourPicker, SwatchesShowTheirColoursAndTheMarkIsGreen) {
    std::vector<int> fills, edges;
    on_snap = [&](const std::string&) {
        for (int i = 0; i < 16; ++i) fills.push_back(px(32 + (i % 4) * 144 + 70, 32 + (i / 4) * 80 + 40));
        for (int i : {4, 5, 6}) edges.push_back(px(32 + (i % 4) * 144 + 72, 32 + (i / 4) * 80 + 79));
    };
    EXPECT_EQ(pick(2, 4, "key RIGHT\nsnap s\nkey ESC\n", 16), 27);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(fills[i], i) << i;
    EXPECT_EQ(edges, (std::vector<int>{7, 4, 7}));  // the mark left 4 for 5
    EXPECT_NE(row_text(0).find("グラフィック変更カラー(塗りつぶし色/バックカラー)"), std::string::npos)
        << row_text(0);
}

}  // namespace
