// The function-key screen on the machine: the grid drawn from the work copy, the cursor's
// moves with their wrap-around, labels edited in place, functions picked from the list,
// and the block written back only when the screen is accepted.
#include "customizer/function_keys_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "customizer/tests/env_screen_machine.h"
#include "pc98/host_text.h"
#include "toolkit/text_field.h"

namespace {

using customizer_test::columns;
using customizer_test::trimmed;

const std::string kAccept = customizer_test::EnvScreenMachine::kAccept;

FunctionKeyTable default_keys() {
    FunctionKeyTable t{};
    for (int i = 0; i < kCfgFunctionKeys; ++i) {
        t.label_columns[i] = cfg_default_fkey_columns[i];
        std::strncpy(t.labels80[i], cfg_default_fkey_labels[i], kCfgFkeyLabelBytes);
        std::strncpy(t.labels40[i], cfg_default_fkey_labels[kCfgFunctionKeys + i],
                     kCfgFkeyLabelBytes);
        t.codes[i] = cfg_default_fkey_codes[i];
    }
    return t;
}

struct FkeyScreen : testsupport::EngineMachine {
    FunctionKeyTable block = default_keys();
    std::map<std::string, std::vector<std::string>> snaps;
    std::map<std::string, std::pair<int, int>> cursors;  // (column, key) at each snap

