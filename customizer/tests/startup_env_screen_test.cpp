// The start-up environment screen on the machine: its drawing from the work copy, items
// edited through their lists and group-number boxes by scripted keys, and the block
// written back only when the screen is accepted.
#include "customizer/startup_env_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "customizer/tests/env_screen_machine.h"
#include "platform/text_screen.h"

namespace {

using customizer_test::EnvScreenMachine;

constexpr StartupEnvironment kStart = {1, 4, 7, 1, 9, 0, 3, 0, 12, 65535, 500};

struct StartupEnvScreen
    : customizer_test::BlockScreenMachine<StartupEnvironment, cus_edit_startup_env> {
    StartupEnvScreen() { block = kStart; }
};

TEST_F(StartupEnvScreen, DrawsEveryItemFromTheBlock) {
    ASSERT_EQ(edit("snap open\nkey ESC"), 27);
    const std::vector<std::string>& rows = snaps.at("open");
    struct Row {
        int row;
        const char* key;
        const char* label;
        const char* value;
    };
    const Row want[] = {
        {1, "W", "データ設定・編集", "データ編集"},
        {3, "S", "データ設定", "グラフィック直線"},
        {5, "E", "データ編集", "グラフィック削除"},
        {7, "H", "テキスト変更", "入力項目"},
        {9, "C", "グラフィック変更", "文字列描画属性"},
        {11, "I", "テキスト挿入モード", "挿入"},
        {13, "M", "メッセージバー表示位置", "表示なし"},
        {16, "1", "テキスト設定グループ番号", "[    0]"},
        {18, "2", "テキストグループ番号変更値", "[   12]"},
        {20, "3", "グラフィック設定グループ番号", "[65535]"},
        {22, "4", "グラフィックグループ番号変更値", "[  500]"},
    };
    for (const Row& r : want) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(customizer_test::columns(rows[r.row], 1, 2), std::string(r.key) + " ");
        EXPECT_EQ(customizer_test::trimmed(rows[r.row], 3, 37), r.label);
        EXPECT_EQ(customizer_test::trimmed(rows[r.row], 40, 38), r.value);
    }
    for (int row = 1; row <= 22; ++row) EXPECT_EQ(attr_at(2, row), 0xF1) << row;
    EXPECT_EQ(attr_at(1, 1), 0xE1);
}

TEST_F(StartupEnvScreen, EditsReachTheBlockOnlyWhenAccepted) {
    struct Case {
        const char* what;
        std::string script;
        int result;
        StartupEnvironment want;
    };
    const std::string accept = EnvScreenMachine::kAccept;
    const Case cases[] = {
        {"a hot key in the message-bar list", "key m\nkey T\n" + accept, 13,
         {1, 4, 7, 1, 9, 0, 0, 0, 12, 65535, 500}},
        {"the edit-function list takes keys", "key e\nkey O\n" + accept, 13,
         {1, 4, 12, 1, 9, 0, 3, 0, 12, 65535, 500}},
        {"RETURN on the first item opens its list", "key RETURN\nkey UP\nkey RETURN\n" + accept,
         13, {0, 4, 7, 1, 9, 0, 3, 0, 12, 65535, 500}},
        {"ESC in a list leaves the field", "key s\nkey DOWN\nkey ESC\n" + accept, 13, kStart},
        {"the text group box", "key 1\ntype 42\nkey RETURN\n" + accept, 13,
         {1, 4, 7, 1, 9, 0, 3, 42, 12, 65535, 500}},
        {"hot key 3 edits the graphic set group", "key 3\nkey BS\nkey BS\nkey RETURN\n" + accept,
         13, {1, 4, 7, 1, 9, 0, 3, 0, 12, 655, 500}},
        {"ESC in a box leaves the field", "key 4\ntype 9\nkey ESC\n" + accept, 13, kStart},
        {"ESC on the screen after changes", "key m\nkey T\nkey c\nkey P\nkey ESC", 27, kStart},
        {"a right click on the screen after changes",
         "key i\nkey O\n" + EnvScreenMachine::move_to_cell(40, 5) + "click right", 27, kStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block = kStart;
        EXPECT_EQ(edit(c.script), c.result);
        EXPECT_TRUE(block_is(c.want)) << dump();
        reset_input();
    }
}

// The screen shows the work copy after each edit, also when it is then cancelled.
TEST_F(StartupEnvScreen, RedrawsTheWorkCopyAfterAnEdit) {
    ASSERT_EQ(edit("key m\nkey B\nkey 2\ntype 7\nkey RETURN\nsnap edited\nkey ESC"), 27);
    const std::vector<std::string>& rows = snaps.at("edited");
    EXPECT_EQ(customizer_test::trimmed(rows[13], 40, 38), "下段");
    EXPECT_EQ(customizer_test::trimmed(rows[18], 40, 38), "[  127]");
    EXPECT_TRUE(block_is(kStart));
}

}  // namespace
