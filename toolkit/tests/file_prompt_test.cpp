#include "toolkit/file_prompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <cstring>

#include "pc98/dos.h"
#include "testsupport/engine_machine.h"
#include "toolkit/line_field.h"
#include "toolkit/message_box.h"

namespace {

namespace fs = std::filesystem;

// A fresh host directory holding
//   ABCDEFGH.XYZ\  SUB\ (X.TXT)  ZED\   B.TXT  A.TXT  C.DAT
struct BrowserDrive : testsupport::TempDir {
    BrowserDrive() : TempDir(leaf()) {
        fs::create_directories(root / "SUB");
        fs::create_directories(root / "ZED");
        fs::create_directories(root / "ABCDEFGH.XYZ");
        for (const char* f : {"B.TXT", "A.TXT", "C.DAT", "SUB/X.TXT"}) std::ofstream(root / f) << "x";
    }
    static std::string leaf() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string("fsel_") + info->test_suite_name() + "_" + info->name();
    }
};

// The engines' machine, showing graphics page 1, with that directory as drive A:.
struct BrowserMachine : BrowserDrive, testsupport::EngineMachine {
    BrowserMachine() : EngineMachine(testsupport::drive_config(root, true), 1) {}

    // The single-byte characters from col on, trailing blanks (and empty codes) cut.
    static std::string text_at(int col, int row, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += char(code_at(col + i, row));
        const size_t end = s.find_last_not_of(std::string(" \0", 2));
        return end == std::string::npos ? std::string() : s.substr(0, end + 1);
    }
    // Entry k of the grid as shown (five columns of 15 from column 4, rows from 3).
    static std::string grid_item(int k) { return text_at(4 + (k % 5) * 15, 3 + k / 5, 13); }
    static std::string working_path() { return fsel_buffer().path; }
};

TEST(FilePathTail, KeepsTheLastWholeCharactersThatFit) {
    const std::string long_ascii = "A:\\" + std::string(60, 'D') + "\\END";
    const std::string kanji_cut = "A:\\\x83\x4a\x83\x4a\\X";  // two double-width characters
    const std::string longest(256, 'P');
    struct Case {
        std::string path;
        int width;
        std::string expected;
    } cases[] = {
        {"A:\\SHORT\\", 57, "A:\\SHORT\\"},
        {"ABCDE", 5, "ABCDE"},
        {long_ascii, 10, "DDDDDD\\END"},
        // The cut falls on the second half of a double-width character: a blank for it.
        {kanji_cut, 5, " \x83\x4a\\X"},
        {kanji_cut, 6, "\x83\x4a\x83\x4a\\X"},
        {longest, 73, std::string(73, 'P')},
    };
    for (const Case& c : cases) {
        char out[80];
        std::memset(out, 0x55, sizeof out);
        fsel_path_tail(out, c.path.c_str(), int16_t(c.width));
        EXPECT_EQ(std::string(out), c.expected) << c.path << " in " << c.width;
        EXPECT_LE(std::strlen(out), size_t(c.width));
    }
}

TEST_F(BrowserMachine, NamesCompareAsUnsignedBytesAndSwapWhole) {
    FselBuffer& b = fsel_buffer();
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"A.TXT", "B.TXT", -1}, {"B.TXT", "A.TXT", 1}, {"SUB\\", "SUB\\", 0},
        {"AB", "ABC", -1},      {"\x83\x4a", "Z", 1},  // a lead byte sorts after ASCII
        {"..\\", "A\\", -1},
    };
    for (const Case& c : cases) {
        std::strcpy(b.entries[0], c.a);
        std::strcpy(b.entries[1], c.b);
        const int r = fsel_compare_names(pc98::far_of(b.entries[0]), pc98::far_of(b.entries[1]));
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
    std::strcpy(b.entries[0], "ABCDEFGH.XYZ\\");  // 13 characters: the full slot
    std::strcpy(b.entries[1], "Z");
    fsel_swap_names(pc98::far_of(b.entries[0]), pc98::far_of(b.entries[1]));
    EXPECT_STREQ(b.entries[0], "Z");
    EXPECT_STREQ(b.entries[1], "ABCDEFGH.XYZ\\");
}

