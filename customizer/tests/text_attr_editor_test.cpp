// The text attribute editor driven through the machine: keys, hot keys, SHIFT and the
// mouse on the six rows, the attribute word written back, and the window's texts.
#include "customizer/text_attr_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "customizer/tests/env_screen_machine.h"
#include "platform/keyboard.h"

namespace {

using customizer_test::columns;

struct TextAttrEditor : testsupport::EngineMachine {
    int16_t attr = 0xE1;
    int edit(const std::string& script, int16_t start, int16_t kind = kTattrTitleString) {
        release_input();  // an accepting script ends with SHIFT held
        attr = start;
        return run(script, [&] { return cus_edit_text_attr(-1, -1, &attr, kind); });
    }
};

// Centred on 80 x 25: window (26, 8)-(53, 15), choices on rows 9-14, OK zone 48-51 of row 15.
constexpr int kLeft = 26, kFirstRow = 9, kOkRow = 15;

TEST_F(TextAttrEditor, KeysSetTheAttributeOnlyWhenAccepted) {
    struct Case {
        const char* name;
        int16_t start;
        const char* script;
        int result;
        int16_t attr;
    } cases[] = {
        {"right wraps white to black", 0xE1, "key RIGHT\nkey RETURN\n", 13, 0x01},
        {"left wraps black to white", 0x01, "key LEFT\nkey RETURN\n", 13, 0xE1},
        {"right toggles a flag", 0xE1, "key DOWN\nkey RIGHT\nkey RETURN\n", 13, 0xE0},
        {"left toggles a flag", 0xE5, "key DOWN\nkey DOWN\nkey DOWN\nkey LEFT\nkey RETURN\n", 13,
         0xE1},
        {"up from the top row reaches the last", 0xE1, "key UP\nkey RIGHT\nkey RETURN\n", 13, 0xF1},
        {"down from the last row reaches the top", 0xE1,
         "key UP\nkey DOWN\nkey RIGHT\nkey RETURN\n", 13, 0x01},
        {"lower-case hot key selects and steps", 0xE1, "type s\nkey RETURN\n", 13, 0xE0},
        {"hot key three times from white", 0xE1, "type CCC\nkey RETURN\n", 13, 0x41},
        {"hot key moves the row, right then works there", 0xE1, "type b\nkey RIGHT\nkey RETURN\n",
         13, 0xE1},
        {"unknown key changes nothing", 0x81, "type x\nkey RETURN\n", 13, 0x81},
        {"clear loads white, row 0", 0x47, "key DOWN\nkey CLR\nkey RIGHT\nkey RETURN\n", 13, 0x01},
        {"escape keeps the attribute", 0x45, "key RIGHT\ntype v\nkey ESC\n", 27, 0x45},
        {"right click cancels", 0x45, "key RIGHT\nclick right\n", 27, 0x45},
        {"function key cancels", 0x45, "key RIGHT\nkey F3\n", 27, 0x45},
        {"held shift ignores arrows and hot keys", 0xE1,
         "hold shift\nkey RIGHT\ntype s\nkey shift+DOWN\nrelease shift\nkey RETURN\n", 13, 0xE1},
        {"shift and return accepts", 0xE1, "key RIGHT\nhold shift\nkey RETURN\n", 13, 0x01},
        {"high bits go on escape", 0x1E1, "key ESC\n", 27, 0xE1},
        {"high bits go on return", 0x3C5, "key RETURN\n", 13, 0xC5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(edit(c.script, c.start), c.result);
        EXPECT_EQ(attr, c.attr);
    }
}

TEST_F(TextAttrEditor, FunctionKeyNumberDoesNotReachTheCaller) {
    EXPECT_EQ(edit("key F5\n", 0xE1), 27);
    EXPECT_FALSE(m.console().has_input());
}

TEST_F(TextAttrEditor, WindowShowsRowsTitleAndChosenOptions) {
    EXPECT_EQ(edit("snap s\nkey ESC\n", 0xC7), 27);  // yellow, blink, reverse
    const std::string title = row_text(8);
    EXPECT_NE(title.find("<テキスト文字列カラー>"), std::string::npos) << title;
    EXPECT_EQ(columns(row_text(kFirstRow), kLeft + 1, 26), "C 文字色  黒青赤紫緑水黄白");
    EXPECT_EQ(columns(row_text(kFirstRow + 1), kLeft + 1, 24), "S ｼｰｸﾚｯﾄ    なし    あり");
    EXPECT_EQ(columns(row_text(kFirstRow + 5), kLeft + 1, 24), "V  縦線     なし    あり");
    for (int r = 0; r < 6; ++r) EXPECT_EQ(attr_at(kLeft + 2, kFirstRow + r), 0xF1) << r;
    // Colour 6 (yellow) on the current row; the flag rows' choices in magenta reversed.
    EXPECT_EQ(attr_span(kFirstRow, 0xC5), std::make_pair(kLeft + 23, kLeft + 24));
    EXPECT_EQ(attr_span(kFirstRow + 1, 0x65), std::make_pair(kLeft + 11, kLeft + 18));  // なし
    EXPECT_EQ(attr_span(kFirstRow + 2, 0x65), std::make_pair(kLeft + 19, kLeft + 26));  // あり
    EXPECT_EQ(attr_span(kFirstRow + 3, 0x65), std::make_pair(kLeft + 19, kLeft + 26));
}

TEST_F(TextAttrEditor, TitleOfEachKindAndLanguage) {
    struct Case {
        int16_t font, kind;
        const char* title;
    } cases[] = {
        {7, kTattrTitleString, "<テキスト文字列カラー>"},
        {7, kTattrTitleInput, "<テキスト入力項目カラー>"},
        {7, kTattrTitleChange, "<テキスト変更カラー>"},
        {6, kTattrTitleRuledLine, "<TEXT KEISEN COLOR>"},
        {6, kTattrTitleChange, "<TEXT CHANGE COLOR>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        tv_state.font = c.font;
        EXPECT_EQ(edit("key ESC\n", 0xE1, c.kind), 27);
        EXPECT_NE(row_text(8).find(c.title), std::string::npos) << row_text(8);
    }
    tv_state.font = 6;
    edit("key ESC\n", 0xE1);
    EXPECT_EQ(columns(row_text(kFirstRow + 5), kLeft + 1, 23), "V VLine     OFF      ON");
    tv_state.font = 7;
}

TEST_F(TextAttrEditor, ShiftLightsTheOkZoneUntilReleased) {
    std::vector<int> held, released;
    on_snap = [&](const std::string& name) {
        auto& out = name == "held" ? held : released;
        for (int c = 47; c <= 52; ++c) out.push_back(attr_at(c, kOkRow));
        out.push_back(attr_at(kLeft + 25, kFirstRow));  // white, the current option
    };
    EXPECT_EQ(edit("hold shift\nsnap held\nrelease shift\nsnap released\nkey ESC\n", 0xE1), 27);
    EXPECT_EQ(held, (std::vector<int>{0xE1, 0xC5, 0xC5, 0xC5, 0xC5, 0xE1, 0x65}));
    EXPECT_EQ(released, (std::vector<int>{0xE1, 0xE1, 0xE1, 0xE1, 0xE1, 0xE1, 0xC5}));
}

TEST_F(TextAttrEditor, MouseChoosesOptionsAndAccepts) {
    // A click on "あり" of the reverse row and on blue of the colour row, then the OK zone.
    std::vector<int> lit;
    on_snap = [&](const std::string&) { lit.push_back(attr_at(49, kOkRow)); };
    const std::string script = move_to_cell(kLeft + 22, kFirstRow + 3) + "click left\n" +
                               move_to_cell(kLeft + 13, kFirstRow) + "click left\n" +
                               move_to_cell(2, 2) + "click left\n" +  // outside: nothing
                               move_to_cell(49, kOkRow) + "snap s\nclick left\n";
    EXPECT_EQ(edit(script, 0xE1), 13);
    EXPECT_EQ(attr, 0x25);  // blue, reversed
    EXPECT_EQ(lit, std::vector<int>{0xC5});
    // Only the current row's choice is in the focus colour.
    EXPECT_EQ(attr_span(kFirstRow + 3, 0x65), std::make_pair(kLeft + 19, kLeft + 26));
}

TEST_F(TextAttrEditor, RightClickOnOkZoneOnlyLightsIt) {
    EXPECT_EQ(edit(move_to_cell(50, kOkRow) + "click right\nkey RIGHT\nkey RETURN\n", 0xE1), 13);
    EXPECT_EQ(attr, 0x01);
}

}  // namespace
