// The option-list engine on the machine: keys, hot keys and clicks from a script, the
// window and the bar in text video memory, the opening beep in the trace.
#include "toolkit/option_list.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/engine_machine.h"

namespace {

using testsupport::EngineMachine;
using testsupport::kScriptEnded;

// The tile editor's menu in English at (10, 2): width 26, items on rows 3-10, the bar
// area columns 13-34.
constexpr int kX = 10, kY = 2;
constexpr int kBarLeft = 13, kBarRight = 34;

struct OptionListTest : EngineMachine {
    OptionListTest() { tv_state.font = 6; }
    int16_t value = 0;
    const char* name = nullptr;

    int choose(const std::string& script, const OptionListDescriptor* d, int16_t x = kX,
               int16_t y = kY) {
        return run(script, [&] { return opt_choose(x, y, &value, &name, d); });
    }
};

TEST_F(OptionListTest, KeysAndClicksChooseOrCancel) {
    const std::string on_item3 = move_to_cell(20, kY + 1 + 3);
    struct Case {
        const char* what;
        std::string script;
        int16_t start;
        int result;
        int16_t value;
    };
    const Case cases[] = {
        {"RETURN on the first item", "key RETURN", 5, 13, 0},
        {"UP on the first item wraps to the last", "key UP\nkey RETURN", 0, 13, 7},
        {"DOWN on the last item wraps to the first", "key UP\nkey DOWN\nkey RETURN", 0, 13, 0},
        {"two DOWNs", "key DOWN\nkey DOWN\nkey RETURN", 0, 13, 2},
        {"a hot key chooses at once", "key S", 0, 13, 4},
        {"hot keys ignore the case of letters", "key q", 0, 13, 7},
        {"an unknown hot key is ignored", "key z\nkey RETURN", 0, 13, 0},
        {"ESC keeps the value", "key DOWN\nkey ESC", 5, 27, 5},
        {"a function key cancels", "key F3", 5, 27, 5},
        {"a double-byte character is ignored whole", "type \xE3\x82\xA8\nkey ESC", 5, 27, 5},
        {"the bar follows the pointer", on_item3 + "key RETURN", 0, 13, 3},
        {"a click chooses the pointed item", "move 164 152\nclick left", 0, 13, 6},
        {"a click outside the bar area does nothing", "move 4 8\nclick left\nkey RETURN", 5,
         13, 0},
        {"a right click cancels anywhere", "move 4 8\nclick right", 5, 27, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        value = c.start;
        m.trace.clear();
        EXPECT_EQ(choose(c.script, &tile_edit_menu), c.result);
        EXPECT_EQ(value, c.value);
        EXPECT_STREQ(name, tile_edit_menu.texts_en[c.value + 1]);
        EXPECT_FALSE(m.console().has_input()) << "every key byte was taken";
        EXPECT_TRUE(beeped());
        if (c.result == 13) {
            EXPECT_EQ(attr_span(kY + 1 + c.value, 0xC5), std::make_pair(kBarLeft, kBarRight));
        }
    }
}

TEST_F(OptionListTest, DrawsHotKeysSeparatorsAndCentredTexts) {
    EXPECT_EQ(choose("key ESC", &tile_edit_menu), 27);
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(code_at(kX + 1, kY + 1 + j), tile_edit_menu.hot_keys[j]);
        EXPECT_EQ(attr_at(kX + 1, kY + 1 + j), 0xE1);
        EXPECT_EQ(attr_at(kX + 2, kY + 1 + j), 0xF1);
    }
    // Centred in columns 13-34: (26 - width - 4) / 2 columns in.
    EXPECT_EQ(text_at(kBarLeft + 7, kY + 1, 8), "Data Get");
    EXPECT_EQ(text_at(kBarLeft + 3, kY + 6, 15), "File Load(Text)");
    EXPECT_EQ(attr_at(kBarRight + 1, kY + 1), 0x85) << "the frame's right border";
}

TEST_F(OptionListTest, CentringAndWidthFollowTheFontValue) {
    struct Case {
        int16_t font;
        int hot_key_col;  // x + 1 with x = (80 - width) / 2
    };
    for (Case c : {Case{6, 28}, Case{7, 26}}) {
        SCOPED_TRACE(c.font);
        tv_state.font = c.font;
        EXPECT_EQ(choose("key ESC", &tile_edit_menu, -1, -1), 27);
        EXPECT_EQ(code_at(c.hot_key_col, 8), 'G');  // y = (25 - 10) / 2 = 7
        EXPECT_EQ(attr_at(c.hot_key_col + 1, 8), 0xF1);
    }
}

TEST_F(OptionListTest, SingleChoiceListStartsOnTheValueAndTakesDigits) {
    struct Case {
        std::string script;
        int16_t start;
        int result;
        int16_t value;
    };
    const Case cases[] = {
        {"key RETURN", 1, 13, 1},  // mode 1: the bar starts on the value
        {"key 2", 0, 13, 2},
        {"key 3\nkey ESC", 0, 27, 0},  // digits match digits only
        {"key UP\nkey RETURN", 0, 13, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        value = c.start;
        EXPECT_EQ(choose(c.script, &opt_colour_mode_list), c.result);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(OptionListTest, NameFormsDrawNothingAndKeepTheLastResult) {
    value = 1;
    EXPECT_EQ(choose("key ESC", &opt_colour_mode_list), 27);
    m.trace.clear();
    const uint8_t* attrs = pc98::mem().span(tv_state.attrs, 4000);
    const std::vector<uint8_t> before(attrs, attrs + 4000);
    EXPECT_EQ(opt_choose(-3, -3, &value, &name, &opt_colour_mode_list), 27);
    EXPECT_STREQ(name, "GRAPHIC COLOR MODE");
    EXPECT_EQ(opt_choose(-2, -2, &value, &name, &opt_colour_mode_list), 27);
    EXPECT_STREQ(name, " 8 / 4096Color");
    tv_state.font = 7;
    EXPECT_EQ(opt_choose(-2, -2, &value, &name, &opt_colour_mode_list), 27);
    EXPECT_STREQ(name, "\x82\x53\x82\x4F\x82\x58\x82\x55\x90\x46\x92\x86\x82\x57\x90\x46");
    EXPECT_EQ(opt_choose(-3, -3, &value, &name, &tile_edit_menu), 27);
    EXPECT_STREQ(name, "\x83\x5E\x83\x43\x83\x8B\x83\x70\x83\x5E\x81\x5B\x83\x93\x95\xD2\x8F\x57");
    EXPECT_EQ(before, std::vector<uint8_t>(attrs, attrs + 4000));
    EXPECT_FALSE(beeped());
}

TEST_F(OptionListTest, ShowModesDrawTheBarWithoutInput) {
    OptionListDescriptor shown = opt_colour_mode_list;
    for (int16_t mode : {kOptShowFirst, kOptShowValue}) {
        SCOPED_TRACE(mode);
        shown.mode = mode;
        value = 2;
        m.trace.clear();
        EXPECT_EQ(choose("", &shown), 0);
        EXPECT_STREQ(name, "16 / 4096Color");
        int row = kY + 1 + (mode == kOptShowValue ? 2 : 0);
        EXPECT_EQ(attr_span(row, 0xC5), std::make_pair(kX + 3, kX + 20));
        EXPECT_FALSE(beeped());
    }
}

// A press that arrives with the move to another row chooses the row pressed on.
TEST_F(OptionListTest, LeftPressChoosesThePointedRowNotTheBar) {
    OptionListDescriptor shown = tile_edit_menu;
    shown.mode = kOptShowFirst;
    EXPECT_EQ(choose("", &shown), 0);
    struct Case {
        int col, row;
        int16_t left, right;
        int result;
        int16_t current;
    };
    const Case cases[] = {
        {kBarLeft, kY + 5, -1, 0, 13, 4},
        {kBarRight, kY + 8, -1, -1, 13, 7},  // the choice wins over the right button
        {kBarRight + 1, kY + 5, -1, 0, int16_t(0xFFFF), 0},
        {kBarLeft, kY + 9, -1, 0, int16_t(0xFFFF), 0},  // the bottom border
        {kBarLeft, kY + 3, 0, 0, int16_t(0xFFFF), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col * 100 + c.row);
        opt_state.current = 0;
        opt_state.event = EventRecord{kEventMouse, 0, 0, 0, int16_t(c.col * 8 + 4),
                                      int16_t(c.row * 16 + 8), c.left, c.right};
        EXPECT_EQ(opt_mouse(), c.result);
        EXPECT_EQ(opt_state.current, c.current);
    }
}

TEST_F(OptionListTest, ValuesOutsideTheListAreClampedForBarAndName) {
    struct Case {
        int16_t stored;
        int16_t shown;
    };
    for (Case c : {Case{9, 2}, Case{-4, 0}, Case{3, 2}}) {
        SCOPED_TRACE(c.stored);
        value = c.stored;
        EXPECT_EQ(opt_choose(-2, -2, &value, &name, &opt_colour_mode_list), 0);
        EXPECT_STREQ(name, opt_colour_mode_list.texts_en[c.shown + 1]);
        EXPECT_EQ(choose("key ESC", &opt_colour_mode_list), 27);
        EXPECT_EQ(value, c.stored) << "a cancelled list leaves the value";
        EXPECT_STREQ(name, opt_colour_mode_list.texts_en[c.shown + 1]);
        EXPECT_EQ(attr_span(kY + 1 + c.shown, 0xC5), std::make_pair(kX + 3, kX + 20));
        EXPECT_EQ(choose("key RETURN", &opt_colour_mode_list), 13);
        EXPECT_EQ(value, c.shown);
        opt_state.event.code = 0;
    }
}

TEST_F(OptionListTest, ColourModeNeedsTheBoardOnlyAtAPosition) {
    pc98::pokeb(pc98::FarPtr(pc98::layout::kBiosWorkSeg, pc98::layout::kDisplayCapOff), 0);
    value = 1;
    name = nullptr;
    int result = run("key RETURN", [&] { return opt_colour_mode(kX, kY, &value, &name); });
    EXPECT_EQ(result, 27);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(name, nullptr);
    EXPECT_NE(code_at(kX + 1, kY + 1), '0') << "no list drawn";
    result = run("key 0", [&] { return opt_colour_mode(-1, -1, &value, &name); });
    EXPECT_EQ(result, 13);
    EXPECT_EQ(value, 0);
    EXPECT_STREQ(name, " 8 /    8Color");
}

TEST(OptionDescriptors, TextsAndSizesOfTheMenus) {
    struct Case {
        const OptionListDescriptor* d;
        const char* hot_keys;
        int16_t width_jp, width_en, rows, mode;
        const char* last_jp;
    };
    const Case cases[] = {
        {&tile_edit_menu, "GPCLSRWQ", 30, 26, 10, 0, "\x8F\x49\x97\xB9"},
        {&line_edit_menu, "GPLSRWQ", 30, 26, 9, 0, "\x8F\x49\x97\xB9"},
        {&lst_edit_menu, "GPLSRWQ", 32, 22, 9, 0, "\x8F\x49\x97\xB9"},
        {&opt_colour_mode_list, "012", 22, 22, 5, 1,
         "\x82\x53\x82\x4F\x82\x58\x82\x55\x90\x46\x92\x86\x82\x50\x82\x55\x90\x46"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hot_keys);
        EXPECT_STREQ(c.d->hot_keys, c.hot_keys);
        EXPECT_EQ(c.d->width_jp, c.width_jp);
        EXPECT_EQ(c.d->width_en, c.width_en);
        EXPECT_EQ(c.d->rows, c.rows);
        EXPECT_EQ(c.d->mode, c.mode);
        EXPECT_STREQ(c.d->texts_jp[c.rows - 2], c.last_jp);
        for (int i = 0; i <= c.rows - 2; ++i) {
            EXPECT_LE(sj_width(c.d->texts_jp[i]), c.width_jp - 4) << i;
            EXPECT_LE(sj_width(c.d->texts_en[i]), c.width_en - 4) << i;
        }
    }
    EXPECT_STREQ(lst_edit_menu.texts_en[3], "Language File Load");
    EXPECT_STREQ(lst_edit_menu.texts_jp[5],
                 "\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93\x88\xEA\x97\x97\x83\x74\x83\x40"
                 "\x83\x43\x83\x8B\x83\x8D\x81\x5B\x83\x68");
}

}  // namespace
