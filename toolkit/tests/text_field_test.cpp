// The fixed-width field on the machine: scripted keys, the text handed back in the
// caller's buffer (never past it) and the field in text video memory.
#include "toolkit/text_field.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "toolkit/tests/field_machine.h"

namespace {

constexpr int16_t kX = 3, kY = 7;
constexpr int kGuard = 0x5A;

const std::string A_ = "\x82\xA0";  // あ (double width)
const std::string I_ = "\x82\xA2";  // い (double width)
const std::string N_ = "\x85\x40";  // a narrow double-byte character

struct TextFieldTest : fields_test::FieldMachine {
    char buf[300];
    std::string text() const { return buf; }

    int edit(const std::string& start, const std::string& script, int16_t n = 6,
             int16_t capacity = 13, int16_t cursor = 0) {
        m.keyboard().release(pc98::kShiftBit | pc98::kCtrlBit | pc98::kGrphBit);
        std::memset(buf, kGuard, sizeof buf);
        std::memcpy(buf, start.data(), std::min<size_t>(start.size(), size_t(capacity)));
        if (start.size() < size_t(capacity)) buf[start.size()] = 0;
        return run_steps(script, [&] {
            return tfld_edit(kX, kY, buf, n, cursor, 0xC5, 0xE1, -1, 0, capacity);
        });
    }
    bool guard_intact(int16_t capacity) const {
        for (size_t i = size_t(capacity); i < sizeof buf; ++i)
            if (uint8_t(buf[i]) != kGuard) return false;
        return true;
    }
    bool belled() const { return m.trace.console_text().find('\x07') != std::string::npos; }
};

TEST_F(TextFieldTest, KeysInASixCellField) {
    struct Case {
        const char* what;
        std::string start, script, result;
    };
    const Case cases[] = {
        {"the space can be typed and trailing spaces stay", "", "type a b  \nkey RETURN", "a b  "},
        {"typing starts at column 0 over the text", "ABC", "type x\nkey RETURN", "xABC"},
        {"five characters come back as five", "ABCDE", "key RETURN", "ABCDE"},
        {"six characters come back as six", "ABCDEF", "key RETURN", "ABCDEF"},
        {"the last column is replaced again and again", "", "type abcdefgh\nkey RETURN", "abcdeh"},
        {"insert into a full field pushes the last character out", "ABCDEF",
         "type x\nkey RETURN", "xABCDE"},
        {"a double-width character pushed out goes whole", "ABCD" + A_, "type x\nkey RETURN",
         "xABCD"},
        {"a double-width character cannot go in the last column", "",
         "type abcde\ntype \xE3\x81\x82\nkey RETURN", "abcde"},
        {"overwrite", "ABCD", "key INS\nkey RIGHT\ntype xy\nkey RETURN", "AxyD"},
        {"overwrite on a left half leaves a space", A_ + I_, "key INS\ntype x\nkey RETURN",
         "x " + I_},
        {"control codes outside the table do nothing", "AB", "bytes 0E\nbytes 1F\nkey RETURN",
         "AB"},
        {"HOME/CLR empties the field", "ABCD", "bytes 0A\nkey RETURN", ""},
        {"DEL", "ABCD", "key DEL\nkey RETURN", "BCD"},
        {"DEL on a double-width character", A_ + "B", "key DEL\nkey RETURN", "B"},
        {"BS at the start does nothing", "AB", "key BS\nkey RETURN", "AB"},
        {"BS", "ABCD", "key RIGHT\nkey RIGHT\nkey BS\nkey RETURN", "ACD"},
        {"RIGHT stops at the end of the text", "AB",
         "key RIGHT\nkey RIGHT\nkey RIGHT\ntype x\nkey RETURN", "ABx"},
        {"RIGHT and LEFT step over double-width characters", A_ + "B",
         "key RIGHT\ntype x\nkey LEFT\nkey LEFT\ntype y\nkey RETURN", "y" + A_ + "xB"},
        {"SHIFT+RIGHT to the end", "AB", "hold shift\nkey RIGHT\nrelease shift\ntype x\nkey RETURN",
         "ABx"},
        {"CTRL+K", "ABCD", "key RIGHT\nkey ctrl+k\nkey RETURN", "A"},
        {"CTRL+U", "ABCD", "key RIGHT\nkey RIGHT\nkey ctrl+u\nkey RETURN", "CD"},
        {"narrow characters: one cell each", "", "bytes 85 40\nbytes 85 40\nkey RETURN", N_ + N_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(edit(c.start, c.script), 13);
        EXPECT_EQ(text(), c.result);
        EXPECT_TRUE(guard_intact(13));
        EXPECT_FALSE(m.console().has_input());
    }
}

TEST_F(TextFieldTest, EndingKeys) {
    struct Case {
        const char* what;
        std::string script;
        int result;
        std::string text;
    };
    const Case cases[] = {
        {"RETURN", "type x\nkey RETURN", 13, "xAB"},
        {"SHIFT+RETURN", "type x\nhold shift\nkey RETURN", 32, "xAB"},
        {"ESC keeps the old text", "type x\nkey ESC", 27, "AB"},
        {"right click", "type x\n" + move_to_cell(60, 20) + "click right", 27, "AB"},
        {"left click", "type x\n" + move_to_cell(60, 20) + "click left", 13, "xAB"},
        {"DOWN keeps the edits", "type x\nkey DOWN", 24, "xAB"},
        {"TAB", "type x\nkey TAB", 9, "xAB"},
        {"f2", "type x\nkey F2", '1', "xAB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(edit("AB", c.script), c.result);
        EXPECT_EQ(text(), c.text);
        EXPECT_EQ(text_at(kX, kY, 6), c.text + std::string(6 - c.text.size(), ' '));
        EXPECT_EQ(attr_at(kX + 5, kY), 0xE1);
    }
}

TEST_F(TextFieldTest, StartingCursorBeyondTheTextPadsWithSpaces) {
    EXPECT_EQ(edit("AB", "type x\nkey RETURN", 6, 13, 4), 13);
    EXPECT_EQ(text(), "AB  x");
}

TEST_F(TextFieldTest, KeepsToTheCallersBuffer) {
    struct Case {
        const char* what;
        std::string start, script;
        int16_t n, capacity;
        std::string result;
        bool bell;
    };
    const std::string title152(152, 'T');
    std::string narrow76;
    for (int i = 0; i < 76; ++i) narrow76 += N_;
    const Case cases[] = {
        {"six narrow characters in a 7-byte label slot", "",
         "bytes 85 40\nbytes 85 40\nbytes 85 40\nbytes 85 40\nbytes 85 40\nbytes 85 40\nkey RETURN",
         6, 7, N_ + N_ + N_, true},
        {"a single byte that would not fit", "ABCDEF", "key INS\nkey RIGHT\nbytes 85 40\nkey RETURN",
         6, 7, "ABCDEF", true},
        {"six single bytes fit a 7-byte slot", "", "type abcdef\nkey RETURN", 6, 7, "abcdef", false},
        {"a 152-byte title in the 76-cell field", title152, "key RETURN", 76, 153,
         std::string(76, 'T'), false},
        {"76 narrow characters fill the 76-cell field", narrow76, "key RETURN", 76, 153, narrow76,
         false},
        {"a text without a NUL in its buffer", "ABCDEFGH", "key RETURN", 6, 5, "ABCD", false},
        {"a double-width character cut by the buffer", "AB" + A_, "key RETURN", 6, 4, "AB", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.trace.clear();
        edit(c.start, c.script, c.n, c.capacity);
        EXPECT_EQ(text(), c.result);
        EXPECT_TRUE(guard_intact(c.capacity));
        EXPECT_EQ(belled(), c.bell);
    }
}

TEST_F(TextFieldTest, AnEarlierEditsShiftDoesNotArmTheNext) {
    EXPECT_EQ(edit("AB", "hold shift\nkey RETURN"), 32);
    // SHIFT is up again before the next edit starts: its RETURN is a plain accept.
    EXPECT_EQ(edit("AB", "key RETURN"), 13);
}

}  // namespace
