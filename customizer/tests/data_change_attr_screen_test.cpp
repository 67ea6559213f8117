// The data-change attribute screen on the machine: its drawing from the work copy, the
// tile length the sixteen-colour mode raises, the line sample that always uses the
// pattern, items edited through their editors, and the block written back only when the
// screen is accepted.
#include "customizer/data_change_attr_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "customizer/tests/attr_screen_machine.h"
#include "platform/graphics.h"

namespace {

using customizer_test::AttrScreenMachine;

struct DataChangeScreen : AttrScreenMachine {
    DataChangeAttributes block = cfg_settings.data_change_attrs;
    int edit(const std::string& script) {
        return run_screen(script, [this] {
            return cus_edit_data_change_attrs(&block, &cfg_settings.patterns, &cfg_settings.paths);
        });
    }
    bool block_is(const DataChangeAttributes& want) const {
        return std::memcmp(&block, &want, sizeof want) == 0;
    }
};

TEST_F(DataChangeScreen, DrawsTheDefaults) {
    block.x_radius = 639;
    ASSERT_EQ(edit("snap open\nkey ESC"), 27);
    struct Row {
        int row;
        int col;
        const char* text;
    };
    const Row want[] = {
        {2, 1, "I テキストカラー"},
        {2, 33, "文字色:白 ｼｰｸﾚｯﾄ:X 点滅:X 反転:O 下線:X 縦線:X"},
        {4, 1, "N テキスト入力項目"},
        {4, 33, "数字入力／出力左揃え"},
        {8, 1, "C 点色/線色/境界色/文字色"},
        {11, 33, "ラインパターン描画"},
        {12, 33, "塗りつぶし描画(タイルパターン)"},
        {13, 33, "[639]"},
        {14, 33, "[8]"},
        {15, 33, "塗りつぶし描画(塗色＝線色)"},
        {16, 33, "塗りつぶし描画(塗色≠線色)"},
        {21, 1, "D グラフィック文字列描画モード"},
        {21, 33, "ＸＯＲ"},
    };
    for (const Row& r : want) {
        std::string text = at("open", r.row, r.col, r.col == 1 ? 30 : 47);
        if (r.row == 2 && r.col == 33) {
            // The breakdown's blanks: compare with single blanks.
            std::string squeezed;
            for (char ch : text)
                if (ch != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += ch;
            text = squeezed;
        }
        if (r.row == 4 && r.col == 33) text = text.substr(0, std::string(r.text).size());
        EXPECT_EQ(text, r.text) << r.row << ":" << r.col;
    }
    for (int row = 1; row <= 22; ++row)
        if (row != 6) {
            EXPECT_EQ(attr_at(2, row), 0xF1) << row;
        }
    EXPECT_EQ(attr_at(1, 6), 0x81);
    const std::string rule = customizer_test::green_rule();
    EXPECT_EQ(snaps.at("open")[6].find(rule), 1u) << "the green rule of heavy dashes";
    EXPECT_EQ(px(300, 135), 1) << "foreground colour box";
    EXPECT_EQ(px(300, 150), 7) << "background colour box";
}

TEST_F(DataChangeScreen, SixteenColourModeRaisesAShortTileLength) {
    struct Case {
        int16_t colour_mode;
        int16_t length;
        bool accept;
        int16_t stored;
    };
    const Case cases[] = {
        {2, 0, true, 4}, {2, 3, true, 4}, {2, 4, true, 4}, {2, 2, false, 2},
        {0, 2, true, 2}, {1, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.colour_mode << " " << c.length << " " << c.accept);
        gr_set_colours(7, 0, 0, c.colour_mode);
        block = cfg_settings.data_change_attrs;
        block.tile_length = c.length;
        ASSERT_EQ(edit(c.accept ? AttrScreenMachine::kAccept : "key ESC\n"), c.accept ? 13 : 27);
        EXPECT_EQ(block.tile_length, c.stored);
    }
}

TEST_F(DataChangeScreen, TheLineSampleAlwaysUsesThePattern) {
    for (int16_t draw : {0, 1}) {
        SCOPED_TRACE(draw);
        block.line_draw = draw;
        block.line_pattern = 0xF0F0;
        ASSERT_EQ(edit("key ESC"), 27);
        int lit = 0;
        for (int x = 264; x < 280; ++x) lit += px(x, 296) == 7;
        EXPECT_EQ(lit, 8);
    }
}

TEST_F(DataChangeScreen, EditsReachTheBlockOnlyWhenAccepted) {
    struct Case {
        const char* what;
        std::string script;
        int result;
        std::function<void(DataChangeAttributes&)> change;
    };
    const std::string accept = AttrScreenMachine::kAccept;
    const auto none = [](DataChangeAttributes&) {};
    const Case cases[] = {
        {"text attribute", "key i\nkey r\nkey RETURN\n" + accept, 13,
         [](DataChangeAttributes& b) { b.text_attr = 0xE1; }},
        {"input-field type", "key n\nkey 0\n" + accept, 13,
         [](DataChangeAttributes& b) { b.input_field_type = 0; }},
        {"foreground colour", "key c\nkey LEFT\nkey RETURN\n" + accept, 13,
         [](DataChangeAttributes& b) { b.fg_colour = 0; }},
        {"background colour", "key b\nkey RIGHT\nkey RETURN\n" + accept, 13,
         [](DataChangeAttributes& b) { b.bg_colour = 0; }},
        {"line draw", "key l\nkey s\n" + accept, 13, [](DataChangeAttributes& b) { b.line_draw = 0; }},
        {"rectangle draw", "key r\nkey d\n" + accept, 13, [](DataChangeAttributes& b) { b.rect_draw = 3; }},
        {"the X radius takes 639", "key x\nkey BS\ntype 639\nkey RETURN\n" + accept, 13,
         [](DataChangeAttributes& b) { b.x_radius = 639; }},
        {"the X radius refuses 640", "key x\nkey BS\ntype 640\nkey RETURN\n" + accept, 13,
         [](DataChangeAttributes& b) { b.x_radius = 64; }},
        {"the Y radius takes 399", "key y\nkey BS\ntype 399\nkey RETURN\n" + accept, 13,
         [](DataChangeAttributes& b) { b.y_radius = 399; }},
        {"the Y radius refuses 400", "key y\nkey BS\ntype 400\nkey RETURN\n" + accept, 13,
         [](DataChangeAttributes& b) { b.y_radius = 40; }},
        {"circle draw", "key e\nkey t\n" + accept, 13, [](DataChangeAttributes& b) { b.circle_draw = 3; }},
        {"fan draw", "key f\nkey s\n" + accept, 13, [](DataChangeAttributes& b) { b.fan_draw = 0; }},
        {"string draw mode", "key d\nkey p\n" + accept, 13,
         [](DataChangeAttributes& b) { b.string_draw_mode = 0; }},
        {"ESC in the radius box", "key x\nkey BS\ntype 5\nkey ESC\n" + accept, 13, none},
        {"ESC in a value list", "key r\nkey DOWN\nkey ESC\n" + accept, 13, none},
        {"ESC in the text attribute editor", "key i\nkey r\nkey ESC\n" + accept, 13, none},
        {"ESC in the screen", "key l\nkey s\nkey ESC", 27, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block = cfg_settings.data_change_attrs;
        DataChangeAttributes want = block;
        c.change(want);
        EXPECT_EQ(edit(c.script), c.result);
        EXPECT_TRUE(block_is(want));
    }
}

TEST_F(DataChangeScreen, PatternPickersTakeTheChangeWordAndKeepTheirChoice) {
    PatternSet& set = cfg_settings.patterns;
    set.current_line = 4;
    set.line_patterns[5] = 0x1234;
    ASSERT_EQ(edit("key p\nsnap picker\nkey RIGHT\nkey RETURN\nkey ESC"), 27);
    EXPECT_EQ(block.line_pattern, cfg_settings.data_change_attrs.line_pattern);
    EXPECT_EQ(cus_data_change_work.line_pattern, 0x1234);
    EXPECT_EQ(set.current_line, 5);
    EXPECT_NE(at("picker", 0, 1).find("グラフィック変更ラインパターン"), std::string::npos);
}

}  // namespace
