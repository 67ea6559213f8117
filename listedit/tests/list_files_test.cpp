#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "listedit_machine.h"
#include "testsupport/snapshot_rows.h"

namespace {

using listedit_test::ListEditMachine;

struct ListFiles : ListEditMachine {};

std::string entries(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "T" + std::to_string(i) + "\r\nP" + std::to_string(i) + "\r\n";
    return s;
}

TEST_F(ListFiles, ReadingTakesWholeEntriesOfTwoLines) {
    struct Case {
        const char* what;
        std::string bytes;
        int count;
        const char* title0;
        std::string program0;
        const char* title1;
        std::string last_program;  // of the last entry read
    } cases[] = {
        {"two entries", "A\r\nP1\r\nB\r\nP2\r\n", 2, "A", "P1", "B", "P2"},
        {"empty title", "\r\nP\r\n", 1, "", "P", "", "P"},
        {"last line without its end", "A\r\nP1", 1, "A", "P1", "", "P1"},
        {"title without its program", "A\r\nP1\r\nB\r\n", 2, "A", "P1", "B", ""},
        {"a blank line at the end", "A\r\nP1\r\n\r\n", 1, "A", "P1", "", "P1"},
        {"empty file", "", 0, "", "", "", ""},
        {"23 entries", entries(23), 22, "T0", "P0", "T1", "P21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_machine();
        write("LIST.KLG", c.bytes);
        EXPECT_EQ(run({"LIST.KLG"}, kQuit), 0);
        const ListSegment& seg = segment();
        EXPECT_EQ(seg.table.count, c.count);
        if (c.count > 0) {
            EXPECT_STREQ(seg.table.titles[0], c.title0);
            EXPECT_EQ(std::string(seg.table.programs[0]), c.program0);
            EXPECT_EQ(std::string(seg.table.programs[c.count - 1]), c.last_program);
        }
        if (c.count > 1) {
            EXPECT_STREQ(seg.table.titles[1], c.title1);
        }
    }
}

// A short list read after a long one, by Load and by the picker's INS, leaves the slots
// past its entries empty: the count raised to 4 saves two empty entries, nothing of the
// long list.
TEST_F(ListFiles, ShortListAfterALongOneLeavesTheSlotsPastItEmpty) {
    const std::string raise = "key UP\nkey RETURN\nkey BS\nkey BS\ntype 4\nkey RETURN\n";
    const std::string save = "key ESC\ntype S\nkey HOME\ntype OUT.KLG\nkey RETURN\n";
    struct Case {
        const char* what;
        std::string load;
    } cases[] = {
        {"Load", "key ESC\ntype L\nkey HOME\ntype SHORT.KLG\nkey RETURN\n"},
        {"the picker's INS", "key ESC\ntype G\nkey INS\nkey HOME\ntype SHORT.KLG\nkey RETURN\n"
                             "key ESC\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_machine();
        write("LONG.KLG", entries(22));
        write("SHORT.KLG", "A\r\nPA\r\nB\r\nPB\r\n");
        std::filesystem::remove(host("OUT.KLG"));
        EXPECT_EQ(run({"LONG.KLG"}, c.load + raise + save + kQuit), 0);
        EXPECT_EQ(read("OUT.KLG"), "A\r\nPA\r\nB\r\nPB\r\n\r\n\r\n\r\n\r\n");
    }
}

// Loaded from the command line and saved back over itself: each line is one field.
TEST_F(ListFiles, ListsReadBackAsTheyWereSaved) {
    const std::string crlf = "\r\n";
    const std::string hyo = "\x95\x5C";  // 表, whose trail byte is a backslash
    std::string hyo76;
    for (int i = 0; i < 76; ++i) hyo76 += hyo;
    const std::string t152(152, 't'), p256(256, 'p');
    const std::string tail = "B" + crlf + "P2" + crlf;
    struct Case {
        const char* what;
        std::string file;
        std::string saved;
    } cases[] = {
        {"lines that fill their fields", t152 + crlf + p256 + crlf + tail, ""},
        {"a title of 76 double-byte characters", hyo76 + crlf + "P" + crlf + tail, ""},
        {"longer lines lose their rest", t152 + "yy" + crlf + p256 + "zz" + crlf + tail,
         t152 + crlf + p256 + crlf + tail},
        {"a character across the limit is left out",
         std::string(151, 't') + hyo + crlf + std::string(255, 'p') + hyo + crlf + tail,
         std::string(151, 't') + crlf + std::string(255, 'p') + crlf + tail},
        {"trailing blanks carry nothing", "A   " + crlf + "P2" + std::string(254, ' ') + crlf,
         "A" + crlf + "P2" + crlf},
        // Each saved as read would lose more when read again.
        {"a NUL ends the field", std::string("A\0B", 3) + crlf + std::string("\x93\0xy", 4) + crlf,
         "A" + crlf + crlf},
        {"a lead byte before blanks goes with them", "AB\x81  " + crlf + "P" + crlf,
         "AB" + crlf + "P" + crlf},
        {"no entries", "", ""},
        {"22 entries", entries(22), ""},
        {"more than 22 entries", entries(25), entries(22)},
        {"no final line end", "A" + crlf + "P1" + crlf + "B" + crlf + "P2",
         "A" + crlf + "P1" + crlf + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_machine();
        write("LIST.KLG", c.file);
        EXPECT_EQ(run({"LIST.KLG"}, std::string("key ESC\ntype S\nkey RETURN\ntype Y\n") + kQuit),
                  0);
        const std::string& want = c.saved.empty() ? c.file : c.saved;
        EXPECT_EQ(read("LIST.KLG"), want);
    }
}

TEST_F(ListFiles, SaveWritesTheEntriesInUseWithCrLf) {
    write("LIST.KLG", "A\nP1\nB\nP2\n");
    // Overwrite the loaded file under its own name.
    EXPECT_EQ(run({"LIST.KLG"}, std::string("key ESC\ntype S\nkey RETURN\ntype Y\n") + kQuit), 0);
    EXPECT_EQ(read("LIST.KLG"), "A\r\nP1\r\nB\r\nP2\r\n");
}

TEST_F(ListFiles, SaveForcesTheKindsExtensionAndWritesEmptyEntries) {
    // Started without a name the list has 22 empty entries.
    EXPECT_EQ(run({}, std::string("key ESC\ntype W\ntype OUT\nkey RETURN\n") + kQuit), 0);
    ASSERT_TRUE(exists("OUT.KOP"));
    std::string want;
    for (int i = 0; i < 44; ++i) want += "\r\n";
    EXPECT_EQ(read("OUT.KOP"), want);
}

TEST_F(ListFiles, SaveWithCountZeroWritesAnEmptyFile) {
    // The count field (up from the title) rubbed out to 0, then Save under the name EMPTY.
    const char* script =
        "key UP\nkey RETURN\nkey BS\nkey BS\nkey RETURN\n"
        "key ESC\ntype S\ntype EMPTY\nkey RETURN\n";
    EXPECT_EQ(run({}, std::string(script) + kQuit), 0);
    ASSERT_TRUE(exists("EMPTY.KLG"));
    EXPECT_EQ(read("EMPTY.KLG"), "");
}

TEST_F(ListFiles, OverwriteRefusedKeepsTheFile) {
    write("LIST.KLG", "A\nP1\n");
    EXPECT_EQ(run({"LIST.KLG"}, std::string("key ESC\ntype S\nkey RETURN\ntype N\n") + kQuit), 0);
    EXPECT_EQ(read("LIST.KLG"), "A\nP1\n");
}

TEST_F(ListFiles, SaveOverAReadOnlyFileFailsWithItsMessageAndKeepsTheFile) {
    write("LIST.KLG", "A\nP1\n");
    ASSERT_EQ(::chmod(host("LIST.KLG").c_str(), 0444), 0);
    const char* script = "key ESC\ntype S\nkey RETURN\ntype Y\nsnap failed\nkey RETURN\n";
    EXPECT_EQ(run({"LIST.KLG"}, std::string(script) + kQuit), 0);
    EXPECT_NE(snap_text("failed").find("ファイルライトエラー"), std::string::npos);
    EXPECT_EQ(read("LIST.KLG"), "A\nP1\n");
}

// The table and its name stay: the next Save offers the file that was read.
TEST_F(ListFiles, LoadOfAMissingFileShowsMessageAndKeepsTheTable) {
    write("LIST.KLG", "A\r\nP1\r\n");
    // Load from the menu: the offered name rubbed out, NONE typed, the message kept for
    // the snapshot and then answered.
    const char* script = "key ESC\ntype L\nkey BS\nkey BS\nkey BS\nkey BS\nkey BS\nkey BS\n"
                         "key BS\nkey BS\ntype NONE\nkey RETURN\nsnap missing\nkey RETURN\n";
    EXPECT_EQ(run({"LIST.KLG"}, std::string(script) + kQuit), 0);
    const std::vector<std::string> rows = snap("missing");
    EXPECT_EQ(testsupport::trimmed(rows[11], 30, 30), "ファイルがありません");
    EXPECT_EQ(testsupport::trimmed(rows[13], 2, 4), "[ 1]");  // the table's one entry
    EXPECT_EQ(testsupport::trimmed(rows[18], 2, 12), "LIST.KLG");
    EXPECT_EQ(segment().table.count, 1);
    EXPECT_STREQ(segment().file_name, "LIST.KLG");
}

}  // namespace
