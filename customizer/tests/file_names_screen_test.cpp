// The file-name screen on the machine: its drawing of short, long and cut names from the
// work copy, names edited in their fields by scripted keys, the browser opened for empty
// names, directories and patterns, and the block written back only when accepted.
#include "customizer/file_names_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "customizer/tests/env_screen_machine.h"
#include "toolkit/file_prompt.h"
#include "toolkit/line_field.h"

namespace {

using customizer_test::columns;
using customizer_test::trimmed;

constexpr int kRows[kFileNameItems] = {4, 6, 8, 10, 12, 14, 16, 19};
const std::string kAccept = customizer_test::EnvScreenMachine::kAccept;

// Drive A: holds SUB\ (with B.KLP) and A.XYZ.
struct NamesDrive : testsupport::TempDir {
    NamesDrive() : TempDir("file_names") {
        std::filesystem::create_directories(root / "SUB");
        for (const char* f : {"A.XYZ", "SUB/B.KLP"}) std::ofstream(root / f) << "x";
    }
};

struct FileNamesScreen : NamesDrive, testsupport::EngineMachine {
    // On the heap, so that a read or write past its end is caught.
    std::unique_ptr<PathBlock> block = std::make_unique<PathBlock>();
    std::map<std::string, std::vector<std::string>> snaps;
    std::string browser_path;  // the browser's working path at the last snap
    std::map<std::string, std::vector<std::pair<int, int>>> bars;  // lit span of each item row