TEST_F(BrowserMachine, PromptEndings) {
    struct Case {
        const char* script;
        int result;
    } cases[] = {
        {"key RETURN\n", 0},        // a plain name: accepted without the browser
        {"key ESC\n", 1},
        {"hold shift\nkey RETURN\n", 1},  // armed: not an answer
        {"key UP\n", 1},
    };
    for (const Case& c : cases) {
        char path[257] = "NEW.TXT";
        tv_clear();
        EXPECT_EQ(run(c.script, [&] { return fsel_prompt(path, "TXT", "T"); }), c.result)
            << c.script;
        EXPECT_STREQ(path, "NEW.TXT");
        EXPECT_EQ(row_text(0).find("<T>"), std::string::npos) << "the browser opened";
    }
}

// An empty answer lists "*.TXT" of the current directory at once: subdirectories first,
// then the matching files, each group sorted; the full 8.3 directory name is whole.
TEST_F(BrowserMachine, EmptyAnswerListsSubdirectoriesThenMatchingFiles) {
    char path[257] = "";
    std::vector<std::string> items;
    std::string work, current, free;
    on_snap = [&](const std::string&) {
        for (int k = 0; k < 6; ++k) items.push_back(grid_item(k));
        work = working_path();
        current = row_text(2);
        free = row_text(23);
    };
    int result = run("key RETURN\nsnap grid\nkey ESC\nkey ESC\n",
                  [&] { return fsel_prompt(path, "TXT", "T"); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(items, (std::vector<std::string>{"ABCDEFGH.XYZ\\", "SUB\\", "ZED\\", "A.TXT",
                                               "B.TXT", ""}));
    EXPECT_EQ(work, "A:\\*.TXT");
    EXPECT_NE(current.find("カレントディレクトリ:A:\\ "), std::string::npos) << current;
    EXPECT_NE(free.find("ディスク空き容量:"), std::string::npos) << free;
    EXPECT_NE(free.find("バイト"), std::string::npos) << free;
    EXPECT_STREQ(path, "*.TXT");
}

TEST_F(BrowserMachine, ChosenFileIsAcceptedInFullForm) {
    char path[257] = "*.TXT";
    std::string field;
    on_snap = [&](const std::string&) { field = text_at(1, 1, 78); };
    // A.TXT is item 3: after the three directories.
    EXPECT_EQ(run("key RIGHT\nkey RIGHT\nkey RIGHT\nkey RETURN\nsnap field\nkey RETURN\n",
                  [&] { return fsel_browse(path, "T"); }),
              13);
    EXPECT_EQ(field, "A:\\A.TXT");
    EXPECT_STREQ(path, "A:\\A.TXT");
}

// A chosen directory keeps the pattern; its parent entry leads back with it.
TEST_F(BrowserMachine, EnteringADirectoryAndItsParent) {
    char path[257] = "*.TXT";
    std::vector<std::string> seen;
    on_snap = [&](const std::string& name) {
        seen.push_back(name == "grid" ? grid_item(0) + "|" + grid_item(1) + "|" + grid_item(2)
                                      : working_path());
    };
    const char* script =
        "key RIGHT\nkey RETURN\nsnap path\n"  // SUB\ chosen
        "key RETURN\nsnap grid\n"             // RETURN lists it
        "key RETURN\nsnap path\n"             // ..\ chosen
        "key ESC\n";
    EXPECT_EQ(run(script, [&] { return fsel_browse(path, "T"); }), 27);
    EXPECT_EQ(seen, (std::vector<std::string>{"A:\\SUB\\*.TXT", "..\\|X.TXT|", "A:\\*.TXT"}));
    EXPECT_STREQ(path, "*.TXT");
}

// Names typed after HOME/CLR come without the cleared cells' blanks: the prompt lists a
// typed directory instead of taking it for a file, and the browser keeps a typed pattern
// when a subdirectory is entered.
TEST_F(BrowserMachine, NamesTypedIntoAClearedFieldAreTakenAsTyped) {
    struct Case {
        const char* what;
        bool prompt;
        const char* script;
        const char* listed;  // the working path at the snap
        const char* path;    // the caller's path after the cancel
    };
    const Case cases[] = {
        {"the prompt lists SUB\\", true, "key HOME\ntype SUB\\\nkey RETURN\nsnap s\nkey ESC\nkey ESC\n",
         "A:\\SUB\\*.TXT", "SUB\\*.TXT"},
        {"the browser keeps *.DAT in SUB\\", false,
         "key HOME\ntype *.DAT\nkey RETURN\nkey RIGHT\nkey RETURN\nsnap s\nkey ESC\n",
         "A:\\SUB\\*.DAT", "NEW.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char path[257] = "NEW.TXT";
        std::string listed;
        on_snap = [&](const std::string&) { listed = working_path(); };
        const int result = run(c.script, [&] {
            return c.prompt ? fsel_prompt(path, "TXT", "T") : fsel_browse(path, "T");
        });
        EXPECT_EQ(result, c.prompt ? 1 : 27);
        EXPECT_EQ(listed, c.listed);
        EXPECT_STREQ(path, c.path);
    }
}

TEST_F(BrowserMachine, DownListsTheExpandedPath) {
    char path[257] = "NEW.TXT";  // a name that may be created: straight to the field
    std::string field, items, free;
    on_snap = [&](const std::string& name) {
        if (name == "field") {
            field = working_path();
        } else {
            items = grid_item(0) + "|" + grid_item(1);
            free = text_at(18, 23, 13);  // the number of drive A:, not of a drive "S"
        }
    };
    EXPECT_EQ(run("snap field\nkey ctrl+u\ntype SUB\nkey DOWN\nsnap grid\nkey ESC\nkey ESC\n",
                  [&] { return fsel_browse(path, "T"); }),
              27);
    EXPECT_EQ(field, "A:\\NEW.TXT");
    EXPECT_EQ(items, "..\\|X.TXT");
    EXPECT_NE(free.find_first_of("0123456789"), std::string::npos) << free;
    EXPECT_STREQ(path, "NEW.TXT");
}

// The longest path a caller hands over fits the working path without touching the slots.
TEST_F(BrowserMachine, LongestPathStaysInTheWorkingPath) {
    FselBuffer& b = fsel_buffer();
    std::strcpy(b.entries[0], "MARK");
    char path[300];
    std::memset(path, 'P', sizeof path);
    path[0] = 'Q';  // a drive that lists nothing, so the slots keep what they held
    path[1] = ':';
    path[256] = '\0';
    EXPECT_EQ(run("key ESC\nkey ESC\n", [&] { return fsel_browse(path, "T"); }), 27);
    EXPECT_EQ(std::strlen(b.path), 256u);
    EXPECT_STREQ(b.entries[0], "MARK");
    EXPECT_EQ(std::strlen(path), 256u);
}

TEST_F(BrowserMachine, InvalidPathGivesMessageAndStaysInTheField) {
    char path[257] = "NEW.TXT";
    auto message_cells = [] {
        int n = 0;
        for (int row = 0; row < 25; ++row)
            for (int col = 0; col < 80; ++col) n += attr_at(col, row) == msg_attributes[kMsgNoFile];
        return n;
    };
    int before = -1, during = -1;
    on_snap = [&](const std::string& name) { (name == "before" ? before : during) = message_cells(); };
    EXPECT_EQ(run("key ctrl+u\ntype Q:\\X\nsnap before\nkey RETURN\nsnap during\nkey RETURN\n"
                  "key ctrl+u\ntype A.TXT\nkey RETURN\n",
                  [&] { return fsel_browse(path, "T"); }),
              13);
    EXPECT_EQ(before, 0);
    EXPECT_GT(during, 0);
    EXPECT_STREQ(path, "A:\\A.TXT");
}

TEST_F(BrowserMachine, FreeSpaceOfAnUnknownDriveIsBlank) {
    fsel_show_free('a');
    const std::string known = row_text(23);
    fsel_show_free('Q');
    const std::string unknown = row_text(23);
    const std::string label = "ディスク空き容量:";
    ASSERT_EQ(known.find(label), 1u) << known;
    const std::string value = known.substr(1 + label.size(), 13);
    EXPECT_NE(value.find_first_of("0123456789"), std::string::npos) << value;
    EXPECT_EQ(value.find_first_not_of("0123456789, "), std::string::npos) << value;
    EXPECT_EQ(unknown.substr(1, label.size() + 13 + std::string("バイト").size()),
              label + std::string(13, ' ') + "バイト");
}

// A drive that reports more than a product of 32 bits can hold shows the most MS-DOS
// reports for one drive, never a wrapped number.
TEST_F(BrowserMachine, FreeSpaceOfAHugeDriveIsClamped) {
    m.dos().register_function(0x36, [](pc98::Regs& r, pc98::SRegs&) {
        r.x.ax = 128;     // sectors per cluster
        r.x.bx = 0xFFFF;  // free clusters
        r.x.cx = 4096;    // bytes per sector
        r.x.dx = 0xFFFF;
    });
    fsel_show_free('A');
    const std::string label = "ディスク空き容量:";
    EXPECT_EQ(row_text(23).substr(1, label.size() + 13), label + "2,147,450,880");
}

// A deep current directory is shown by its end and stays inside the frame.
TEST_F(BrowserMachine, LongCurrentDirectoryIsCutToItsEnd) {
    fs::path deep = root;
    std::string dos = "\\";
    for (int i = 0; i < 7; ++i) {
        std::string part = "LEVEL00" + std::to_string(i);
        deep /= part;
        dos += part + "\\";
    }
    fs::create_directories(deep);
    pc98::FarPtr name = m.reserve_static("test_chdir", 128);
    pc98::mem().write_string(name, dos.substr(0, dos.size() - 1));
    pc98::Regs r{};
    pc98::SRegs sr{};
    r.h.ah = 0x3B;
    r.x.dx = name.off;
    sr.ds = name.seg;
    pc98::int86x(0x21, &r, &r, &sr);
    ASSERT_EQ(r.x.cflag, 0);

    char path[257] = "*.*";
    std::string shown;
    int border_attr = 0;
    on_snap = [&](const std::string&) {
        shown = text_at(22, 2, 57);
        border_attr = attr_at(79, 2);
    };
    run("snap row\nkey ESC\nkey ESC\n", [&] { return fsel_browse(path, "T"); });
    const std::string full = "A:" + dos;  // 65 characters
    EXPECT_EQ(shown, full.substr(full.size() - 57));
    EXPECT_EQ(border_attr, 0x85);
    EXPECT_EQ(code_at(79, 2), ' ');
}

TEST_F(BrowserMachine, ListingStopsAtTheLastSlot) {
    for (int i = 0; i < 300; ++i) std::ofstream(root / ("F" + std::to_string(i) + ".DAT")) << "";
    char path[257] = "*.DAT";
    int count = 0;
    on_snap = [&](const std::string&) { count = fsel_entry_count; };
    run("snap grid\nkey ESC\nkey ESC\n", [&] { return fsel_browse(path, "T"); });
    EXPECT_EQ(count, kFselMaxEntries);
}

// Every directory search ends at its last position, here put after five entries by the
// machine's knob (in place of 65,535): the browser lists what came, each entry once, at
// a drive's root and below it, and goes on taking keys.
struct ShortSearchBrowser : BrowserDrive, testsupport::EngineMachine {
    ShortSearchBrowser() : EngineMachine(short_search(root), 1) {
        for (const char* f : {"SUB/W.TXT", "SUB/Y.TXT", "SUB/Z.TXT"}) std::ofstream(root / f) << "x";
    }
    static pc98::MachineConfig short_search(const fs::path& root) {
        pc98::MachineConfig c = testsupport::drive_config(root, true);
        c.search_end = 5;
        return c;
    }
};

TEST_F(ShortSearchBrowser, ListsEachEntryOnceUpToTheSearchsEnd) {
    char path[257] = "*.TXT";
    std::vector<std::vector<std::string>> grids;
    on_snap = [&](const std::string&) {
        grids.emplace_back();
        for (int k = 0; k < 6; ++k) grids.back().push_back(BrowserMachine::grid_item(k));
    };
    const char* script =
        "snap root\n"
        "key RIGHT\nkey RETURN\nkey RETURN\nsnap sub\n"  // SUB\ chosen and listed
        "key ESC\nkey ESC\n";
    EXPECT_EQ(run(script, [&] { return fsel_browse(path, "T"); }), 27);
    const std::vector<std::vector<std::string>> expected = {
        {"ABCDEFGH.XYZ\\", "SUB\\", "A.TXT", "B.TXT", "", ""},  // C.DAT ends the root's five
        {"..\\", "W.TXT", "X.TXT", "Y.TXT", "", ""},            // ".", "..", W, X, Y
    };
    EXPECT_EQ(grids, expected);
}

}  // namespace
