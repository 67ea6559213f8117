// The screen environment screen on the machine: stored values shown as the names of
// their list items, the conversion between values and indices on entry and on RETURN,
// and the block left exactly as it was when the screen is cancelled.
#include "customizer/screen_env_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "customizer/tests/env_screen_machine.h"
#include "platform/text_screen.h"

namespace {

using customizer_test::EnvScreenMachine;

// Values a settings file may hold besides the ones the lists give: the font value 5,
// brightness 2.
constexpr ScreenEnvironment kStart = {40, 25, 5, 1, 2, 3, 0, 2, 1, 0, 2, 1, 0, 4, 2};

struct ScreenEnvScreen : customizer_test::BlockScreenMachine<ScreenEnvironment, cus_edit_screen_env> {
    ScreenEnvScreen() { block = kStart; }
};

TEST_F(ScreenEnvScreen, ShowsTheNamesOfTheConvertedValues) {
    ASSERT_EQ(edit("snap open\nkey ESC"), 27);
    const std::vector<std::string>& rows = snaps.at("open");
    customizer_test::expect_item_rows(rows, {
        {2, "W テキスト画面桁数", "４０桁"},
        {3, "L テキスト画面行数", "２５行"},
        {4, "T テキストフォント", "６×８タイプ"},
        {5, "F ファンクション行表示", "表示する"},
        {6, "B ボーダーカラー", "赤"},
        {8, "R グラフィック画面解像度", "４００ライン"},
        {9, "C カラーモード", "８色中８色"},
        {10, "H ２００ライン輝度", "高輝度"},
        {14, "G 格子表示", "表示する"},
        {15, "P 格子表示位置", "最上段"},
        {16, "X 格子横間隔", "１文字"},
        {17, "Y 格子縦間隔", "１／２行"},
        {18, "K 格子種類", "点"},
        {19, "I 格子色", "緑（プレーン）"},
        {21, "M 画面マスク", "全画面"},
    });
    // The rule is drawn last, over the vertical line of its row.
    for (int row = 1; row <= 22; ++row) EXPECT_EQ(attr_at(2, row), row == 12 ? 0x81 : 0xF1) << row;
    EXPECT_EQ(attr_at(1, 12), 0x81) << "the rule between the screen and the grid items";
    EXPECT_EQ(attr_at(78, 12), 0x81);
    const std::string rule = customizer_test::green_rule();
    EXPECT_EQ(rows[12].find(rule), 1u) << "the green rule of heavy dashes";
    EXPECT_EQ(attr_at(1, 14), 0xE1);
}

TEST_F(ScreenEnvScreen, ValuesComeBackConvertedOnlyWhenAccepted) {
    struct Case {
        const char* what;
        ScreenEnvironment start;
        std::string script;
        int result;
        ScreenEnvironment want;
    };
    const std::string accept = EnvScreenMachine::kAccept;
    const Case cases[] = {
        {"accepted unchanged: odd file values become the lists' values", kStart, accept, 13,
         {40, 25, 6, 1, 2, 3, 0, 1, 1, 0, 2, 1, 0, 4, 2}},
        {"80 columns chosen", kStart, "key w\nkey 8\n" + accept, 13,
         {80, 25, 6, 1, 2, 3, 0, 1, 1, 0, 2, 1, 0, 4, 2}},
        {"20 lines, 200 lines and no function row", kStart,
         "key l\nkey 0\nkey r\nkey 2\nkey f\nkey F\n" + accept, 13,
         {40, 20, 6, 0, 2, 0, 0, 1, 1, 0, 2, 1, 0, 4, 2}},
        {"the blue plane", kStart, "key i\nkey B\n" + accept, 13,
         {40, 25, 6, 1, 2, 3, 0, 1, 1, 0, 2, 1, 0, 1, 2}},
        {"the red plane", kStart, "key i\nkey R\n" + accept, 13,
         {40, 25, 6, 1, 2, 3, 0, 1, 1, 0, 2, 1, 0, 2, 2}},
        {"a plane no list item names is kept", {80, 25, 7, 0, 0, 0, 1, 0, 0, 2, 3, 2, 1, 8, 3},
         accept, 13, {80, 25, 7, 0, 0, 0, 1, 0, 0, 2, 3, 2, 1, 8, 3}},
        {"horizontal and vertical spacing are items X and Y", kStart,
         "key x\nkey D\nkey y\nkey Q\n" + accept, 13,
         {40, 25, 6, 1, 2, 3, 0, 1, 1, 0, 3, 0, 0, 4, 2}},
        {"the colour mode from the toolkit's list", kStart, "key c\nkey DOWN\nkey DOWN\nkey RETURN\n" + accept,
         13, {40, 25, 6, 1, 2, 3, 2, 1, 1, 0, 2, 1, 0, 4, 2}},
        {"ESC after changes leaves even the odd values", kStart,
         "key w\nkey 8\nkey h\nkey L\nkey ESC", 27, kStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block = c.start;
        EXPECT_EQ(edit(c.script), c.result);
        EXPECT_TRUE(block_is(c.want)) << dump();
        reset_input();
    }
    // The settings changed, not the customizer's own screen.
    EXPECT_EQ(tv_columns(), 80);
    EXPECT_EQ(tv_rows(), 25);
}

TEST_F(ScreenEnvScreen, TheWorkCopyShowsAChoiceBeforeTheScreenEnds) {
    ASSERT_EQ(edit("key w\nkey 8\nkey i\nkey B\nsnap edited\nkey ESC"), 27);
    const std::vector<std::string>& rows = snaps.at("edited");
    EXPECT_EQ(customizer_test::trimmed(rows[2], 40, 38), "８０桁");
    EXPECT_EQ(customizer_test::trimmed(rows[19], 40, 38), "青（プレーン）");
    EXPECT_EQ(attr_span(19, 0xC5), std::make_pair(3, 24)) << "the bar on the edited item";
}

}  // namespace
