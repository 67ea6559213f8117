// The one-line field on the machine: scripted keys and clicks, the text handed back in the
// caller's buffer and the window in text video memory.
#include "toolkit/line_field.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "toolkit/tests/field_machine.h"

namespace {

constexpr int16_t kX = 2, kY = 5;
constexpr int kGuard = 0x5A;  // fills the bytes after the caller's buffer

const std::string A_ = "\x82\xA0";  // あ (double width)
const std::string I_ = "\x82\xA2";  // い (double width)
const std::string N_ = "\x85\x40";  // a narrow double-byte character

struct LineFieldTest : fields_test::FieldMachine {
    char buf[300];
    std::string text() const { return buf; }

    // Edits `start` in a buffer of `capacity` bytes; the bytes after it hold kGuard.
    int edit(const std::string& start, const std::string& script, int16_t width = 20,
             int16_t capacity = 257, std::vector<std::function<void()>> checks = {},
             int16_t ok_x = -1, int16_t ok_y = 0) {
        m.keyboard().release(pc98::kShiftBit | pc98::kCtrlBit | pc98::kGrphBit);
        std::memset(buf, kGuard, sizeof buf);
        std::memcpy(buf, start.data(), std::min<size_t>(start.size(), size_t(capacity)));
        if (start.size() < size_t(capacity)) buf[start.size()] = 0;
        return run_steps(script, [&] {
            return fld_edit(kX, kY, buf, width, 0xC5, 0xE1, ok_x, ok_y, capacity);
        }, std::move(checks));
    }
    bool guard_intact(int16_t capacity) const {
        for (size_t i = size_t(capacity); i < sizeof buf; ++i)
            if (uint8_t(buf[i]) != kGuard) return false;
        return true;
    }
    void expect_consistent() const {
        EXPECT_EQ(fld_state.col, fld_state.cursor - fld_state.scroll);
        EXPECT_GE(fld_state.col, 0);
        EXPECT_LT(fld_state.col, fld_state.width);
    }
};

TEST_F(LineFieldTest, EditingKeysAtStartMiddleAndEnd) {
    struct Case {
        const char* what;
        std::string start, script, result;
    };
    const Case cases[] = {
        {"typing appends", "AB", "type cd\nkey RETURN", "ABcd"},
        {"insert in the middle", "ABCD", "key LEFT\nkey LEFT\ntype x\nkey RETURN", "ABxCD"},
        {"overwrite in the middle", "ABCD", "key INS\nkey LEFT\nkey LEFT\ntype x\nkey RETURN",
         "ABxD"},
        {"insert at the start", "AB", "hold shift\nkey LEFT\nrelease shift\ntype x\nkey RETURN",
         "xAB"},
        {"SHIFT+RIGHT goes to the end", "AB",
         "key LEFT\nkey LEFT\nhold shift\nkey RIGHT\nrelease shift\ntype x\nkey RETURN", "ABx"},
        {"RIGHT stops at the end", "AB", "key RIGHT\ntype x\nkey RETURN", "ABx"},
        {"LEFT stops at the start", "AB", "key LEFT\nkey LEFT\nkey LEFT\ntype x\nkey RETURN",
         "xAB"},
        {"DEL at the start", "ABCD", "key LEFT\nkey LEFT\nkey LEFT\nkey LEFT\nkey DEL\nkey RETURN",
         "BCD"},
        {"DEL in the middle", "ABCD", "key LEFT\nkey LEFT\nkey DEL\nkey RETURN", "ABD"},
        {"DEL at the end", "ABCD", "key DEL\nkey RETURN", "ABCD"},
        {"BS at the end", "ABCD", "key BS\nkey RETURN", "ABC"},
        {"BS in the middle", "ABCD", "key LEFT\nkey BS\nkey RETURN", "ABD"},
        {"BS at the start", "AB", "key LEFT\nkey LEFT\nkey BS\nkey RETURN", "AB"},
        {"SHIFT+BS deletes one character", "ABCD", "hold shift\nkey BS\nrelease shift\nkey RETURN",
         "ABC"},
        {"CTRL+K in the middle", "ABCD", "key LEFT\nkey LEFT\nkey ctrl+k\nkey RETURN", "AB"},
        {"CTRL+K at the start", "ABCD", "hold shift\nkey LEFT\nrelease shift\nkey ctrl+k\nkey RETURN",
         ""},
        {"CTRL+K at the end", "ABCD", "key ctrl+k\nkey RETURN", "ABCD"},
        {"CTRL+U in the middle", "ABCD", "key LEFT\nkey LEFT\nkey ctrl+u\ntype x\nkey RETURN",
         "xCD"},
        {"CTRL+U at the end", "ABCD", "key ctrl+u\nkey RETURN", ""},
        {"CTRL+U at the start", "AB", "key LEFT\nkey LEFT\nkey ctrl+u\nkey RETURN", "AB"},
        {"HOME/CLR clears: the two letters come back without the blank cells", "ABCD",
         "bytes 0A\ntype xy\nkey RETURN", "xy"},
        {"HOME/CLR alone: an empty text", "ABCD", "bytes 0A\nkey RETURN", ""},
        {"the space and stray control codes do nothing", "AB",
         "key SPACE\nbytes 0E\nbytes 1F\nkey RETURN", "AB"},
        {"a double-width character is typed whole", "A", "type \xE3\x81\x82\nkey RETURN", "A" + A_},
        {"LEFT and DEL move over double-width characters", A_ + I_,
         "key LEFT\nkey LEFT\nkey DEL\nkey RETURN", I_},
        {"BS deletes a double-width character whole", A_ + I_, "key BS\nkey RETURN", A_},
        {"overwrite on a left half turns its right half into a space", A_ + I_,
         "key INS\nkey LEFT\nkey LEFT\ntype x\nkey RETURN", "x " + I_},
        {"a narrow double-byte character takes one cell", "AB",
         "bytes 85 40\nkey LEFT\nkey LEFT\ntype x\nkey RETURN", std::string("AxB") + N_},
        {"a lead byte before a non-trail byte is dropped, RETURN stays RETURN", "AB",
         "bytes 82 0D", "AB"},
        {"a lead byte before a letter is dropped, the letter typed", "AB",
         "bytes 82 20\nbytes 82 7F\nkey RETURN", "AB\x7F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(edit(c.start, c.script), 13);
        EXPECT_EQ(text(), c.result);
        EXPECT_FALSE(m.console().has_input());
        expect_consistent();
    }
}

TEST_F(LineFieldTest, EndingKeysAndTheirResults) {
    struct Case {
        const char* what;
        std::string script;
        int result;
        std::string text;
    };
    const std::string typed = "type x\n" + move_to_cell(60, 20);
    const Case cases[] = {
        {"RETURN", typed + "key RETURN", 13, "ABx"},
        {"RETURN with SHIFT held", typed + "hold shift\nkey RETURN\nrelease shift", 32, "ABx"},
        {"ESC keeps the old text", typed + "key ESC", 27, "AB"},
        {"a left click accepts", typed + "click left", 13, "ABx"},
        {"a right click cancels", typed + "click right", 27, "AB"},
        {"HELP", typed + "key HELP", 1, "ABx"},
        {"ROLL UP", typed + "key ROLLUP", 3, "ABx"},
        {"UP", typed + "key UP", 5, "ABx"},
        {"TAB", typed + "key TAB", 9, "ABx"},
        {"code 0Ch", typed + "bytes 0C", 12, "ABx"},
        {"ROLL DOWN", typed + "key ROLLDOWN", 18, "ABx"},
        {"DOWN", typed + "key DOWN", 24, "ABx"},
        {"f1", typed + "key F1", '0', "ABx"},
        {"f10", typed + "key F10", '9', "ABx"},
        {"SHIFT+f1", typed + "hold shift\nkey F1", ':', "ABx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.trace.clear();
        EXPECT_EQ(edit("AB", c.script), c.result);
        EXPECT_EQ(text(), c.text);
        EXPECT_FALSE(m.console().has_input());
        // The window shows the text handed back in the ending attribute.
        EXPECT_EQ(text_at(kX, kY, 4), c.text + std::string(4 - c.text.size(), ' '));
        EXPECT_EQ(attr_at(kX, kY), 0xE1);
        EXPECT_EQ(tv_state.cursor_shape, 0);
        EXPECT_TRUE(beeped()) << "the key click";
    }
}

TEST_F(LineFieldTest, StartPositions) {
    struct Case {
        const char* what;
        std::string start;
        int16_t cursor, col, scroll;
    };
    const Case cases[] = {
        {"an empty text", "", 0, 0, 0},
        {"a short text", "ABC", 3, 3, 0},
        {"a text as wide as the window", std::string(10, 'A'), 10, 9, 1},
        {"256 single bytes: on the last one", std::string(256, 'A'), 255, 9, 246},
        {"256 bytes ending in a double-width character", std::string(254, 'A') + A_, 254, 8, 246},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fld_state.width = 10;
        fld_load(c.start.c_str());
        EXPECT_EQ(fld_state.cursor, c.cursor);
        EXPECT_EQ(fld_state.col, c.col);
        EXPECT_EQ(fld_state.scroll, c.scroll);
    }
    // Typing on a full text in insert mode replaces its last character.
    EXPECT_EQ(edit(std::string(256, 'A'), "type z\nkey RETURN", 10), 13);
    EXPECT_EQ(text(), std::string(255, 'A') + "z");
}

TEST_F(LineFieldTest, NarrowWindowScrolls) {
    std::vector<std::function<void()>> checks = {
        [&] { EXPECT_EQ(text_at(kX, kY, 5), "DEFG "); },  // after typing seven letters
        [&] { EXPECT_EQ(text_at(kX, kY, 5), "ABCDE"); },  // after SHIFT+LEFT
        [&] {  // a double-width character typed in the last column
            EXPECT_EQ(fld_state.cursor, 6);
            EXPECT_EQ(fld_state.scroll, 2);
            EXPECT_EQ(fld_state.col, 4);
        },
        [&] { EXPECT_EQ(fld_state.col, fld_state.cursor - fld_state.scroll); },
    };
    EXPECT_EQ(edit("", "type ABCDEFG\ncheck\nhold shift\nkey LEFT\nrelease shift\ncheck\nkey ESC",
                   5, 257, checks),
              27);
    EXPECT_EQ(text(), "");
    EXPECT_EQ(edit("ABCD", "type \xE3\x81\x82\ncheck\nkey LEFT\nkey LEFT\nkey LEFT\ncheck\nkey RETURN",
                   5, 257, {checks[2], checks[3]}),
              13);
    EXPECT_EQ(text(), "ABCD" + A_);
    // ESC shows the unchanged text with its end in view.
    EXPECT_EQ(edit("ABCDEFG", "key BS\nkey BS\nkey ESC", 5), 27);
    EXPECT_EQ(text_at(kX, kY, 5), "DEFG ");
}

TEST_F(LineFieldTest, DoubleWidthAtCell254KeepsColumnAndScroll) {
    std::vector<std::function<void()>> checks = {[&] {
        EXPECT_EQ(fld_state.cursor, 254);
        expect_consistent();
    }};
    EXPECT_EQ(edit(std::string(254, 'A'), "type \xE3\x81\x82\ncheck\nkey RETURN", 10, 257, checks),
              13);
    EXPECT_EQ(text(), std::string(254, 'A') + A_);
    EXPECT_TRUE(guard_intact(257));
}

// Cells after the end cell keep an earlier, longer edit; no key may pull them back.
TEST_F(LineFieldTest, StaleCellsNeverJoinTheText) {
    struct Case {
        const char* what;
        std::string script, result;
    };
    const Case cases[] = {
        {"DEL on the end cell", "key DEL\nkey RETURN", "AB"},
        {"CTRL+K on the end cell", "key ctrl+k\nkey RETURN", "AB"},
        {"overwrite on the end cell appends", "key INS\ntype x\ntype y\nkey RETURN", "ABxy"},
        {"overwrite a double-width character on the end cell", "key INS\ntype \xE3\x81\x82\nkey RETURN",
         "AB" + A_},
        {"DEL after the last character", "key LEFT\nkey DEL\nkey DEL\nkey RETURN", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(edit("ABCDEFGHIJ", "key RETURN"), 13);
        EXPECT_EQ(edit("AB", c.script), 13);
        EXPECT_EQ(text(), c.result);
    }
}

TEST_F(LineFieldTest, KeepsToTheCallersBuffer) {
    struct Case {
        const char* what;
        std::string start, script;
        int16_t capacity;
        std::string result;
    };
    const Case cases[] = {
        {"a text without a NUL in its buffer is cut", "ABCDEFGHIJ", "key RETURN", 8, "ABCDEFG"},
        {"a double-width character that does not fit is left out", "AAAA" + A_, "key RETURN", 6,
         "AAAA"},
        {"a lead byte at the end of a text is half a character", "AB\x82", "key RETURN", 257, "AB"},
        {"typing past the buffer", "", "type ABCDE\nkey RETURN", 4, "ABC"},
        {"a double-width character typed past the buffer goes whole", "AAAA",
         "type \xE3\x81\x82\nkey RETURN", 6, "AAAA"},
        {"a text longer than 256 bytes", std::string(270, 'B'), "key RETURN", 300,
         std::string(256, 'B')},
        {"narrow characters in a cleared field: 256 bytes at most", "AB",
         "bytes 0A\nbytes 85 40\nbytes 85 40\nbytes 85 40\nkey RETURN", 257,
         N_ + N_ + N_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        edit(c.start, c.script, 20, c.capacity);
        EXPECT_EQ(text(), c.result);
        EXPECT_TRUE(guard_intact(c.capacity));
    }
    // The byte cap cuts before a character that would not fit whole.
    edit("AB", "bytes 0A\nbytes 85 40\ntype \xE3\x81\x82\nkey RETURN", 20, 257);
    EXPECT_EQ(text(), N_ + A_);
    edit("AB", "bytes 0A\nbytes 85 40\nkey RETURN", 20, 258);
    EXPECT_EQ(text(), N_);
}

TEST_F(LineFieldTest, OkCellsArmTheField) {
    constexpr int16_t kOkX = 40, kOkY = 10;
    std::vector<std::function<void()>> checks = {
        [&] {
            EXPECT_EQ(attr_at(kX, kY), 0xE1) << "armed: attr_armed";
            EXPECT_EQ(attr_at(kOkX + 3, kOkY), 0xC5);
        },
        [&] {
            EXPECT_EQ(attr_at(kX + 19, kY), 0xC5) << "idle: attr_edit";
            EXPECT_EQ(attr_at(kOkX, kOkY), 0xE1);
        },
    };
    const std::string on_ok = move_to_cell(kOkX + 1, kOkY), off = move_to_cell(10, 20);
    EXPECT_EQ(edit("AB", on_ok + "check\n" + off + "check\n" + on_ok + "click left", 20, 257,
                   checks, kOkX, kOkY),
              32);
    EXPECT_EQ(text(), "AB");
}

TEST_F(LineFieldTest, AnEarlierEditsShiftDoesNotArmTheNext) {
    EXPECT_EQ(edit("AB", "hold shift\nkey RETURN"), 32);
    // SHIFT is up again before the next edit starts: its RETURN is a plain accept.
    EXPECT_EQ(edit("AB", "key RETURN"), 13);
}

}  // namespace
