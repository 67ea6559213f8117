#include "patterns/line/line_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "patterns/line/tests/line_machine.h"
#include "patterns/tests/shell_events.h"
#include "platform/keyboard.h"

namespace {

struct LineEditor : line_test::LineMachine {
    uint16_t key(uint16_t code, const std::string& script = "") {
        tile_event.code = code;
        return uint16_t(run(script, [] { return int(line_on_key()); }));
    }
    // A mouse event at pixel (x, y) with the buttons given.
    uint16_t mouse(int16_t x, int16_t y, bool left, bool right, const std::string& script = "") {
        shell_test::put_mouse_event(x, y, left, right);
        return uint16_t(run(script, [] { return int(line_on_mouse()); }));
    }
    // The colour of the middle of cell k's outer top edge: 4 where the cursor is, 7 elsewhere.
    int outline(int k) { return px(8 + 24 * k + 12, 135); }
    int fill(int k) { return px(8 + 24 * k + 12, 148); }
};

TEST_F(LineEditor, CursorKeysWrapAndMoveTheMark) {
    struct Case {
        int16_t from;
        uint16_t code;
        int16_t to;
    } cases[] = {{15, kKeyRight, 0}, {0, kKeyLeft, 15}, {7, kKeyRight, 8}, {7, kKeyLeft, 6}};
    for (const Case& c : cases) {
        line_draw_screen();
        line_cursor = c.from;
        line_draw_cell_cursor(kLineCursorColour);
        EXPECT_EQ(key(c.code), c.code);
        EXPECT_EQ(line_cursor, c.to) << c.from;
        EXPECT_EQ(outline(c.to), 4);
        EXPECT_EQ(outline(c.from), 7);
        EXPECT_EQ(tile_modified, 0);
    }
}

TEST_F(LineEditor, KeysReturnTheirCodeButReturnIsSwallowed) {
    EXPECT_EQ(key(kKeyEsc), kKeyEsc);  // opens the shell's menu
    EXPECT_EQ(key(kKeyReturn), 0);
    EXPECT_EQ(key('x'), 'x');
    EXPECT_EQ(line_cells_to_word(), 0);
}

TEST_F(LineEditor, SpaceOnTheLeftmostCellShows8000AndADottedLine) {
    line_draw_screen();
    EXPECT_EQ(key(' '), ' ');
    EXPECT_EQ(line_cells_to_word(), 0x8000);
    EXPECT_EQ(tile_modified, 1);
    EXPECT_EQ(text_at(59, 13, 7), "[8000]h");
    EXPECT_EQ(fill(0), 5);
    EXPECT_EQ(fill(1), 0);
    int dots = 0;
    for (int x = 473; x <= 583; ++x) {
        if (px(x, 120) != 5) continue;
        ++dots;
        EXPECT_EQ((x - 473) % 16, 0) << x;
    }
    EXPECT_EQ(dots, 7);
    EXPECT_EQ(key(' '), ' ');  // and back
    EXPECT_EQ(text_at(59, 13, 7), "[0000]h");
}

TEST_F(LineEditor, HexEntryTakesTheValueOnlyOnReturn) {
    struct Case {
        const char* ending;
        uint16_t word;
        int16_t modified;
    } cases[] = {{"key RETURN", 0x1234, 1}, {"key ESC", 0x0F00, 0}};
    for (const Case& c : cases) {
        line_word_to_cells(0x0F00);
        tile_modified = 0;
        line_draw_screen();
        key('h', std::string("type 1234\n") + c.ending + "\n");
        EXPECT_EQ(line_cells_to_word(), c.word) << c.ending;
        EXPECT_EQ(tile_modified, c.modified) << c.ending;
        EXPECT_EQ(text_at(59, 13, 7), c.word == 0x1234 ? "[1234]h" : "[0F00]h");
    }
    // 1234: cells 3, 6, 10, 11 and 13.
    line_word_to_cells(0x1234);
    for (int k = 0; k < kLineCells; ++k)
        EXPECT_EQ(line_cells[k], k == 3 || k == 6 || k == 10 || k == 11 || k == 13) << k;
}

TEST_F(LineEditor, RightButtonOpensTheMenuExceptOverTheDigits) {
    line_draw_screen();
    EXPECT_EQ(mouse(61 * 8 + 2, 13 * 16 + 4, false, true), kEventMouse);
    EXPECT_EQ(attr_at(60, 13), 0xC5);
    EXPECT_EQ(mouse(300, 300, false, true), kKeyEsc);
    EXPECT_EQ(attr_at(60, 13), 0xE1);
    EXPECT_EQ(mouse(300, 300, false, false), kEventMouse);
}

TEST_F(LineEditor, LeftButtonOnACellMovesTheCursorAndToggles) {
    struct Case {
        int16_t y;
        bool toggles;
    } cases[] = {{136, true}, {160, true}, {161, false}, {135, false}};
    for (const Case& c : cases) {
        line_reset();
        tile_modified = 0;
        line_draw_screen();
        mouse(8 + 24 * 5 + 23, c.y, true, false);
        EXPECT_EQ(line_cells_to_word(), c.toggles ? 0x0400 : 0) << c.y;
        EXPECT_EQ(line_cursor, c.toggles ? 5 : 0) << c.y;
        EXPECT_EQ(tile_modified, c.toggles ? 1 : 0) << c.y;
    }
    mouse(8 + 24 * 9, 150, false, false);  // moved, no button: the cursor follows alone
    EXPECT_EQ(line_cursor, 9);
    EXPECT_EQ(outline(9), 4);
    EXPECT_EQ(line_cells_to_word(), 0);
}

TEST_F(LineEditor, ScreenShowsTitlesNumberAndFileName) {
    std::strcpy(tile_store()->paths.names[kPathSlotLinePatterns], "A:\\LINES.KLP");
    set().current_line = 41;
    line_draw_screen();
    EXPECT_NE(row_text(0).find("<KAVRO.EXE用ラインパターンエディタ ver1.0>"), std::string::npos);
    EXPECT_EQ(attr_at(1, 0), 0xA5);
    EXPECT_EQ(attr_at(79, 23), 0x85);
    EXPECT_NE(row_text(20).find(" ラインパターン番号 "), std::string::npos);
    EXPECT_EQ(text_at(3, 21, 6), "No.042");
    EXPECT_EQ(text_at(2, 18, 12), "A:\\LINES.KLP");
    EXPECT_EQ(text_at(59, 13, 7), "[0000]h");
}

TEST_F(LineEditor, DataGetAndSetGoThroughTheChooser) {
    for (int k = 0; k < kPatternCount; ++k) set().line_patterns[k] = uint16_t(0x100 + k);
    run("key RIGHT\nkey RIGHT\nkey RETURN\n", [] { line_data_get(); return 0; });
    EXPECT_EQ(set().current_line, 2);
    EXPECT_EQ(line_cells_to_word(), 0x102);
    EXPECT_EQ(tile_modified, 0);
    line_word_to_cells(0xBEEF);
    run("key RIGHT\nkey RETURN\n", [] { line_data_set(); return 0; });
    EXPECT_EQ(set().line_patterns[3], 0xBEEF);
    EXPECT_EQ(tile_modified, 1);  // the set differs from the file now
    tile_modified = 0;
    run("key RIGHT\nkey ESC\n", [] { line_data_set(); return 0; });
    EXPECT_EQ(set().line_patterns[4], 0x104);
    EXPECT_EQ(tile_modified, 0);
}

}  // namespace
