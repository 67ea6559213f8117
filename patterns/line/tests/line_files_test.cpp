#include "patterns/line/line_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "patterns/line/tests/line_machine.h"
#include "testsupport/line_ends.h"

namespace {

using line_test::LineMachine;

struct LineFiles : LineMachine {
    // An edited state that a successful read resets and a failing one keeps.
    void edited() {
        line_word_to_cells(0x00F0);
        set().current_line = 5;
        tile_modified = 1;
    }
    int16_t read(int16_t (*reader)(const char*), const char* name, const std::string& script = "") {
        return int16_t(run(script, [&] { return int(reader(name)); }));
    }
    bool kept_edit() const { return line_cells_to_word() == 0x00F0 && tile_modified == 1; }
};

std::string raw_bytes(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += char(i * 7 + 1);
    return s;
}

TEST(LineCells, WordAndCellsMatchBitFifteenFirst) {
    struct Case {
        uint16_t word;
        const char* cells;
    } cases[] = {
        {0x8000, "1000000000000000"},
        {0x0001, "0000000000000001"},
        {0x1234, "0001001000110100"},  // cells 3, 6, 10, 11 and 13
        {0xFFFF, "1111111111111111"},
    };
    for (const Case& c : cases) {
        line_word_to_cells(c.word);
        std::string cells;
        for (int16_t v : line_cells) cells += char('0' + v);
        EXPECT_EQ(cells, c.cells) << std::hex << c.word;
        EXPECT_EQ(line_cells_to_word(), c.word);
    }
}

TEST_F(LineFiles, RawReadTakesTheFirst200BytesAndResets) {
    write_host("P.KLP", raw_bytes(300));
    edited();
    EXPECT_EQ(read(line_read_raw, "P.KLP"), 0);
    const std::string bytes = raw_bytes(200);
    for (int i = 0; i < kPatternCount; ++i)
        ASSERT_EQ(set().line_patterns[i], uint16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8));
    EXPECT_EQ(line_cells_to_word(), 0);
    EXPECT_EQ(set().current_line, 0);
    EXPECT_EQ(tile_modified, 0);
}

TEST_F(LineFiles, FailedReadsShowTheirMessageAndKeepTheEdit) {
    struct Case {
        const char* name;
        bool present;
        std::string content;
        int16_t (*reader)(const char*);
        const char* message;
    } cases[] = {
        {"SHORT.KLP", true, raw_bytes(150), line_read_raw, "ファイルリードエラー"},
        {"EMPTY.KLP", true, "", line_read_raw, "ファイルリードエラー"},
        {"EMPTY.KLP", true, "", line_read_text, "ファイルリードエラー"},
        {"NONE.KLP", false, "", line_read_raw, "ファイルがありません"},
        {"NONE.KLP", false, "", line_read_text, "ファイルがありません"},
    };
    for (const Case& c : cases) {
        if (c.present) write_host(c.name, c.content);
        edited();
        const PatternSet before = set();
        EXPECT_EQ(read(c.reader, c.name, "key RETURN\n"), 1) << c.name;
        EXPECT_TRUE(shows(c.message)) << c.name;
        EXPECT_TRUE(kept_edit()) << c.name;
        EXPECT_EQ(std::memcmp(&set(), &before, sizeof before), 0) << c.name << ": the patterns kept";
    }
}

TEST_F(LineFiles, TextOf99LinesFailsAndKeepsEveryPattern) {
    std::string text;
    for (int i = 0; i < 99; ++i) text += "abcd\r\n";
    write_host("T.KLP", text);
    set().line_patterns[98] = 0x1111;
    set().line_patterns[99] = 0x5555;
    edited();
    EXPECT_EQ(read(line_read_text, "T.KLP", "key RETURN\n"), 1);
    EXPECT_TRUE(shows("ファイルリードエラー"));
    EXPECT_EQ(set().line_patterns[98], 0x1111);
    EXPECT_EQ(set().line_patterns[99], 0x5555);
    EXPECT_TRUE(kept_edit());
}

TEST_F(LineFiles, TextWithoutTheLastLineEndIsRead) {
    std::string text;
    for (int i = 0; i < kPatternCount; ++i) text += "12" + std::to_string(10 + i % 90) + "\r\n";
    text.resize(text.size() - 2);
    write_host("E.KLP", text);
    edited();
    EXPECT_EQ(read(line_read_text, "E.KLP"), 0);
    EXPECT_EQ(set().line_patterns[98], 0x1218);
    EXPECT_EQ(set().line_patterns[99], 0x1219);
    EXPECT_EQ(tile_modified, 0);
}

