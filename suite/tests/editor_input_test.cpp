// What the editors take from the user as they start and as they run: a command-line name
// longer than the 256 characters a name slot holds, or one that cannot take its extension
// within them, is refused with message 3 before anything is read (the name cut to 256
// characters, or left without its extension, never opens another file), and a Shift-JIS
// character typed where a single key is read is passed over whole (its trail byte H, L or
// A never opens the hex entry, the length entry or Load, never types the hex digit A or
// picks slot 10). Each run is compared with the editor's state after the same run without
// the name or the character. A file the user loads replaces nothing unasked: the picker's
// file change asks about unsaved edits as Load does, and a load that fails keeps the name
// of the data in memory.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "listedit/list_editor.h"
#include "patterns/editor_shell.h"
#include "patterns/line/line_main.h"
#include "patterns/line/line_model.h"
#include "patterns/tile/tile_editor.h"
#include "patterns/tile/tile_model.h"
#include "pc98/cpu.h"
#include "pc98/dos_files.h"
#include "pc98/video/attach.h"
#include "testsupport/object_bytes.h"
#include "testsupport/program_machine.h"

namespace {

const std::string kQuit = "key ESC\ntype Q\ntype Y\n";  // from the editor
const std::string kMenuQuit = "type Q\ntype Y\n";       // from the open menu
constexpr char kNoFile[] = "ファイルがありません";

using testsupport::bytes_of;

// What an editor holds after its run.
std::string tile_editor() { return bytes_of(tile_state) + bytes_of(*tile_store()); }
std::string line_editor() { return bytes_of(line_cells) + bytes_of(*tile_store()); }
std::string list_editor() {
    return bytes_of(lst_segment()) + bytes_of(lst_current_title) + bytes_of(lst_current_slot) +
           bytes_of(lst_modified);
}

struct Editor {
    pc98::ProgramSpec spec;
    std::string (*state)();
};
const Editor kTileEdit{{"TILEEDIT", tile_main, pc98::video::attach}, tile_editor};
const Editor kLineEdit{{"LINEEDIT", line_main, pc98::video::attach}, line_editor};
const Editor kListEdit{{"LISTEDIT", lst_main}, list_editor};

struct EditorInput : testsupport::ProgramMachine {
    // Runs the editor under the script, which ends in its quit, and returns its state.
    std::string run_editor(const Editor& editor, const std::vector<std::string>& args,
                           const std::string& script) {
        fresh_machine();
        EXPECT_EQ(run(editor.spec, args, script), 0) << "the quit was reached";
        pc98::MachineScope scope(*m);
        return editor.state();
    }
};

TEST_F(EditorInput, ANameOverTheSlotIsRefusedAndNothingRead) {
    struct Case {
        const char* row;
        const Editor* editor;
        const char* name;      // the file the argument names
        const char* cut_name;  // the file its first 256 characters name
        std::string contents;  // of both files: a file the editor reads whole
    };
    const Case cases[] = {
        {"tileedit", &kTileEdit, "TILES.KTP", "TILE", std::string(3400, '\1')},
        {"lineedit", &kLineEdit, "LINES.KLP", "LINE", std::string(200, '\1')},
        {"listedit", &kListEdit, "LIST.KLG", "LIST", "X\r\nXP\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::string name;  // "./" repeated, then the name: its first 256 characters end in cut_name
        while (name.size() + std::string(c.cut_name).size() < 256) name += "./";
        name += c.name;
        ASSERT_GT(name.size(), 256u);
        ASSERT_EQ(name.substr(0, 256).substr(name.rfind('/') + 1), c.cut_name);
        write(c.cut_name, c.contents);
        write(c.name, c.contents);
        const std::string empty = run_editor(*c.editor, {}, kQuit);
        EXPECT_EQ(run_editor(*c.editor, {name}, "snap start\nkey RETURN\n" + kQuit), empty);
        EXPECT_NE(snap_text("start").find(kNoFile), std::string::npos);
    }
}

// A name of 253 to 256 characters has no room for ".KTP" or ".KLP": refused, although a
// file of that name without the extension is there. One of 252 takes it and is read.
TEST_F(EditorInput, ANameWithoutRoomForItsExtensionIsRefused) {
    struct Case {
        const char* row;
        const Editor* editor;
        const char* extension;
        std::string contents;  // a file the editor reads whole
    };
    const Case cases[] = {
        {"tileedit", &kTileEdit, ".KTP", std::string(3400, '\1')},
        {"lineedit", &kLineEdit, ".KLP", std::string(200, '\1')},
    };
    for (const Case& c : cases) {
        for (const char* stem : {"PATS", "PATSX"}) {
            write(stem, c.contents);
            write(std::string(stem) + c.extension, c.contents);
        }
        const std::string empty = run_editor(*c.editor, {}, kQuit);
        for (size_t length = 252; length <= 256; ++length) {
            SCOPED_TRACE(std::string(c.row) + ", " + std::to_string(length) + " characters");
            // "./" repeated, then a stem of 4 or 5 letters: length characters in all.
            const std::string stem = length % 2 ? "PATSX" : "PATS";
            std::string name;
            while (name.size() + stem.size() < length) name += "./";
            name += stem;
            ASSERT_EQ(name.size(), length);
            const std::string state = run_editor(*c.editor, {name}, "snap start\nkey RETURN\n" + kQuit);
            const bool refused = snap_text("start").find(kNoFile) != std::string::npos;
            EXPECT_EQ(refused, length > 252);
            EXPECT_TRUE(!refused || state == empty) << "nothing read";
        }
    }
}

// The picker's file change (INS, naming the other file) over unsaved edits asks message
// 1 as Load does: "Y" reads the other file and takes its name, "N" leaves the set, the
// modified flag and the name as the same run without the change; with nothing unsaved it
// reads without asking. The modified flag is the editor's as it was either way.
TEST_F(EditorInput, ThePickersFileChangeAsksBeforeDroppingUnsavedEdits) {
    struct Row {
        const char* row;
        const Editor* editor;
        const char* first;  // read from the command line
        std::string first_bytes;
        const char* other;  // named at the picker's INS
        std::string other_bytes;
        std::string edit;  // keys that leave an unsaved change
        bool (*holds_other)();
        const char* (*name)();
    };
    const Row rows[] = {
        {"tileedit", &kTileEdit, "TA.KTP", std::string(3400, '\1'), "TB.KTP",
         std::string(3400, '\2'), "key SPACE\nkey ESC\ntype P\nkey RETURN\n",
         [] { return tile_store()->patterns.tiles[50][0] == 2; },
         [] { return static_cast<const char*>(tile_store()->paths.names[kPathSlotTilePatterns]); }},
        {"lineedit", &kLineEdit, "LA.KLP", std::string(200, '\1'), "LB.KLP",
         std::string(200, '\2'), "key SPACE\nkey ESC\ntype P\nkey RETURN\n",
         [] { return tile_store()->patterns.line_patterns[50] == 0x0202; },
         [] { return static_cast<const char*>(tile_store()->paths.names[kPathSlotLinePatterns]); }},
        {"listedit", &kListEdit, "LA.KLG", "A\r\nPA\r\n", "LB.KLG", "B\r\nPB\r\n",
         "key RETURN\ntype X\nkey RETURN\n",
         [] { return std::strcmp(lst_segment().table.titles[0], "B") == 0; },
         [] { return static_cast<const char*>(lst_segment().file_name); }},
    };
    for (const Row& r : rows) {
        write(r.first, r.first_bytes);
        write(r.other, r.other_bytes);
        const std::string change = std::string("key ESC\ntype G\nkey INS\nkey HOME\ntype ") +
                                   r.other + "\nkey RETURN\nsnap asked\n";
        const std::string leave = "key ESC\n" + kQuit;
        struct Case {
            const char* what;
            bool edited;
            std::string answer;
        } cases[] = {
            {"nothing unsaved", false, ""},
            {"unsaved edits, Y", true, "type Y\n"},
            {"unsaved edits, N", true, "type N\n"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(r.row) + ", " + c.what);
            const std::string edit = c.edited ? r.edit : "";
            const std::string kept = run_editor(*r.editor, {r.first}, edit + "key ESC\ntype G\n" + leave);
            const int16_t flag = tile_modified;
            const std::string state = run_editor(*r.editor, {r.first}, edit + change + c.answer + leave);
            EXPECT_EQ(snap_text("asked").find("編集内容は無効になります") != std::string::npos, c.edited);
            EXPECT_EQ(tile_modified, flag);
            pc98::MachineScope scope(*m);
            const bool read = !c.edited || c.answer == "type Y\n";
            EXPECT_EQ(r.holds_other(), read);
            EXPECT_STREQ(r.name(), read ? r.other : r.first);
            EXPECT_TRUE(read || state == kept) << "the same as without the change";
        }
    }
}

// A load that fails with message 4 keeps the name of the data in memory: the Save prompt
// offers the file that was read, never the damaged one.
TEST_F(EditorInput, AFailedLoadKeepsTheNameOfTheDataInMemory) {
    struct Row {
        const char* row;
        const Editor* editor;
        const char* good;
        std::string good_bytes;
        const char* damaged;
        std::string damaged_bytes;
        pc98::DiskFaults faults;
    };
    pc98::DiskFaults failing_read;
    failing_read.read_fail_at = 100;  // past the good list, inside the damaged one
    const Row rows[] = {
        {"tileedit", &kTileEdit, "GOOD.KTP", std::string(3400, '\1'), "BAD.KTP", std::string(3000, '\2'), {}},
        {"lineedit", &kLineEdit, "GOOD.KLP", std::string(200, '\1'), "BAD.KLP", std::string(150, '\2'), {}},
        {"listedit", &kListEdit, "GOOD.KLG", "A\r\nPA\r\n", "BAD.KLG", std::string(300, 'B'), failing_read},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        write(r.good, r.good_bytes);
        write(r.damaged, r.damaged_bytes);
        fresh_machine();
        m->files().set_disk_faults(r.faults);
        const std::string script = std::string("key ESC\ntype L\nkey HOME\ntype ") + r.damaged +
                                   "\nkey RETURN\nsnap failed\nkey RETURN\n"
                                   "key ESC\ntype S\nsnap save\nkey ESC\n" + kQuit;
        EXPECT_EQ(run(r.editor->spec, {r.good}, script), 0);
        EXPECT_NE(snap_text("failed").find("ファイルリードエラー"), std::string::npos);
        const std::string save = snap_text("save");
        EXPECT_NE(save.find(r.good), std::string::npos) << save;
        EXPECT_EQ(save.find(r.damaged), std::string::npos) << save;
    }
}

TEST_F(EditorInput, ShiftJisCharactersAreNoSingleKeys) {
    std::string twelve;  // a list with a slot 10 (A) to pick
    for (int i = 0; i < 12; ++i)
        twelve += "K" + std::to_string(i) + "\r\nP" + std::to_string(i) + "\r\n";
    write("LIST.KLG", twelve);
    struct Reader {
        const char* row;
        const Editor* editor;
        std::string before;  // the keys that reach the reader
        std::string after;   // the keys that leave it and quit
    };
    const Reader readers[] = {
        {"tileedit's grid", &kTileEdit, "", kQuit},
        {"tileedit's hex field", &kTileEdit, "type H\n", "key RETURN\n" + kQuit},
        {"tileedit's menu", &kTileEdit, "key ESC\n", kMenuQuit},
        {"lineedit's grid", &kLineEdit, "", kQuit},
        {"lineedit's hex field", &kLineEdit, "type H\n", "key RETURN\n" + kQuit},
        {"lineedit's menu", &kLineEdit, "key ESC\n", kMenuQuit},
        {"listedit's menu", &kListEdit, "key ESC\n", kMenuQuit},
        {"listedit's Data Get picker", &kListEdit, "key ESC\ntype G\n", "key ESC\n" + kQuit},
        {"listedit's Data Set picker", &kListEdit, "key ESC\ntype P\n", "key ESC\n" + kQuit},
    };
    // 81h 48h, 81h 4Ch, 81h 41h, 83h 41h.
    const char* const characters[] = {"？", "´", "、", "ア"};
    for (const Reader& r : readers) {
        const std::vector<std::string> args =
            r.editor == &kListEdit ? std::vector<std::string>{"LIST.KLG"} : std::vector<std::string>{};
        const std::string without = run_editor(*r.editor, args, r.before + r.after);
        for (const char* c : characters) {
            SCOPED_TRACE(std::string(r.row) + ", " + c);
            EXPECT_EQ(run_editor(*r.editor, args, r.before + "type " + c + "\n" + r.after), without);
        }
    }
}

}  // namespace
