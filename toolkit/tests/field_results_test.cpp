// What both text fields leave in the caller's buffer: ESC leaves it byte for byte as it
// was; a name from the one-line field comes back without trailing blanks, while the
// fixed-width field keeps the blanks typed into it (labels are centred with them).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "toolkit/line_field.h"
#include "toolkit/tests/field_machine.h"
#include "toolkit/text_field.h"

namespace {

constexpr int kGuard = 0x5A;  // fills the buffer after the caller's text

const std::string A_ = "\x82\xA0";  // あ (double width)

enum Field { kLine, kFixed };

struct FieldResults : fields_test::FieldMachine {
    char buf[400];

    void fill(const std::string& start, int16_t capacity) {
        std::memset(buf, kGuard, sizeof buf);
        std::memcpy(buf, start.data(), std::min<size_t>(start.size(), size_t(capacity)));
        if (start.size() < size_t(capacity)) buf[start.size()] = 0;
    }

    // Edits `start` (no NUL added when it fills the buffer) in a buffer of `capacity`
    // bytes with the field of `width` columns or cells.
    int edit(Field field, const std::string& start, int16_t width, int16_t capacity,
             const std::string& script) {
        m.keyboard().release(pc98::kShiftBit | pc98::kCtrlBit | pc98::kGrphBit);
        fill(start, capacity);
        return run_steps(script, [&] {
            return field == kLine ? fld_edit(2, 5, buf, width, 0xC5, 0xE1, -1, 0, capacity)
                                  : tfld_edit(3, 7, buf, width, 0, 0xE1, 0xC5, -1, 0, capacity);
        });
    }
};

TEST_F(FieldResults, EscLeavesTheCallersBufferAsItWas) {
    std::string title152;  // 76 double-width characters: twice the 76-cell field
    for (int i = 0; i < 76; ++i) title152 += A_;
    struct Case {
        const char* what;
        Field field;
        std::string start;
        int16_t width, capacity;
    };
    const Case cases[] = {
        {"a name after edits", kLine, "NAME.TXT", 20, 257},
        {"a name without a NUL in its buffer", kLine, "ABCDEFGHIJ", 20, 8},
        {"a name ending in a lead byte", kLine, "AB\x82", 20, 257},
        {"a name longer than the field holds", kLine, std::string(300, 'B'), 20, 400},
        {"a title twice as wide as its field", kFixed, title152, 76, 153},
        {"a label ending in a lead byte", kFixed, "F1 \x82", 6, 7},
        {"a label with its centring blanks", kFixed, " F1  ", 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(edit(c.field, c.start, c.width, c.capacity, "bytes 0A\ntype xy\nkey ESC"), 27);
        char after[sizeof buf];
        std::memcpy(after, buf, sizeof buf);
        fill(c.start, c.capacity);  // what the buffer held before the edit
        EXPECT_EQ(std::memcmp(after, buf, sizeof buf), 0);
    }
}

TEST_F(FieldResults, NamesComeBackWithoutTrailingBlanksLabelsWithTheirs) {
    struct Case {
        const char* what;
        Field field;
        std::string start, script, result;
    };
    const Case cases[] = {
        {"a name typed into a cleared field", kLine, "OLD.TXT", "bytes 0A\ntype OUT.TXT\nkey RETURN",
         "OUT.TXT"},
        {"a directory typed into a cleared field", kLine, "OLD.TXT", "bytes 0A\ntype DIR\\\nkey DOWN",
         "DIR\\"},
        {"a cleared field: empty", kLine, "OLD.TXT", "bytes 0A\nkey RETURN", ""},
        {"a name the caller padded", kLine, "P2    ", "key TAB", "P2"},
        {"a label typed with blanks", kFixed, "F1", "key RIGHT\nkey RIGHT\nkey SPACE\nkey SPACE\nkey RETURN",
         "F1  "},
        {"a cleared label: empty", kFixed, "F1", "bytes 0A\nkey RETURN", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        edit(c.field, c.start, 6, 13, c.script);
        EXPECT_EQ(std::string(buf), c.result);
    }
}

}  // namespace
