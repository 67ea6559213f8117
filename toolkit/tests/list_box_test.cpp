// The one-column list box on the machine: moves with their wrap-around, paging, the start
// entry, clicks and the counter, from a script; results in the descriptor and in text
// video memory.
#include "toolkit/list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/engine_machine.h"

namespace {

using testsupport::EngineMachine;

// Five visible rows 1-5 over columns 1-30; the page label at (40, 7), the counter at (1, 7).
constexpr int16_t kLeft = 1, kTop = 1, kRight = 30, kBottom = 5;
constexpr int16_t kPageX = 40, kPageY = 7, kCounterX = 1, kCounterY = 7;

const char* const kEntries[] = {"E00", "E01", "E02", "E03", "E04", "E05",
                                "E06", "E07", "E08", "E09", "E10", "E11"};

struct ListBoxTest : EngineMachine {
    ListBoxDescriptor d{};

    int select(const std::string& script, int16_t start, int16_t count = 12) {
        d = ListBoxDescriptor{kLeft, kTop, kRight, kBottom, kPageX, kPageY, kCounterX, kCounterY,
                              kEntries, count, start, 0xE1, 0xC5, 0x85};
        release_input();
        int result = run(script, [&] { return lbox_select(&d); });
        settle();
        return result;
    }
    // Down to row 12 first, then straight up the column to the cell.
    static std::string cell(int col, int row) { return move_to_cell(col, 12) + move_to_cell(col, row); }
    std::vector<uint8_t> area() const { return box_cells(kLeft, kTop, kRight, kBottom); }
};

TEST_F(ListBoxTest, KeysMoveWrapAndPage) {
    struct Case {
        const char* what;
        int16_t start;
        std::string script;
        int16_t selected;
        const char* top_row;  // the entry shown on the first row at the end
    };
    const Case cases[] = {
        {"RETURN on the start entry", 0, "", 0, "E00"},
        {"a start near the top is shown on the top row", 2, "", 2, "E02"},
        {"a start near the end shows the last page", 10, "", 10, "E07"},
        {"a start past the end is clamped", 99, "", 11, "E07"},
        {"a negative start is clamped", -5, "", 0, "E00"},
        {"UP on the first entry jumps to the last", 0, "key UP\n", 11, "E07"},
        {"DOWN on the last entry jumps to the first", 11, "key DOWN\n", 0, "E00"},
        {"DOWN walks, then scrolls", 0, times("key DOWN", 5), 5, "E01"},
        {"UP scrolls back", 0, times("key DOWN", 5) + times("key UP", 5), 0, "E00"},
        {"ROLL UP keeps the view row", 0, "key DOWN\nkey ROLLUP\n", 6, "E05"},
        {"ROLL UP stops at the last page", 0, "key ROLLUP\nkey ROLLUP\n", 7, "E07"},
        {"ROLL DOWN goes back", 0, "key ROLLUP\nkey ROLLUP\nkey ROLLDOWN\n", 2, "E02"},
        {"HOME jumps to the last entry", 3, "key HOME\n", 11, "E07"},
        {"CLR jumps to the first entry", 9, "key shift+HOME\n", 0, "E00"},
        {"SHIFT+DOWN runs to the last entry", 0, "hold shift\nkey DOWN\nrelease shift\n", 11, "E07"},
        {"SHIFT+UP runs to the first entry", 11, "hold shift\nkey UP\nrelease shift\n", 0, "E00"},
        {"LEFT and RIGHT do nothing", 4, "key LEFT\nkey RIGHT\n", 4, "E04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(select(c.script + "key RETURN", c.start), 13);
        EXPECT_EQ(d.selected, c.selected);
        EXPECT_EQ(text_at(kLeft, kTop, 3), c.top_row);
        int cursor_row = kTop + c.selected - (c.top_row[2] - '0' + 10 * (c.top_row[1] - '0'));
        EXPECT_EQ(attr_span(cursor_row, 0xC5), std::make_pair(int(kLeft), int(kRight)));
        EXPECT_FALSE(m.console().has_input());
    }
}

TEST_F(ListBoxTest, FewEntriesStayPut) {
    struct Case {
        std::string script;
        int16_t selected;
    };
    const Case cases[] = {
        {"key ROLLUP\nkey RETURN", 1},
        {"key DOWN\nkey DOWN\nkey RETURN", 0},  // wraps from the last of three
        {cell(5, kTop + 4) + "click left\nkey DOWN\nkey RETURN", 2},  // a blank row's click is ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(select(c.script, 1, 3), 13);
        EXPECT_EQ(d.selected, c.selected);
        EXPECT_EQ(text_at(kLeft, kTop + 3, 3), std::string(3, 0)) << "cleared";
    }
}

TEST_F(ListBoxTest, PointerAndPageButtons) {
    const std::string up_button = cell(kPageX + 2, kPageY);
    const std::string down_button = cell(kPageX + 5, kPageY);
    struct Case {
        const char* what;
        std::string script;
        int result;
        int16_t selected;
    };
    const Case cases[] = {
        {"a click chooses the pointed entry", cell(5, kTop + 2) + "click left", 13, 2},
        {"a click chooses the pointed entry, not the cursor's",
         cell(5, kTop + 2) + "key DOWN\nclick left", 13, 2},
        {"the cursor follows the pointer", cell(5, kTop + 3) + "key RETURN", 13, 3},
        {"a right click cancels", cell(50, 3) + "click right", 27, -1},
        {"RETURN on a page button is dropped", up_button + "key RETURN\nkey DOWN\nkey RETURN", 13, 1},
        {"the up button pages forward", up_button + "click left\n" + cell(50, 3) + "key RETURN", 13, 5},
        {"the down button pages back",
         up_button + "click left\n" + down_button + "click left\n" + cell(50, 3) + "key RETURN", 13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(select(c.script, 0), c.result);
        EXPECT_EQ(d.selected, c.result == 13 ? c.selected : 0);
    }
}

TEST_F(ListBoxTest, CounterShowsPositionAndTotal) {
    EXPECT_EQ(select("key DOWN\nkey DOWN\nkey RETURN", 0), 13);
    EXPECT_EQ(text_at(kCounterX, kCounterY, 11), "    3/   12");
    EXPECT_EQ(attr_at(kCounterX, kCounterY), 0x85);
    EXPECT_EQ(attr_at(kCounterX + 10, kCounterY), 0x85);
}

TEST_F(ListBoxTest, ScrolledRowsMatchARedraw) {
    EXPECT_EQ(select(times("key DOWN", 6) + times("key UP", 4) + "key RETURN", 0), 13);
    EXPECT_EQ(d.selected, 2);
    const std::vector<uint8_t> scrolled = area();
    EXPECT_EQ(select("key RETURN", 2), 13);
    EXPECT_EQ(area(), scrolled);
}

}  // namespace
