// The operation environment screen on the machine: its lists and number boxes drawn and
// edited on the work copy, each origin held to its own box's range, and the block written
// back only when the screen is accepted.
#include "customizer/operation_env_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "customizer/tests/env_screen_machine.h"

namespace {

using customizer_test::EnvScreenMachine;

struct OperationEnvScreen
    : customizer_test::BlockScreenMachine<OperationEnvironment, cus_edit_operation_env> {
    OperationEnvironment start = {};
    OperationEnvScreen() {
        cfg_set_defaults();
        start = cfg_settings.operation;
        start.text_column_origin = 5;
        start.graphic_x_origin = 639;
        block = start;
    }
    // The start values with word k set to v.
    OperationEnvironment with(int k, int16_t v) const {
        OperationEnvironment e = start;
        std::memcpy(reinterpret_cast<uint8_t*>(&e) + 2 * k, &v, sizeof v);
        return e;
    }
};

TEST_F(OperationEnvScreen, DrawsListNamesAndBracketedNumbers) {
    ASSERT_EQ(start.buzzer, 1) << "the buzzer is on by default";
    ASSERT_EQ(edit("snap open\nkey ESC"), 27);
    const std::vector<std::string>& rows = snaps.at("open");
    customizer_test::expect_item_rows(rows, {
        {2, "M メッセージバー内容", "設定／編集モード"},
        {5, "F マウスカーソル形状", "矢印"},
        {8, "B ブザー音", "鳴らす"},
        {11, "C テキスト桁位置原点", "[  5]"},
        {14, "L テキスト行位置原点", "[  0]"},
        {17, "X グラフィックＸ座標原点", "[639]"},
        {20, "Y グラフィックＹ座標原点", "[  0]"},
    });
    for (int row = 1; row <= 22; ++row) EXPECT_EQ(attr_at(2, row), 0xF1) << row;
}

TEST_F(OperationEnvScreen, EditsReachTheBlockOnlyWhenAccepted) {
    struct Case {
        const char* what;
        std::string script;
        int result;
        OperationEnvironment want;
    };
    const std::string accept = EnvScreenMachine::kAccept;
    const Case cases[] = {
        {"N in the buzzer list turns it off", "key b\nkey N\n" + accept, 13, with(2, 0)},
        {"the cross cursor", "key f\nkey DOWN\nkey RETURN\n" + accept, 13, with(1, 1)},
        {"the data file name on the message bar", "key m\nkey F\n" + accept, 13, with(0, 2)},
        {"a text column typed", "key c\nkey BS\ntype 12\nkey RETURN\n" + accept, 13,
         with(3, 12)},
        // Each box holds the digits against its own limits.
        {"the text row box stops at 24", "key l\ntype 30\nkey RETURN\n" + accept, 13, with(4, 3)},
        {"the graphic y box stops at 399", "key y\ntype 400\nkey RETURN\n" + accept, 13,
         with(6, 40)},
        {"ESC in a box leaves the field", "key x\nkey BS\nkey ESC\n" + accept, 13, start},
        {"ESC on the screen after changes", "key b\nkey N\nkey c\ntype 7\nkey RETURN\nkey ESC",
         27, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block = start;
        EXPECT_EQ(edit(c.script), c.result);
        EXPECT_TRUE(block_is(c.want)) << dump();
        reset_input();
    }
}

}  // namespace
