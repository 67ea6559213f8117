// The shell's small pieces on the text screen: the path printer and the quit question.
#include <gtest/gtest.h>

#include <string>

#include "patterns/editor_shell.h"
#include "platform/text_screen.h"
#include "testsupport/engine_machine.h"

namespace {

struct ShellTextsTest : testsupport::EngineMachine {
    // Prints `path` at column 2 of row 20 over a row of '#'.
    std::string print(const std::string& path, int16_t width) {
        tv_set_attr(0xE1);
        tv_put_string_at(0, 20, std::string(80, '#').c_str());
        tile_put_path_tail(2, 20, path.c_str(), width);
        return text_at(2, 20, width + 1);
    }
};

std::string digits(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char('0' + i % 10);
    return s;
}

TEST_F(ShellTextsTest, PathPrinterShowsTheTailInTheWidth) {
    const std::string p100 = digits(100), p256 = digits(256), p76 = digits(76);
    struct Case {
        const char* what;
        std::string path;
        int16_t width;
        std::string shown;  // width columns and the untouched one after them
    };
    const Case cases[] = {
        {"short: padded", "A:\\X.KTP", 76, "A:\\X.KTP" + std::string(68, ' ') + "#"},
        {"100 bytes: the last 75 and a blank", p100, 76, p100.substr(25) + " #"},
        {"256 bytes: the last 76", p256, 76, p256.substr(180) + "#"},
        {"as long as the width: the last 75", p76, 76, p76.substr(1) + " #"},
        {"a narrow field", "ABCDEFGH", 4, "FGH #"},
    };
    for (const Case& c : cases) EXPECT_EQ(print(c.path, c.width), c.shown) << c.what;
}

TEST_F(ShellTextsTest, PathPrinterNeverStartsOnHalfACharacter) {
    // A double-byte character at bytes 24-25: the tail would begin on its trail byte.
    std::string path = digits(100);
    path[24] = '\x82';
    path[25] = '\xA0';
    EXPECT_EQ(print(path, 76), " " + path.substr(26) + " #");
}

TEST_F(ShellTextsTest, QuitQuestionEndsTheLoopOnlyOnYes) {
    struct Case {
        const char* script;
        int answer;
        uint16_t code;
    };
    const Case cases[] = {{"type Y", 89, 27}, {"type N", 78, 5}, {"type y", 89, 27}};
    for (const Case& c : cases) {
        tile_event.code = 5;
        EXPECT_EQ(run(c.script, [] { return int(tile_confirm_quit()); }), c.answer) << c.script;
        EXPECT_EQ(tile_event.code, c.code) << c.script;
    }
}

}  // namespace
