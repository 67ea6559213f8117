// The hex-digit field on the machine: scripted keys and clicks, the bytes written back and
// the digits left in text video memory.
#include "patterns/hex_field.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/tests/field_machine.h"

namespace {

constexpr int16_t kX = 3, kY = 6;

struct HexFieldTest : fields_test::FieldMachine {
    uint8_t bytes[5] = {0x12, 0x34, 0x56, 0x78, 0xEE};  // the last byte is not edited

    int edit(const std::string& script, int16_t ok_x = -1, int16_t ok_y = 0) {
        m.keyboard().release(pc98::kShiftBit | pc98::kCtrlBit | pc98::kGrphBit);
        return run_steps(script, [&] {
            return int(hexf_edit(kX, kY, bytes, 8, 0xC5, 0xE1, ok_x, ok_y));
        });
    }
    std::string digits() const {
        static const char hex[] = "0123456789ABCDEF";
        std::string s;
        for (int i = 0; i < 4; ++i) s += {hex[bytes[i] >> 4], hex[bytes[i] & 15]};
        return s;
    }
};

TEST_F(HexFieldTest, EditingKeysChangeTheDigits) {
    struct Case {
        const char* what;
        std::string script, result;
    };
    const Case cases[] = {
        {"insert at the first digit drops the last", "type a\nkey RETURN", "A1234567"},
        {"overwrite", "key INS\ntype b0\nkey RETURN", "B0345678"},
        {"typing on the last digit replaces it and stays",
         "hold shift\nkey RIGHT\nrelease shift\ntype 9f\nkey RETURN", "1234567F"},
        {"RIGHT stops at the last digit",
         "key INS\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey RIGHT\n"
         "key RIGHT\ntype 0\nkey RETURN",
         "12345670"},
        {"DEL at the first digit", "key DEL\nkey RETURN", "23456780"},
        {"DEL on the last digit", "hold shift\nkey RIGHT\nrelease shift\nkey DEL\nkey RETURN",
         "12345670"},
        {"BS deletes the digit before", "key RIGHT\nkey RIGHT\nkey BS\nkey RETURN", "13456780"},
        {"BS at the first digit", "key BS\nkey RETURN", "12345678"},
        {"CTRL+U before the fourth digit, then typing at the first",
         "key RIGHT\nkey RIGHT\nkey RIGHT\nkey ctrl+u\ntype 9\nkey RETURN", "94567800"},
        {"CTRL+K from the third digit", "key RIGHT\nkey RIGHT\nkey ctrl+k\nkey RETURN",
         "12000000"},
        {"HOME/CLR zeroes all and goes to the first", "key RIGHT\nbytes 0A\nkey INS\ntype 7\nkey RETURN",
         "70000000"},
        {"LEFT stops at the first digit", "key LEFT\nkey INS\ntype c\nkey RETURN", "C2345678"},
        {"SHIFT+LEFT to the first digit",
         "key RIGHT\nkey RIGHT\nhold shift\nkey LEFT\nrelease shift\nkey INS\ntype d\nkey RETURN",
         "D2345678"},
        {"only hex digits are taken", "type g-z\nkey RETURN", "12345678"},
    };
    for (const Case& c : cases) {
        bytes[0] = 0x12, bytes[1] = 0x34, bytes[2] = 0x56, bytes[3] = 0x78;
        EXPECT_EQ(edit(c.script), 13) << c.what;
        EXPECT_EQ(digits(), c.result) << c.what;
        EXPECT_EQ(text_at(kX, kY, 8), c.result) << c.what << ": the digits on screen";
        EXPECT_EQ(bytes[4], 0xEE) << c.what;
    }
}

TEST_F(HexFieldTest, EndingKeysAndWhatTheyLeaveInTheBytes) {
    struct Case {
        const char* what;
        std::string script;
        int key;
        std::string result;
    };
    const std::string typed = "key INS\ntype ff\n" + move_to_cell(60, 20);
    const Case cases[] = {
        {"RETURN", typed + "key RETURN", 13, "FF345678"},
        {"SHIFT+RETURN", typed + "hold shift\nkey RETURN", 32, "FF345678"},
        {"ESC drops the edit", typed + "key ESC", 27, "12345678"},
        {"a left click accepts", typed + "click left", 13, "FF345678"},
        {"a right click cancels", typed + "click right", 27, "12345678"},
        {"SHIFT and a left click", typed + "hold shift\nclick left", 32, "FF345678"},
        {"UP", typed + "key UP", 5, "FF345678"},
        {"DOWN", typed + "key DOWN", 0x18, "FF345678"},
        {"TAB", typed + "key TAB", 9, "FF345678"},
        {"HELP", typed + "key HELP", 1, "FF345678"},
        {"ROLL UP", typed + "key ROLLUP", 3, "FF345678"},
        {"ROLL DOWN", typed + "key ROLLDOWN", 0x12, "FF345678"},
        {"CLR", typed + "bytes 0C", 0x0C, "FF345678"},
        {"a function key gives its second byte", typed + "key F1", '0', "FF345678"},
    };
    for (const Case& c : cases) {
        bytes[0] = 0x12, bytes[1] = 0x34, bytes[2] = 0x56, bytes[3] = 0x78;
        EXPECT_EQ(edit(c.script), c.key) << c.what;
        EXPECT_EQ(digits(), c.result) << c.what;
        EXPECT_EQ(text_at(kX, kY, 8), c.result) << c.what;
        EXPECT_EQ(attr_at(kX, kY), 0xE1) << c.what << ": the done attribute";
        EXPECT_EQ(attr_at(kX + 7, kY), 0xE1) << c.what;
        settle();
    }
}

TEST_F(HexFieldTest, LowerCaseDigitsAreShownUpperCaseWhileEditing) {
    int seen = 0;
    run_steps("key INS\ntype ab\ncheck\nkey RETURN",
              [&] { return int(hexf_edit(kX, kY, bytes, 8, 0xC5, 0xE1, -1, 0)); },
              {[&] {
                  EXPECT_EQ(text_at(kX, kY, 8), "AB345678");
                  EXPECT_EQ(attr_at(kX, kY), 0xC5) << "the edit attribute";
                  ++seen;
              }});
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(bytes[0], 0xAB);
}

}  // namespace
