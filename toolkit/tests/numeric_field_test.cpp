// The numeric field and the number boxes on the machine: digits, signs and deletes from a
// script, the range bell in the console output, the field's text in text video memory.
#include "toolkit/numeric_field.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "testsupport/engine_machine.h"

namespace {

using testsupport::EngineMachine;

constexpr int16_t kX = 10, kY = 5;

NumericField decimal(int16_t digits, int32_t min, int32_t max, int16_t value, bool is_signed = false) {
    NumericField f{};
    f.x = kX;
    f.y = kY;
    f.value = value;
    f.digits = digits;
    f.is_unsigned = is_signed ? 0 : 1;
    f.min = min;
    f.max = max;
    f.attr_edit = 0xC5;
    f.attr_armed = 0xE1;
    f.ok_x = -1;
    return f;
}

NumericField hex_field(int16_t digits, int32_t max, int16_t value) {
    NumericField f = decimal(digits, 0, max, value);
    f.hex = 1;
    f.is_unsigned = 0;
    return f;
}

struct NumericFieldTest : EngineMachine {
    NumericFieldTest() { tv_state.font = 7; }
    // Each case starts with SHIFT up, as the keyboard and the event reader last saw it,
    // and without the field's state of the last run.
    void shift_up() {
        release_input();
        nfld_state = NumericFieldState{};
    }
    int run(const std::string& script, const std::function<int()>& engine) {
        int result = EngineMachine::run(script, engine);
        settle();
        return result;
    }
    bool belled() const { return m.trace.console_text().find('\x07') != std::string::npos; }
};

TEST_F(NumericFieldTest, EditsLikeACalculatorWithinTheRange) {
    struct Case {
        const char* what;
        NumericField field;
        std::string script;
        int result;
        int16_t value;
        const char* shown;  // the final display
        bool bell;
    };
    const NumericField col = decimal(2, 0, 79, 7);
    const NumericField group = decimal(5, 0, 65535, 6553);
    const NumericField minus5 = decimal(4, -999, 999, -5, true);
    const Case cases[] = {
        {"a digit pushes the others left", col, "key 9\nkey RETURN", 13, 79, "79", false},
        {"a digit leaving the range is refused", col, "key 9\nkey 5\nkey RETURN", 13, 79, "79", true},
        {"letters are not taken", col, "key x\nkey RETURN", 13, 7, " 7", false},
        {"DEL leaves 0 below min", decimal(2, 1, 79, 7), "key DEL\nkey RETURN", 13, 0, " 0", false},
        {"BS takes the rightmost digit", decimal(3, 0, 639, 123), "key BS\nkey RETURN", 13, 12,
         " 12", false},
        {"ESC keeps value and text", col, "key 9\nkey ESC", 27, 7, " 7", false},
        {"SHIFT+RETURN is armed", col, "hold shift\nkey RETURN", 32, 7, " 7", false},
        {"the largest five-digit number", group, "key 5\nkey RETURN", 13, -1, "65535", false},
        {"one past it is refused", group, "key 6\nkey RETURN", 13, 6553, " 6553", true},
        {"signed: after RETURN the sign is next to the digit", minus5, "key RETURN", 13, -5,
         "  -5", false},
        {"signed: ESC shows the editing form", minus5, "key ESC", 27, -5, "-  5", false},
        {"signed: '-' toggles the sign", minus5, "key -\nkey 2\nkey RETURN", 13, 52, "  52", false},
        {"signed: a sign leaving the range is refused", decimal(3, 0, 99, 5, true),
         "key -\nkey RETURN", 13, 5, "  5", true},
        {"hex: letters are upper-cased", hex_field(2, 255, 0x0A), "key f\nkey RETURN", 13, 0xAF,
         "AF", false},
        {"hex: DEL fills with 0", hex_field(2, 255, 0xAB), "key DEL\nkey RETURN", 13, 0x0A, "0A",
         false},
        {"UP ends and keeps the digits", col, "key 1\nkey UP", 5, 71, "71", false},
        {"TAB ends", col, "key TAB", 9, 7, " 7", false},
        {"a function key gives its second byte", col, "key F3", '2', 7, " 7", false},
        {"a left click accepts", col, "key 3\nmove 4 8\nclick left", 13, 73, "73", false},
        {"a right click cancels", col, "key 3\nmove 4 8\nclick right", 27, 7, " 7", false},
        // A value from a damaged settings file is brought into the field's range and columns.
        {"a start above max is clamped", decimal(2, 0, 79, 100), "key RETURN", 13, 79, "79", false},
        {"a start wider than the columns", decimal(2, 0, 639, 500), "key RETURN", 13, 99, "99",
         false},
        {"a start below min is clamped", decimal(2, 10, 79, 3), "key RETURN", 13, 10, "10", false},
        {"a negative start in a signed field", decimal(3, -99, 99, -500, true), "key RETURN", 13,
         -99, "-99", false},
        {"a hex start wider than its digits", hex_field(2, 0xFFFF, 0x1234), "key RETURN", 13, 0xFF,
         "FF", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NumericField f = c.field;
        shift_up();
        m.trace.clear();
        EXPECT_EQ(run(c.script, [&] { return nfld_edit(&f); }), c.result);
        EXPECT_EQ(f.value, c.value);
        std::string shown = c.shown;
        EXPECT_EQ(text_at(kX, kY, int(shown.size())), shown);
        EXPECT_EQ(attr_at(kX, kY), 0xE1) << "the final display is in attr_armed";
        EXPECT_EQ(belled(), c.bell);
    }
}

TEST_F(NumericFieldTest, OkCellsArmTheField) {
    NumericField f = decimal(2, 0, 79, 7);
    f.ok_x = 30;
    f.ok_y = kY;
    const std::string away = move_to_cell(10, 20), on_ok = move_to_cell(31, kY);
    struct Case {
        const char* what;
        std::string script;
        int result;
    };
    const Case cases[] = {
        {"a left click on the OK cells", away + on_ok + "click left", 32},
        {"a left click beside them", away + move_to_cell(34, kY) + "click left", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shift_up();
        NumericField g = f;
        EXPECT_EQ(run(c.script, [&] { return nfld_edit(&g); }), c.result);
        EXPECT_EQ(g.value, 7);
    }
    // While the pointer rests on the OK cells: the field in attr_armed, the OK cells yellow;
    // off them the field in attr_edit and the OK cells white.
    struct Paint {
        std::string script;
        int field_attr, ok_attr;
    };
    for (const Paint& p : {Paint{away + on_ok, 0xE1, 0xC5}, Paint{on_ok + away, 0xC5, 0xE1}}) {
        shift_up();
        NumericField g = f;
        run(p.script, [&] { return nfld_edit(&g); });
        EXPECT_EQ(attr_at(kX + 1, kY), p.field_attr);
        EXPECT_EQ(attr_at(33, kY), p.ok_attr);
        EXPECT_EQ(attr_at(30, kY), p.ok_attr);
    }
}

TEST_F(NumericFieldTest, WidthIsAtMostSixColumns) {
    NumericField f = hex_field(8, 0xFFFF, 0x1234);
    tv_clear_box(0, kY, 79, kY, 0xE1);
    EXPECT_EQ(run("key RETURN", [&] { return nfld_edit(&f); }), 13);
    EXPECT_EQ(text_at(kX, kY, 7), std::string("001234") + '\0') << "the seventh column untouched";
    EXPECT_EQ(f.value, 0x1234);
}

struct NumberBoxTest : NumericFieldTest {
    const char* label = nullptr;
};

TEST_F(NumberBoxTest, RadiusBoxIsCentredWithItsBracket) {
    // Title width 10: W = 14 at column 33, row 10; "[" at offset 5, the field one further.
    int16_t value = 8;
    EXPECT_EQ(run("key 1\nkey RETURN", [&] { return numbox_radius_x(&value); }), 13);
    EXPECT_EQ(value, 81);
    EXPECT_EQ(text_at(38, 11, 5), "[ 81]");
    EXPECT_EQ(attr_at(32, 10), 0x21) << "the shadow ring left of the frame";
    EXPECT_EQ(attr_at(33, 10), 0x85);
    EXPECT_EQ(attr_at(46, 10), 0x85) << "the frame's right border at 33 + 13";
    EXPECT_EQ(attr_at(47, 11), 0x21) << "the shadow";
}

TEST_F(NumberBoxTest, EndsOnlyWithReturnOrEsc) {
    struct Case {
        const char* what;
        std::string script;
        int result;
        int16_t value;
    };
    const Case cases[] = {
        {"SHIFT+RETURN does not close it", "key 2\nhold shift\nkey RETURN\nrelease shift\nkey RETURN",
         13, 12},
        {"UP and TAB start the edit again", "key 2\nkey UP\nkey TAB\nkey 1\nkey RETURN", 13, 21},
        {"ESC leaves the value", "key 3\nkey ESC", 27, 1},
        {"an out-of-range start is clamped", "key RETURN", 13, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shift_up();
        int16_t value = c.value == 24 ? 300 : 1;
        EXPECT_EQ(run(c.script, [&] { return numbox_text_row(&value, &label); }), c.result);
        EXPECT_EQ(value, c.value);
        EXPECT_STREQ(label, numbox_desc_text_row.title_jp);
    }
}

TEST_F(NumberBoxTest, WithoutAValueOnlyTheTitle) {
    const uint8_t* attrs = pc98::mem().span(tv_state.attrs, 4000);
    const std::vector<uint8_t> before(attrs, attrs + 4000);
    EXPECT_EQ(numbox_graphic_x(nullptr, &label), 0);
    EXPECT_STREQ(label,
                 "\x83\x4F\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4E\x82\x77\x8D\xC0\x95\x57\x8C\xB4"
                 "\x93\x5F");  // グラフィックＸ座標原点
    tv_state.font = 6;
    EXPECT_EQ(numbox_text_column(nullptr, &label), 1);
    EXPECT_STREQ(label, "T-COLUMN ORIGIN");
    EXPECT_EQ(before, std::vector<uint8_t>(attrs, attrs + 4000));
}

TEST_F(NumberBoxTest, GroupNumberTakesItsTitlePair) {
    tv_state.font = 6;
    uint16_t value = 6553;
    EXPECT_EQ(run("key 5\nkey RETURN", [&] { return numbox_group_number(1, &value); }), 13);
    EXPECT_EQ(value, 65535);
    EXPECT_STREQ(numbox_desc_group_number.title_en, "GRAPHIC GROUP NO.");
    // "GRAPHIC GROUP NO." is 17 wide: W = 21 at column 29; the title follows "<" at 30.
    EXPECT_EQ(text_at(31, 10, 17), "GRAPHIC GROUP NO.");
    numbox_group_number(0, nullptr);
    EXPECT_STREQ(numbox_desc_group_number.title_en, "TEXT GROUP NO.");
}

TEST_F(NumberBoxTest, HexBoxShowsItsSuffix) {
    tv_state.font = 6;
    int16_t value = 0;
    EXPECT_EQ(run("key 1\nkey RETURN", [&] { return numbox_run(&value, &label, &numbox_desc_text_change_colour); }),
              13);
    EXPECT_EQ(value, 0) << "its range is 0 to 0";
    // "TEXT CHANGE COLOR" 17 wide: W = 21, d = 13, p = 6 + 1 + 2 = 9 from column 29.
    EXPECT_EQ(text_at(38, 11, 5), "[00h]");
}

}  // namespace