    FileNamesScreen() : EngineMachine(testsupport::drive_config(root, true)) {
        on_snap = [this](const std::string& name) {
            std::vector<std::string> rows;
            for (int r = 0; r < 25; ++r) rows.push_back(row_text(r));
            snaps[name] = rows;
            browser_path = fsel_buffer().path;
            bars[name].clear();
            for (int row : kRows) bars[name].push_back(attr_span(row, 0xC5));
        };
    }
    int edit(const std::string& script) {
        return run(script, [this] { return cus_edit_file_names(block.get()); });
    }
    // Between two runs: the rig's release, and what the dialog and the line field keep of
    // the last run (SHIFT held at its end, the field's edit state).
    void reset_input() {
        release_input();
        dialog_state.event.shift = 0;
        fld_state = LineFieldState{};
        snaps.clear();
        bars.clear();
    }
    void set(int slot, const std::string& name) {
        std::memset(block->names[slot], 0, kPathSlotSize);
        std::memcpy(block->names[slot], name.data(), std::min<size_t>(name.size(), kPathSlotSize));
    }
    std::string name(int slot) const {
        return std::string(block->names[slot], strnlen(block->names[slot], kPathSlotSize));
    }
    // The 49 columns between the brackets of a slot's row.
    static std::string shown(const std::vector<std::string>& rows, int slot) {
        return columns(rows[kRows[slot]], 29, 49);
    }
};

TEST_F(FileNamesScreen, DrawsLabelsAndNamesInBrackets) {
    const std::string kanji = "\x8A\xBF";  // 漢
    set(0, "A:\\DATA.KVR");
    set(1, std::string(48, 'T'));
    set(2, "0123456789AB" + std::string(48, 'G'));
    set(3, std::string(20, 'X') + kanji + std::string(47, 'L'));  // the cut falls on 漢's trail
    set(4, std::string(20, 'X') + kanji + std::string(46, 'P'));  // the cut falls on its lead
    set(7, std::string(kPathSlotSize, 'W'));                      // no NUL in the slot
    ASSERT_EQ(edit("snap open\nkey ESC"), 27);
    const std::vector<std::string>& rows = snaps.at("open");
    struct Row {
        int slot;
        const char* key;
        const char* label;
        std::string name;
    };
    const Row want[] = {
        {0, "D", "データファイル名", "A:\\DATA.KVR" + std::string(38, ' ')},
        {1, "T", "T-VRAMイメージファイル名", std::string(48, 'T') + " "},
        {2, "G", "G-VRAMイメージファイル名", std::string(48, 'G') + " "},
        {3, "L", "ラインパターンファイル名", " " + std::string(47, 'L') + " "},
        {4, "P", "タイルパターンファイル名", "漢" + std::string(46, 'P') + " "},
        {5, "C", "言語変換一覧ファイル名", std::string(49, ' ')},
        {6, "O", "オプション一覧ファイル名", std::string(49, ' ')},
        {7, "W", "ワークファイル名", std::string(48, 'W') + " "},
    };
    for (const Row& r : want) {
        SCOPED_TRACE(r.slot);
        const std::string& line = rows[kRows[r.slot]];
        EXPECT_EQ(columns(line, 1, 2), std::string(r.key) + " ");
        EXPECT_EQ(trimmed(line, 3, 25), r.label);
        EXPECT_EQ(columns(line, 28, 1), "[");
        EXPECT_EQ(shown(rows, r.slot), r.name);
        EXPECT_EQ(columns(line, 78, 1), "]");
    }
    EXPECT_NE(rows[0].find("ファイル名一覧"), std::string::npos) << rows[0];
    for (int row = 1; row <= 22; ++row) EXPECT_EQ(attr_at(2, row), 0xF1) << row;
    EXPECT_EQ(attr_span(4, 0xC5), std::make_pair(3, 26));
}

TEST_F(FileNamesScreen, TypedNamesReachTheBlockOnlyWhenAccepted) {
    struct Case {
        const char* what;
        std::string script;
        int result;
        int slot;
        const char* name;  // the slot's name in the block afterwards
    };
    const Case cases[] = {
        {"a plain name is kept as typed, without an extension",
         "key w\ntype work.tmp\nkey RETURN\n" + kAccept, 13, 7, "work.tmp"},
        {"a field left with DOWN keeps what was typed", "key t\ntype X.T\nkey DOWN\n" + kAccept,
         13, 1, "X.T"},
        {"ESC in the field restores the name", "key t\ntype X.T\nkey ESC\n" + kAccept, 13, 1, ""},
        {"a name typed after HOME/CLR comes without the cleared cells' blanks",
         "key t\nkey HOME\ntype NEW.KVR\nkey RETURN\n" + kAccept, 13, 1, "NEW.KVR"},
        {"HOME/CLR, then DOWN: the empty name the user sees", "key t\nkey HOME\nkey DOWN\n" + kAccept,
         13, 1, ""},
        {"a click on the done button accepts",
         "key g\ntype PIC\nkey RETURN\n" + move_to_cell(75, 23) + "click left\n", 13, 2, "PIC"},
        {"ESC on the screen after an edit", "key g\ntype PIC\nkey RETURN\nkey ESC\n", 27, 2, ""},
        {"a right click after an edit",
         "key g\ntype PIC\nkey RETURN\n" + move_to_cell(40, 2) + "click right\n", 27, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *block = PathBlock{};
        EXPECT_EQ(edit(c.script), c.result);
        EXPECT_EQ(name(c.slot), c.name);
        reset_input();
    }
    // RETURN edits the item that has the bar.
    *block = PathBlock{};
    EXPECT_EQ(edit("key DOWN\nkey DOWN\nkey RETURN\ntype PIC\nkey RETURN\n" + kAccept), 13);
    EXPECT_EQ(name(2), "PIC");
}

// An empty name, a directory and a blank-led name are listed with the slot's extension, a
// pattern as typed; a cancelled browser leaves the pattern as the name, on the redrawn
// screen and in the block.
TEST_F(FileNamesScreen, ListingNamesOpenTheBrowser) {
    const std::string long_dir = "Q:\\" + std::string(251, 'D') + "\\";  // 255 characters
    struct Case {
        const char* what;
        int slot;
        std::string start;   // the slot's name before
        std::string typed;   // script lines in the field before its RETURN
        const char* browsed;  // the browser's working path when it opened
        std::string after;   // the name afterwards
        int escapes = 2;     // an empty listing leaves the browser in its field
    };
    const Case cases[] = {
        {"an empty data-file name", 0, "", "", "A:\\*.KVR", "*.KVR"},
        {"a directory", 3, "", "type SUB\\\n", "A:\\SUB\\*.KLP", "SUB\\*.KLP"},
        {"a drive", 4, "", "type A:\n", "A:\\*.KTP", "A:*.KTP"},
        {"a name led by a blank", 5, " X", "", "A:\\*.KLG", "*.KLG"},
        {"a pattern as typed", 6, "", "type *.XYZ\n", "A:\\*.XYZ", "*.XYZ"},
        {"a directory too long for the pattern", 7, long_dir, "", nullptr, long_dir, 1},
    };
    const char hot[] = "DTGLPCOW";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *block = PathBlock{};
        set(c.slot, c.start);
        const std::string script = std::string("key ") + hot[c.slot] + "\n" + c.typed +
                                   "key RETURN\nsnap browser\n" + times("key ESC", c.escapes) +
                                   "snap after\n" + kAccept;
        EXPECT_EQ(edit(script), 13);
        EXPECT_EQ(name(c.slot), c.after);
        if (c.browsed) {
            EXPECT_EQ(browser_path, c.browsed);
        }
        EXPECT_EQ(trimmed(snaps.at("after")[kRows[c.slot]], 29, 49),
                  c.after.size() <= 48 ? c.after : c.after.substr(c.after.size() - 48));
        EXPECT_NE(snaps.at("after")[0].find("ファイル名一覧"), std::string::npos);
        EXPECT_EQ(bars.at("after")[c.slot], std::make_pair(3, 26));
        reset_input();
    }
}

TEST_F(FileNamesScreen, BrowsersChoiceReplacesThePattern) {
    // SUB\ comes first in the listing, then A.XYZ.
    const std::string script =
        "key o\ntype *.XYZ\nkey RETURN\nkey RIGHT\nkey RETURN\nkey RETURN\n" + kAccept;
    EXPECT_EQ(edit(script), 13);
    EXPECT_EQ(name(6), "A:\\A.XYZ");
}

TEST_F(FileNamesScreen, PlainNameOpensNoBrowser) {
    EXPECT_EQ(edit("key g\ntype PIC\nkey RETURN\nsnap after\nkey ESC\n"), 27);
    const std::vector<std::string>& rows = snaps.at("after");
    EXPECT_NE(rows[0].find("ファイル名一覧"), std::string::npos) << rows[0];
    EXPECT_EQ(trimmed(rows[kRows[2]], 29, 49), "PIC");
    EXPECT_EQ(name(2), "");
}

}  // namespace