// A file is read only when every line is four hex digits and its line end; any other is
// damaged, message 4, and leaves the patterns and the edit as they were. Each line of the
// good file is 6 characters, line 10 starting at 60.
TEST_F(LineFiles, TextOutOfShapeIsDamagedAndReplacesNothing) {
    std::string good;
    for (int i = 0; i < kPatternCount; ++i) good += "A" + std::to_string(100 + i) + "\r\n";
    auto with = [&](size_t at, size_t gone, const std::string& put) {
        return std::string(good).replace(at, gone, put);
    };
    struct Case {
        const char* what;
        std::string text;
        int16_t result;
    } cases[] = {
        {"as written", good, 0},
        {"LF line ends", testsupport::with_lf_line_ends(good), 0},
        {"lower-case digits", with(60, 1, "a"), 0},
        {"a blank line after line 10", with(66, 0, "\r\n"), 1},
        {"a lone CR as a line end", with(64, 2, "\r"), 1},
        {"CR CR LF", with(64, 0, "\r"), 1},
        {"a NUL in a line", with(61, 1, std::string(1, '\0')), 1},
        {"a line of three digits", with(60, 1, ""), 1},
        {"a line of five digits", with(60, 0, "0"), 1},
        {"a digit that is no hex", with(62, 1, "G"), 1},
        {"a blank in a line", with(62, 1, " "), 1},
        {"a blank at a line end", with(64, 0, " "), 1},
        {"a byte above 7Fh", with(62, 1, "\x82"), 1},
    };
    for (const Case& c : cases) {
        write_host("D.KLP", c.text);
        for (int i = 0; i < kPatternCount; ++i) set().line_patterns[i] = 0x7777;
        edited();
        const PatternSet before = set();
        EXPECT_EQ(read(line_read_text, "D.KLP", "key RETURN\n"), c.result) << c.what;
        if (c.result) {
            EXPECT_TRUE(shows("ファイルリードエラー")) << c.what;
            EXPECT_TRUE(kept_edit()) << c.what;
            EXPECT_EQ(std::memcmp(&set(), &before, sizeof before), 0) << c.what << ": the patterns kept";
            continue;
        }
        EXPECT_EQ(set().line_patterns[10], 0xA110) << c.what;
        EXPECT_EQ(set().line_patterns[99], 0xA199) << c.what;
    }
}

TEST_F(LineFiles, LowerCaseTextIsReadAndWrittenBackUpperCase) {
    std::string text;
    for (int i = 0; i < kPatternCount; ++i) text += i == 7 ? "ffff\r\n" : "0000\r\n";
    write_host("T.KLP", text);
    edited();
    EXPECT_EQ(read(line_read_text, "T.KLP"), 0);
    EXPECT_EQ(set().line_patterns[7], 0xFFFF);
    EXPECT_EQ(tile_modified, 0);
    tile_modified = 1;
    EXPECT_EQ(read(line_write_text, "OUT.KLP"), 0);
    EXPECT_EQ(tile_modified, 0);
    const std::string out = read_host("OUT.KLP");
    ASSERT_EQ(out.size(), 600u);
    EXPECT_EQ(out.substr(7 * 6, 6), "FFFF\r\n");
    EXPECT_EQ(out.substr(0, 6), "0000\r\n");
}

// Both forms of one set read back as that set.
TEST_F(LineFiles, RawAndTextFormsHoldTheSamePatterns) {
    auto pattern = [](int i) { return uint16_t(0x9E37 * (i + 1)); };
    for (int i = 0; i < kPatternCount; ++i) set().line_patterns[i] = pattern(i);
    ASSERT_EQ(read(line_write_raw, "R.KLP"), 0);
    ASSERT_EQ(read(line_write_text, "T.KLP"), 0);
    EXPECT_EQ(read_host("R.KLP").size(), 200u);
    EXPECT_EQ(read_host("T.KLP").size(), 600u);
    using Reader = int16_t (*)(const char*);
    const std::pair<Reader, const char*> forms[] = {{line_read_raw, "R.KLP"}, {line_read_text, "T.KLP"}};
    for (auto [reader, name] : forms) {
        for (uint16_t& p : set().line_patterns) p = 0;
        ASSERT_EQ(read(reader, name), 0);
        for (int i = 0; i < kPatternCount; ++i) ASSERT_EQ(set().line_patterns[i], pattern(i)) << name << i;
    }
}

TEST_F(LineFiles, WriteToAMissingFolderShowsMessage3AndStaysModified) {
    tile_modified = 1;
    EXPECT_EQ(read(line_write_raw, "NODIR\\A.KLP", "key RETURN\n"), 1);
    EXPECT_TRUE(shows("ファイルがありません"));
    EXPECT_EQ(tile_modified, 1);
}

}  // namespace
