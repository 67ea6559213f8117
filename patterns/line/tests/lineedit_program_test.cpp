// lineedit as a whole program on the machine: the command line, the menu's commands and
// the files they leave.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "patterns/line/line_main.h"
#include "pc98/video/attach.h"
#include "testsupport/program_machine.h"

namespace {

struct LineProgram : testsupport::ProgramMachine {
    int run(const std::vector<std::string>& args, const std::string& script) {
        fresh_machine();
        return ProgramMachine::run({"LINEEDIT", line_main, pc98::video::attach}, args, script);
    }
    void write_patterns(const char* name) {
        std::string bytes;
        for (int k = 0; k < 100; ++k) bytes += std::string{char(k), char(1)};  // 0x100 + k
        write(name, bytes);
    }
    uint16_t pattern(const char* name, int k) {
        const std::string bytes = read(name);
        return uint16_t(uint8_t(bytes.at(2 * k)) | uint8_t(bytes.at(2 * k + 1)) << 8);
    }
};

// The argument is read at once; a toggled cell put into pattern 0 by Data Set is saved
// over the same file after the overwrite question.
TEST_F(LineProgram, ArgumentLoadsAndDataSetThenSaveWritesTheFile) {
    write_patterns("LINES.KLP");
    // SPACE toggles the cell, then Data Set, Save (yes to the overwrite) and Quit.
    const char* script =
        "key SPACE\n"
        "key ESC\ntype P\nkey RETURN\n"
        "key ESC\ntype S\nkey RETURN\ntype Y\n"
        "key ESC\ntype Q\ntype Y\n";
    EXPECT_EQ(run({"LINES"}, script), 0);
    EXPECT_EQ(pattern("LINES.KLP", 0), 0x8000);
    EXPECT_EQ(pattern("LINES.KLP", 1), 0x101);
    EXPECT_EQ(pattern("LINES.KLP", 99), 0x163);
}

// Answered "N", the overwrite question leaves the file as it was.
TEST_F(LineProgram, SaveRefusedAtTheOverwriteQuestionWritesNothing) {
    write_patterns("LINES.KLP");
    // A toggle and Data Set, then Save refused at the overwrite question, and Quit.
    const char* script =
        "key SPACE\nkey ESC\ntype P\nkey RETURN\n"
        "key ESC\ntype S\nkey RETURN\ntype N\n"
        "key ESC\ntype Q\ntype Y\n";
    EXPECT_EQ(run({"LINES"}, script), 0);
    EXPECT_EQ(pattern("LINES.KLP", 0), 0x100);
}

// A click on the value digits opens the hex entry; the value, put into pattern 0 by Data
// Set, is saved in the text form under the name typed at the prompt.
TEST_F(LineProgram, ClickOnTheDigitsEditsTheValueAndSaveTextWritesIt) {
    write_patterns("LINES.KLP");
    // The pointer rests on the digits; the click opens the entry, 0F0F is typed, then
    // Data Set, Save Text under OUT.TXT and Quit.
    std::string script = "move 484 212\n";
    for (int i = 0; i < 8; ++i) script += "wait 1\n";
    script +=
        "click left\ntype 0f0f\nkey RETURN\n"
        "key ESC\ntype P\nkey RETURN\n"
        "key ESC\ntype W\nkey ctrl+u\nkey ctrl+k\ntype OUT.TXT\nkey RETURN\n"
        "key ESC\ntype Q\ntype Y\n";
    EXPECT_EQ(run({"LINES"}, script), 0);
    const std::string text = read("OUT.TXT");
    ASSERT_EQ(text.size(), 600u);
    EXPECT_EQ(text.substr(0, 12), "0F0F\r\n0101\r\n");
}

// Data Set changed the set: Load asks before dropping it, and "N" keeps the stored pattern.
// The raw save gets the extension, so that the command line finds the file again.
TEST_F(LineProgram, DataSetThenLoadAsksAndTheRawSaveGetsItsExtension) {
    write_patterns("LINES.KLP");
    const char* script =
        "key SPACE\nkey ESC\ntype P\nkey RETURN\n"
        "key ESC\ntype L\nkey RETURN\nsnap ask\ntype N\n"
        "key ESC\ntype S\nkey ctrl+u\nkey ctrl+k\ntype OUT\nkey RETURN\n"
        "key ESC\ntype Q\ntype Y\n";
    EXPECT_EQ(run({"LINES"}, script), 0);
    EXPECT_NE(snap_text("ask").find("編集内容は無効になります"), std::string::npos);
    EXPECT_FALSE(exists("OUT"));
    EXPECT_EQ(pattern("OUT.KLP", 0), 0x8000);
    EXPECT_EQ(pattern("OUT.KLP", 1), 0x101);
}

// Both saves take the name typed into the field cleared with HOME/CLR as typed, without
// the blanks of its empty cells.
TEST_F(LineProgram, BothSavesTakeAClearedFieldsNameAsTyped) {
    write_patterns("LINES.KLP");
    const char* script =
        "key ESC\ntype S\nkey HOME\ntype OUT\nkey RETURN\n"
        "key ESC\ntype W\nkey HOME\ntype OUT.TXT\nkey RETURN\n"
        "key ESC\ntype Q\ntype Y\n";
    EXPECT_EQ(run({"LINES"}, script), 0);
    EXPECT_EQ(pattern("OUT.KLP", 99), 0x163);
    EXPECT_EQ(read("OUT.TXT").size(), 600u);
}

}  // namespace
