// The data-setting attribute screen on the machine: its drawing from the work copy (row
// labels, the text attribute breakdown, colour values that follow the draw values, the
// graphic samples), items edited through their kind menus and editors by scripted keys,
// and the block written back only when the screen is accepted.
#include "customizer/data_set_attr_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "customizer/tests/attr_screen_machine.h"

namespace {

using customizer_test::AttrScreenMachine;

struct DataSetScreen : AttrScreenMachine {
    DataSetAttributes block = cfg_settings.data_set_attrs;
    int edit(const std::string& script) {
        return run_screen(script, [this] {
            return cus_edit_data_set_attrs(&block, &cfg_settings.patterns, &cfg_settings.paths);
        });
    }
    bool block_is(const DataSetAttributes& want) const {
        return std::memcmp(&block, &want, sizeof want) == 0;
    }
};

TEST_F(DataSetScreen, DrawsLabelsRuleAndValues) {
    block.ruled_line_type = 9;
    block.input_field_type = 3;
    block.graph_char_mode = 1;
    block.line_draw = 1;
    block.gstring_draw_mode = 4;
    block.paint_colour = 3;
    block.paint_edge_colour = 12;
    ASSERT_EQ(edit("snap open\nkey ESC"), 27);
    struct Row {
        int row;
        const char* label;
    };
    const Row labels[] = {
        {1, "S テキスト文字列"}, {3, "K テキスト罫線"}, {5, "N テキスト入力項目"},
        {8, "D グラフィック点"}, {13, "M グラフィック丸め角矩形"}, {21, "J グラフィック文字列"},
    };
    for (const Row& r : labels) EXPECT_EQ(at("open", r.row, 1, 28), r.label) << r.row;
    for (int row = 1; row <= 22; ++row)
        if (row != 7) {
            EXPECT_EQ(attr_at(2, row), 0xF1) << row;
        }
    for (int col : {1, 2, 78}) EXPECT_EQ(attr_at(col, 7), 0x81) << "the rule over the line";
    EXPECT_EQ(at("open", 2, 31), "グラフ文字:グラフ文字扱い");
    EXPECT_EQ(at("open", 4, 31).substr(0, 7), "罫線:");
    EXPECT_NE(at("open", 4, 31).find("２バイト全角１"), std::string::npos);
    EXPECT_EQ(at("open", 6, 31).substr(0, 13), "入力項目:");
    EXPECT_NE(at("open", 6, 31).find("数字入力／出力右揃え"), std::string::npos);
    EXPECT_EQ(at("open", 8, 42), "点色:7");
    EXPECT_EQ(at("open", 10, 42), "ラインパターン描画");
    EXPECT_EQ(at("open", 19, 42), "塗りつぶし色:3  境界色:12");
    EXPECT_EQ(at("open", 21, 42), "文字色:7  バックカラー:0");
    EXPECT_EQ(at("open", 22, 42), "描画モード:ＸＯＲ");
}

TEST_F(DataSetScreen, TextAttributeBreakdown) {
    struct Case {
        int16_t attr;
        const char* colour;
        const char* marks;  // secret, blink, reverse, underline, vertical line
    };
    const Case cases[] = {
        {0xE1, "白", "XXXXX"},
        {0xE0, "白", "OXXXX"},
        {0x45, "赤", "XXOXX"},
        {0x1B, "黒", "XOXOO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attr);
        block.text_string_attr = c.attr;
        ASSERT_EQ(edit("snap open\nkey ESC"), 27);
        EXPECT_EQ(at("open", 1, 31, 7), "文字色:");
        EXPECT_EQ(at("open", 1, 38, 2), c.colour);
        EXPECT_EQ(at("open", 1, 41, 7), "ｼｰｸﾚｯﾄ:");
        std::string marks;
        for (int col : {48, 55, 62, 69, 76}) marks += char(code_at(col, 1));
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(at("open", 1, 71, 5), "縦線:");
    }
}

TEST_F(DataSetScreen, PaintColourShownOnlyForItsDrawValue) {
    struct Case {
        const char* what;
        std::function<void(DataSetAttributes&)> set;
        int row;
        const char* want;
    };
    const Case cases[] = {
        {"rectangle edged and filled", [](DataSetAttributes& b) { b.rect_draw = 3; }, 11,
         "線色:5  塗りつぶし色:2"},
        {"rectangle with line pattern", [](DataSetAttributes& b) { b.rect_draw = 1; }, 11, "線色:5"},
        {"circle with paint colour", [](DataSetAttributes& b) { b.circle_draw = 2; }, 14,
         "線色:7  塗りつぶし色:6"},
        {"circle with tile", [](DataSetAttributes& b) { b.circle_draw = 3; }, 14, "線色:7"},
        {"fan with paint colour", [](DataSetAttributes& b) { b.fan_draw = 2; }, 17,
         "線色:7  塗りつぶし色:3"},
        {"fan filled in its colour", [](DataSetAttributes& b) { b.fan_draw = 1; }, 17, "線色:7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block = cfg_settings.data_set_attrs;
        block.rect_colour = 5;
        block.rect_paint_colour = 2;
        block.circle_paint_colour = 6;
        block.fan_paint_colour = 3;
        c.set(block);
        ASSERT_EQ(edit("snap open\nkey ESC"), 27);
        EXPECT_EQ(at("open", c.row, 42), c.want);
    }
}

TEST_F(DataSetScreen, SamplesDrawnWithTheCurrentValues) {
    struct Case {
        const char* what;
        std::function<void(DataSetAttributes&)> set;
        int x, y, colour;
    };
    const Case cases[] = {
        {"dot in its colour", [](DataSetAttributes& b) { b.dot_colour = 5; }, 288, 136, 5},
        {"rectangle filled with the paint colour",
         [](DataSetAttributes& b) { b.rect_draw = 3, b.rect_colour = 2, b.rect_paint_colour = 5; }, 288,
         183, 5},
        {"its edge in the line colour",
         [](DataSetAttributes& b) { b.rect_draw = 3, b.rect_colour = 2, b.rect_paint_colour = 5; }, 248,
         183, 2},
        {"rectangle outline only", [](DataSetAttributes& b) { b.rect_draw = 0, b.rect_colour = 2; }, 288,
         183, 0},
        {"circle filled with the paint colour",
         [](DataSetAttributes& b) { b.circle_draw = 2, b.circle_colour = 1, b.circle_paint_colour = 6; },
         288, 232, 6},
        {"single-colour paint up to its edge",
         [](DataSetAttributes& b) { b.paint_colour = 6, b.paint_edge_colour = 2; }, 288, 312, 6},
        {"the paint's edge box", [](DataSetAttributes& b) { b.paint_colour = 6, b.paint_edge_colour = 2; },
         248, 312, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block = cfg_settings.data_set_attrs;
        c.set(block);
        ASSERT_EQ(edit("key ESC"), 27);
        EXPECT_EQ(px(c.x, c.y), c.colour);
    }
}

// Sixteen colours take four plane bytes a tile row: a shorter tile is drawn with four,
// as the pattern picker draws it, and its stored length stays.
TEST_F(DataSetScreen, ShortTilesAreDrawnWithFourBytesInSixteenColours) {
    struct Case {
        const char* what;
        std::function<void(DataSetAttributes&, int16_t)> set;
        int x, y;
    };
    const uint8_t white[kTileBytes] = {0xFF, 0xFF, 0xFF, 0xFF};  // all four planes: colour 15
    const Case cases[] = {
        {"tile paint", [&](DataSetAttributes& b, int16_t n) {
             std::memcpy(b.tile_paint_tile, white, kTileBytes);
             b.tile_paint_length = n;
         }, 288, 328},
        {"rectangle", [&](DataSetAttributes& b, int16_t n) {
             std::memcpy(b.rect_tile, white, kTileBytes);
             b.rect_draw = 4, b.rect_tile_length = n;
         }, 288, 183},
        {"circle", [&](DataSetAttributes& b, int16_t n) {
             std::memcpy(b.circle_tile, white, kTileBytes);
             b.circle_draw = 3, b.circle_tile_length = n;
         }, 288, 232},
    };
    for (const Case& c : cases) {
        for (int16_t length : {int16_t(0), int16_t(3)}) {
            SCOPED_TRACE(::testing::Message() << c.what << " " << length);
            ASSERT_EQ(gr_set_colours(7, 0, 0, 2), 0);
            block = cfg_settings.data_set_attrs;
            c.set(block, length);
            const DataSetAttributes before = block;
            ASSERT_EQ(edit(AttrScreenMachine::kAccept), 13);
            EXPECT_EQ(px(c.x, c.y), 15);
            EXPECT_TRUE(block_is(before));
        }
    }
}

TEST_F(DataSetScreen, EditsReachTheBlockOnlyWhenAccepted) {
    struct Case {
        const char* what;
        std::string script;
        int result;
        std::function<void(DataSetAttributes&)> change;
    };
    const std::string accept = AttrScreenMachine::kAccept;
    const auto none = [](DataSetAttributes&) {};
    const Case cases[] = {
        {"graph-character mode", "key s\nkey g\nkey g\n" + accept, 13,
         [](DataSetAttributes& b) { b.graph_char_mode = 1; }},
        {"ruled-line type", "key k\nkey k\nkey E\n" + accept, 13,
         [](DataSetAttributes& b) { b.ruled_line_type = 14; }},
        {"input-field type", "key n\nkey i\nkey 3\n" + accept, 13,
         [](DataSetAttributes& b) { b.input_field_type = 3; }},
        {"line draw", "key l\nkey d\nkey l\n" + accept, 13, [](DataSetAttributes& b) { b.line_draw = 1; }},
        {"rectangle draw", "key r\nkey d\nkey p\n" + accept, 13,
         [](DataSetAttributes& b) { b.rect_draw = 2; }},
        {"circle draw", "key c\nkey d\nkey t\n" + accept, 13,
         [](DataSetAttributes& b) { b.circle_draw = 3; }},
        {"fan draw", "key f\nkey d\nkey d\n" + accept, 13, [](DataSetAttributes& b) { b.fan_draw = 2; }},
        {"graphic-string draw mode", "key j\nkey d\nkey x\n" + accept, 13,
         [](DataSetAttributes& b) { b.gstring_draw_mode = 4; }},
        {"the dot opens the colour picker at once", "key d\nkey LEFT\nkey RETURN\n" + accept, 13,
         [](DataSetAttributes& b) { b.dot_colour = 6; }},
        {"the arc opens the colour picker at once", "key a\nkey RIGHT\nkey RETURN\n" + accept, 13,
         [](DataSetAttributes& b) { b.arc_colour = 0; }},
        {"paint edge colour through the menu", "key p\nkey e\nkey LEFT\nkey RETURN\n" + accept, 13,
         [](DataSetAttributes& b) { b.paint_edge_colour = 6; }},
        {"string back colour through the menu", "key j\nkey b\nkey RIGHT\nkey RETURN\n" + accept, 13,
         [](DataSetAttributes& b) { b.gstring_back_colour = 1; }},
        {"text colour of a ruled line", "key k\nkey c\nkey b\nkey RETURN\n" + accept, 13,
         [](DataSetAttributes& b) { b.ruled_line_attr = 0xE3; }},
        {"ESC in a kind menu", "key r\nkey ESC\n" + accept, 13, none},
        {"ESC in a value list", "key r\nkey d\nkey DOWN\nkey ESC\n" + accept, 13, none},
        {"ESC in the colour picker", "key d\nkey LEFT\nkey ESC\n" + accept, 13, none},
        {"ESC in the screen drops the edits", "key l\nkey d\nkey l\nkey ESC", 27, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block = cfg_settings.data_set_attrs;
        DataSetAttributes want = block;
        c.change(want);
        EXPECT_EQ(edit(c.script), c.result);
        EXPECT_TRUE(block_is(want));
    }
}

TEST_F(DataSetScreen, EveryItemEndsWithTheScreenRedrawnAndItsBar) {
    ASSERT_EQ(edit("key r\nsnap menu\nkey ESC\nsnap after\nkey ESC"), 27);
    EXPECT_NE(snaps.at("menu")[9].find("グラフィック矩形属性"), std::string::npos);
    for (const auto& row : snaps.at("after"))
        EXPECT_EQ(row.find("グラフィック矩形属性"), std::string::npos) << row;
    EXPECT_EQ(at("after", 11, 1, 28), "R グラフィック矩形");
    EXPECT_EQ(attr_span(11, 0xC5), std::make_pair(3, 28));
}

TEST_F(DataSetScreen, ATileChosenForTheRectangleGoesIntoTheWorkCopyOnly) {
    PatternSet& set = cfg_settings.patterns;
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        block = cfg_settings.data_set_attrs;
        const DataSetAttributes before = block;
        set.current_tile = 2;
        set.tile_lengths[3] = 16;
        std::memset(set.tiles[3], 0x5A, kTileBytes);
        const std::string end = accept ? AttrScreenMachine::kAccept : "key ESC\n";
        ASSERT_EQ(edit("key r\nkey t\nkey RIGHT\nkey RETURN\n" + end), accept ? 13 : 27);
        EXPECT_EQ(set.current_tile, 3) << "the set keeps the choice";
        EXPECT_EQ(cus_data_set_work.rect_tile_length, 16);
        EXPECT_EQ(std::memcmp(cus_data_set_work.rect_tile, set.tiles[3], kTileBytes), 0);
        if (accept) {
            EXPECT_EQ(block.rect_tile_length, 16);
            EXPECT_EQ(std::memcmp(block.rect_tile, set.tiles[3], kTileBytes), 0);
        } else {
            EXPECT_TRUE(block_is(before));
        }
    }
}

TEST_F(DataSetScreen, ValuesOutsideTheirListsDrawNoSampleAndStayInsideTheNames) {
    block.rect_draw = 9;
    block.rect_colour = 3;
    block.circle_draw = -4;
    block.fan_draw = 30;
    block.line_draw = 7;
    block.gstring_draw_mode = 12;
    block.ruled_line_type = 400;
    block.tile_paint_length = 300;
    ASSERT_EQ(edit("snap open\nkey ESC"), 27);
    EXPECT_EQ(at("open", 12, 42), "塗りつぶし描画(タイルパターン)");
    EXPECT_EQ(at("open", 15, 42), "実線描画");
    EXPECT_EQ(px(248, 183), 0) << "no rectangle of an unknown kind";
}

// The text screen's line pieces as the dump shows them: the green rule of heavy dashes, the
// ruled-line samples as the tops of frames, the input-field bytes in brackets.
TEST_F(DataSetScreen, RuleSamplesAndFieldBytesReadInTheDump) {
    ASSERT_EQ(edit("snap open\nkey k\nkey k\nsnap keisen\nkey ESC\nkey n\nkey i\nsnap fields\n"
                   "key ESC\nkey ESC"),
              27);
    const std::string rule = customizer_test::green_rule();
    EXPECT_EQ(snaps.at("open")[7].find(rule), 1u) << snaps.at("open")[7];
    auto shows = [this](const std::string& snap, const std::string& text) {
        for (const std::string& row : snaps.at(snap))
            if (row.find(text) != std::string::npos) return true;
        return false;
    };
    for (const char* sample :
         {"┌──────┐１バイト半角１", "┌──────┐２バイト半角１", "┏┅┅┅┅┅┅┓２バイト半角５",
          "┌─────┐ ２バイト全角１", "┌─┄┄┄┄┐ ２バイト全角２", "┏━┉┉┉┉┓ ２バイト全角６"})
        EXPECT_TRUE(shows("keisen", sample)) << sample;
    // The field-type bytes 11h-14h reach the cells between the brackets, which the dump
    // shows as their control pictures.
    for (const char* mark : {"文字入力／出力左揃え (␑)", "文字入力／出力右揃え (␒)",
                             "数字入力／出力左揃え (␓)", "数字入力／出力右揃え (␔)"})
        EXPECT_TRUE(shows("fields", mark)) << mark;
}

}  // namespace
