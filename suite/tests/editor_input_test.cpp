// What the editors take from the user as they start and as they run: a command-line name
// longer than the 256 characters a name slot holds is refused with message 3 before
// anything is read (the name cut to 256 characters never opens another file), and a
// Shift-JIS character typed where a single key is read is passed over whole (its trail
// byte H, L or A never opens the hex entry, the length entry or Load, never types the hex
// digit A or picks slot 10). Each run is compared with the editor's state after the same
// run without the name or the character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listedit/list_editor.h"
#include "patterns/editor_shell.h"
#include "patterns/line/line_main.h"
#include "patterns/line/line_model.h"
#include "patterns/tile/tile_editor.h"
#include "patterns/tile/tile_model.h"
#include "pc98/cpu.h"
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
