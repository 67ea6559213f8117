// The settings-dialog engine on the machine: a three-item screen driven by a script,
// its bar and done button checked in text video memory, its item handler's calls logged.
#include "toolkit/dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/engine_machine.h"
#include "toolkit/windows.h"

namespace {

using testsupport::EngineMachine;

// A global because the descriptor takes a plain function for its handler, which cannot capture a
// test object. Item numbers are kept in call order, so {2, 1} means item 2 was edited before item
// 1.
std::vector<int> g_edits;

void draw_screen() {
    win_screen("SETTINGS", 1, 0);
}

// The engine ignores what a handler returns, even an accepting code.
int16_t edit_item(int16_t item) {
    g_edits.push_back(item);
    return 13;
}

const int16_t kRows[] = {3, 5, 7};
// The last column of the bar, inclusive.
constexpr int16_t kBarRight = 40;
// A hot key's place in "ABC" is its item number and also its index in kRows: B is item 1, on row
// 5.
const DialogDescriptor kScreen = {draw_screen, edit_item, "ABC", kBarRight, kRows, 3};

std::string cell(int col, int row) {
    return EngineMachine::move_to_cell(col, row);
}

struct DialogTest : EngineMachine {
    DialogTest() {
        g_edits.clear();
    }
    int run_dialog(const std::string& script) {
        return run(script, [] { return dialog_run(&kScreen); });
    }
};

TEST_F(DialogTest, KeysAndClicksEditAcceptOrCancel) {
    struct Case {
        const char* what;
        std::string script;
        int result;
        std::vector<int> edits;
    };
    const Case cases[] = {
        {"RETURN edits and goes on", "key RETURN\nkey ESC", 27, {0}},
        {"SHIFT+RETURN accepts", "hold shift\nkey RETURN", 13, {}},
        {"ESC is ignored while SHIFT is held", "hold shift\nkey ESC\nrelease shift\nkey ESC", 27,
         {}},
        {"DOWN on the last item wraps to the first",
         "key DOWN\nkey DOWN\nkey DOWN\nkey RETURN\nkey ESC", 27, {0}},
        {"UP on the first item wraps to the last", "key UP\nkey RETURN\nkey ESC", 27, {2}},
        {"a hot key edits its item", "key c\nkey B\nkey ESC", 27, {2, 1}},
        {"an unknown key is ignored", "key z\nkey RETURN\nkey ESC", 27, {0}},
        {"a function key cancels", "key F5", 27, {}},
        {"a double-byte character is ignored whole", "type \xE3\x82\xA3\nkey ESC", 27, {}},
        {"a click on the done button accepts", cell(74, 23) + "click left", 13, {}},
        {"a right click on the done button does nothing",
         cell(77, 23) + "click right\nkey ESC", 27, {}},
        {"the armed button gives way to the next key",
         cell(75, 23) + "key RETURN\nkey ESC", 27, {0}},
        {"a click on an item row past the bar edits it", cell(78, 5) + "click left\nkey ESC", 27,
         {1}},
        {"a click right of the hit columns does nothing", cell(79, 5) + "click left\nkey ESC",
         27, {}},
        {"a click left of the hit columns does nothing", cell(2, 7) + "click left\nkey ESC", 27,
         {}},
        {"a right click elsewhere cancels", cell(10, 12) + "click right", 27, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_edits.clear();
        m.trace.clear();
        EXPECT_EQ(run_dialog(c.script), c.result);
        EXPECT_EQ(g_edits, c.edits);
        EXPECT_FALSE(m.console().has_input()) << "every key byte was taken";
        EXPECT_TRUE(beeped());
        // The shift state carries over to the next run as the keyboard holds it, and the
        // dialog keeps its last event's.
        release_input();
        dialog_state.event.shift = 0;
    }
}

// Hot keys H, L and A are the trail bytes of ？ (81h 48h), ´ (81h 4Ch), 、 (81h 41h) and
// ア (83h 41h): each character is read whole and edits no item.
TEST_F(DialogTest, ShiftJisCharactersFireNoHotKey) {
    const DialogDescriptor letters = {draw_screen, edit_item, "HLA", kBarRight, kRows, 3};
    for (const char* typed : {"？", "´", "、", "ア"}) {
        SCOPED_TRACE(typed);
        g_edits.clear();
        EXPECT_EQ(run(std::string("type ") + typed + "\nkey h\nkey ESC",
                      [&] { return dialog_run(&letters); }),
                  27);
        EXPECT_EQ(g_edits, std::vector<int>{0}) << "only the H typed after it";
        EXPECT_FALSE(m.console().has_input());
    }
}

TEST_F(DialogTest, BarEndsAtItsColumnAndTheDoneButtonTakesItsPlace) {
    EXPECT_EQ(run_dialog("key DOWN\nkey ESC"), 27);
    EXPECT_EQ(attr_span(5, 0xC5), std::make_pair(3, int(kBarRight)));
    EXPECT_EQ(attr_at(3, 3), 0xE1);
    // A span of (-1, -1) means that no cell of the row has the attribute.
    EXPECT_EQ(attr_span(23, 0xC5), std::make_pair(-1, -1));
    for (int c = 74; c <= 77; ++c) EXPECT_EQ(attr_at(c, 23), 0xE1) << c;

    // Each run starts on item 0 again, so two DOWNs reach item 2 although the first run ended on
    // item 1.
    EXPECT_EQ(run_dialog("key DOWN\nkey DOWN\nhold shift\nkey RETURN"), 13);
    EXPECT_EQ(attr_span(23, 0xC5), std::make_pair(74, 77));
    EXPECT_EQ(attr_span(7, 0xC5), std::make_pair(-1, -1)) << "the bar is taken away";
    EXPECT_EQ(dialog_state.current, 2);
}

TEST_F(DialogTest, PointerMovesTheBarOverTheRowsOfItems) {
    // Column 60 lies right of the bar's end at 40, yet pointing there selects the item of row 7.
    EXPECT_EQ(run_dialog(cell(60, 7) + "key ESC"), 27);
    EXPECT_EQ(dialog_state.current, 2);
    EXPECT_EQ(attr_span(7, 0xC5), std::make_pair(3, int(kBarRight)));
    EXPECT_TRUE(g_edits.empty());
}

}  // namespace