    FkeyScreen() {
        on_snap = [this](const std::string& name) {
            std::vector<std::string> rows;
            for (int r = 0; r < 25; ++r) rows.push_back(row_text(r));
            snaps[name] = rows;
            cursors[name] = {cus_fkey_column, cus_fkey_row};
        };
    }
    int edit(const std::string& script) {
        return run(script, [this] { return cus_edit_function_keys(&block); });
    }
    // Between two runs: the rig's release, and what the screen and the text field keep of
    // the last run (SHIFT held at its end, the field's edit state).
    void reset_input() {
        release_input();
        cus_fkey_event.shift = 0;
        tfld_state = TextFieldState{};
        snaps.clear();
    }
    bool block_is(const FunctionKeyTable& want) const {
        return std::memcmp(&block, &want, sizeof want) == 0;
    }
    // The row of the list box's cursor (attribute 0xC5 in column 1), or -1.
    static int list_cursor_row() {
        for (int row = 1; row <= 22; ++row)
            if (attr_at(1, row) == 0xC5) return row;
        return -1;
    }
};

// Every code has its name at entry code + 1, and the table ends with a null pointer.
TEST(FunctionNames, EveryCodeHasItsName) {
    for (int e = 0; e < kFunctionNames; ++e) {
        ASSERT_NE(cus_function_names[e], nullptr) << e;
        EXPECT_TRUE(pc98::sjis_to_utf8(cus_function_names[e]).has_value()) << e;
    }
    EXPECT_EQ(cus_function_names[kFunctionNames], nullptr);
    struct Case {
        int16_t code;
        const char* name;
    };
    const Case cases[] = {
        {-1, "（未設定）"},
        {15, "終了"},
        {61, "グラフィック文字列描画モードWindow起動"},
        {64, "変更用点色/線色/境界色/文字色Window起動"},
        {74, "変更用グラフィック文字列描画モードWindow起動"},
        {109, "ブザー音切り替え"},
        {112, "グラフィック画面Ｘ座標原点設定Window起動"},
        {119, "G-VRAMイメージファイルセーブ"},
        {120, "（未設定）"},
        {-2, "（未設定）"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pc98::sjis_to_utf8(cus_function_name(c.code)).value_or("?"), c.name) << c.code;
    EXPECT_EQ(pc98::sjis_to_utf8(cus_fkey_key_names[19]).value_or("?"), "shift+f･10");
}

TEST_F(FkeyScreen, DrawsTheGridFromTheBlock) {
    block.codes[2] = -1;
    std::strcpy(block.labels80[3], "AB");
    std::strcpy(block.labels40[3], "X");
    block.codes[4] = 500;                                // names no function
    std::memcpy(block.labels80[5], "ABCDEFG", 7);        // no NUL in the slot
    std::memcpy(block.labels40[19], "\x8A\xBF\x8A\xBF", 5);  // 漢漢: wider than its span
    ASSERT_EQ(edit("snap open\nkey ESC"), 27);
    const std::vector<std::string>& rows = snaps.at("open");
    EXPECT_EQ(columns(rows[1], 2, 6), "<キー>");
    EXPECT_EQ(columns(rows[1], 11, 12), "<表示文字列>");
    EXPECT_EQ(columns(rows[1], 44, 16), "<設  定  内  容>");
    EXPECT_EQ(rows[2],
              "-------------80桁--40桁---------------------------------------------------------");
    struct Row {
        int key;
        const char* name;
        const char* labels;
        std::string function;
    };
    const Row want[] = {
        {0, "f･1", "[ Set  ][Se]", "[データ設定Window起動"},
        {2, "f･3", "[Attrib][At]", "[（未設定）"},
        {3, "f･4", "[    AB][ X]", "[属性変更Window起動"},
        {4, "f･5", "[ File ][Fi]", "[（未設定）"},
        {5, "f･6", "[ABCDEF][Lg]", "[言語変換一覧Window起動"},
        {9, "f･10", "[ Quit ][Qt]", "[終了"},
        {10, "shift+f･1", "[Group ][Gp]", "[グループ番号設定Window起動"},
        {19, "shift+f･10", "[Option][漢]", "[オプション一覧Window起動"},
    };
    for (const Row& r : want) {
        SCOPED_TRACE(r.key);
        const std::string& line = rows[3 + r.key];
        EXPECT_EQ(trimmed(line, 0, 11), r.name);
        EXPECT_EQ(columns(line, 11, 12), r.labels);
        EXPECT_EQ(trimmed(line, 24, 55), r.function);
        EXPECT_EQ(columns(line, 79, 1), "]");
    }
    EXPECT_NE(rows[0].find("ファンクションキー設定"), std::string::npos) << rows[0];
    EXPECT_EQ(attr_span(3, 0xC5), std::make_pair(12, 17));
    EXPECT_TRUE(block_is([] {
        FunctionKeyTable t = default_keys();
        t.codes[2] = -1;
        std::strcpy(t.labels80[3], "AB");
        std::strcpy(t.labels40[3], "X");
        t.codes[4] = 500;
        std::memcpy(t.labels80[5], "ABCDEFG", 7);
        std::memcpy(t.labels40[19], "\x8A\xBF\x8A\xBF", 5);
        return t;
    }()));
}

TEST_F(FkeyScreen, CursorMovesAndWraps) {
    struct Case {
        const char* what;
        std::string script;
        int column, key;
        int left, right;  // the lit span on the key's row
    };
    const Case cases[] = {
        {"opens on the 80-column label of f1", "", 0, 0, 12, 17},
        {"DOWN", "key DOWN\n", 0, 1, 12, 17},
        {"UP on f1 goes to shift+f10", "key UP\n", 0, 19, 12, 17},
        {"DOWN on shift+f10 goes to f1", "key UP\nkey DOWN\n", 0, 0, 12, 17},
        {"RIGHT", "key RIGHT\n", 1, 0, 20, 21},
        {"RIGHT on the function goes to the 80-column label",
         "key RIGHT\nkey RIGHT\nkey RIGHT\n", 0, 0, 12, 17},
        {"LEFT on the 80-column label goes to the function", "key LEFT\n", 2, 0, 25, 78},
        {"HELP does nothing", "key HELP\n", 0, 0, 12, 17},
        {"the pointer on a cell makes it current", move_to_cell(30, 10), 2, 7, 25, 78},
        {"the pointer between spans changes nothing", move_to_cell(19, 10), 0, 0, 12, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(edit(c.script + "snap at\nkey ESC\n"), 27);
        EXPECT_EQ(cursors.at("at"), std::make_pair(c.column, c.key));
        EXPECT_EQ(attr_span(3 + c.key, 0xC5), std::make_pair(c.left, c.right));
        if (c.key != 0) {
            EXPECT_EQ(attr_at(12, 3), 0xE1);
        }
        reset_input();
    }
}

TEST_F(FkeyScreen, EditsReachTheBlockOnlyWhenAccepted) {
    using Change = std::function<void(FunctionKeyTable&)>;
    struct Case {
        const char* what;
        std::string script;
        int result;
        Change change;
    };
    const Change none = [](FunctionKeyTable&) {};
    const Case cases[] = {
        {"SHIFT+RETURN accepts", kAccept, 13, none},
        {"a click on the done button accepts", move_to_cell(75, 23) + "click left\n", 13, none},
        {"an edited 80-column label", "key RETURN\nkey ctrl+k\ntype AB\nkey RETURN\n" + kAccept, 13,
         [](FunctionKeyTable& t) { std::strcpy(t.labels80[0], "AB"); }},
        {"a label left with DOWN keeps the text and the cursor",
         "key RETURN\nkey ctrl+k\ntype AB\nkey DOWN\nkey RIGHT\nkey RETURN\nkey ctrl+k\ntype Q\n"
         "key RETURN\n" + kAccept,
         13,
         [](FunctionKeyTable& t) {
             std::strcpy(t.labels80[0], "AB");
             std::strcpy(t.labels40[0], "Q");
         }},
        {"a 40-column label takes two cells",
         "key DOWN\nkey RIGHT\nkey RETURN\nkey ctrl+k\ntype XY\nkey RETURN\n" + kAccept, 13,
         [](FunctionKeyTable& t) { std::strcpy(t.labels40[1], "XY"); }},
        {"ESC in a label keeps it and the screen open",
         "key RETURN\nkey ctrl+k\ntype AB\nkey ESC\n" + kAccept, 13, none},
        {"the function before", "key LEFT\nkey RETURN\nkey UP\nkey RETURN\n" + kAccept, 13,
         [](FunctionKeyTable& t) { t.codes[0] = 0; }},
        {"the unassigned entry stores -1",
         "key LEFT\nkey RETURN\nkey UP\nkey UP\nkey RETURN\n" + kAccept, 13,
         [](FunctionKeyTable& t) { t.codes[0] = -1; }},
        {"the last function after wrapping from the unassigned entry",
         "key LEFT\nkey RETURN\nkey UP\nkey UP\nkey UP\nkey RETURN\n" + kAccept, 13,
         [](FunctionKeyTable& t) { t.codes[0] = 119; }},
        {"a cancelled list keeps the code", "key LEFT\nkey RETURN\nkey UP\nkey ESC\n" + kAccept, 13,
         none},
        {"a click on a function cell opens the list",
         move_to_cell(40, 8) + "click left\nkey UP\nkey RETURN\n" + kAccept, 13,
         [](FunctionKeyTable& t) { t.codes[5] = 12; }},
        {"ESC after an edit", "key RETURN\nkey ctrl+k\ntype AB\nkey RETURN\nkey ESC\n", 27, none},
        {"a function key after an edit",
         "key RETURN\nkey ctrl+k\ntype AB\nkey RETURN\nkey F1\n", 27, none},
        {"a right click after an edit",
         "key RETURN\nkey ctrl+k\ntype AB\nkey RETURN\n" + move_to_cell(40, 1) + "click right\n",
         27, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block = default_keys();
        FunctionKeyTable want = default_keys();
        c.change(want);
        EXPECT_EQ(edit(c.script), c.result);
        EXPECT_TRUE(block_is(want));
        reset_input();
    }
}

// ESC in a label leaves it byte for byte, also one the field would cut (it ends in a lead
// byte): accepting the screen afterwards stores the label as it was.
TEST_F(FkeyScreen, EscInALabelLeavesItByteForByte) {
    block = default_keys();
    std::memcpy(block.labels80[0], "F1 \x82\0", 5);
    const FunctionKeyTable want = block;
    EXPECT_EQ(edit("key RETURN\ntype x\nkey ESC\n" + kAccept), 13);
    EXPECT_TRUE(block_is(want));
}

// The list opens on the key's function; a code that names none starts on the first entry.
TEST_F(FkeyScreen, ListStartsOnTheKeysFunction) {
    struct Case {
        int16_t code;
        const char* entry;  // on the list's top row, with the cursor
    };
    const Case cases[] = {
        {-1, "（未設定）"},
        {1, "データ設定Window起動"},
        {119, "G-VRAMイメージファイルセーブ"},
        {500, "（未設定）"},
        {-7, "（未設定）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        block = default_keys();
        block.codes[0] = c.code;
        int row = -1;
        std::string title, buttons, cursor;
        on_snap = [&](const std::string&) {
            row = list_cursor_row();
            title = row_text(0);
            buttons = columns(row_text(23), 71, 8);
            cursor = row >= 0 ? trimmed(row_text(row), 1, 78) : "";
        };
        EXPECT_EQ(edit("key LEFT\nkey RETURN\nsnap list\nkey ESC\nkey ESC\n"), 27);
        EXPECT_EQ(cursor, c.entry);
        EXPECT_NE(title.find("ファンクション選択"), std::string::npos) << title;
        EXPECT_EQ(buttons, "[▲][▼]");
        EXPECT_EQ(block.codes[0], c.code);
        reset_input();
    }
}

// A function choice draws the whole screen again from the work copy: the new function's
// name, and a label typed before it right-aligned in its span.
TEST_F(FkeyScreen, ChoiceRedrawsTheWorkCopy) {
    // Key 1's label cut and typed AB; then the function list opened and the entry two
    // up chosen.
    const std::string script =
        "key RETURN\nkey ctrl+k\ntype AB\nkey RETURN\n"
        "key LEFT\nkey RETURN\nkey UP\nkey UP\nkey RETURN\nsnap after\nkey ESC\n";
    EXPECT_EQ(edit(script), 27);
    const std::string& line = snaps.at("after")[3];
    EXPECT_EQ(columns(line, 11, 12), "[    AB][Se]");
    EXPECT_EQ(trimmed(line, 24, 55), "[（未設定）");
    EXPECT_EQ(cursors.at("after"), std::make_pair(2, 0));
    EXPECT_EQ(attr_span(3, 0xC5), std::make_pair(25, 78));
    EXPECT_TRUE(block_is(default_keys()));
}

}  // namespace
