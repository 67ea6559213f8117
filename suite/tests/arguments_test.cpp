// The editors' command line: a name longer than the 256 characters a name slot holds is
// refused with message 3 before anything is read, so that the name cut to 256 characters
// never opens another file; the editor starts as it does without an argument.
#include <gtest/gtest.h>

#include <string>

#include "listedit/list_editor.h"
#include "patterns/editor_shell.h"
#include "patterns/line/line_main.h"
#include "patterns/tile/tile_editor.h"
#include "pc98/cpu.h"
#include "pc98/video/attach.h"
#include "testsupport/program_machine.h"

namespace {

constexpr char kNoFile[] = "ファイルがありません";
constexpr char kQuit[] = "key ESC\ntype Q\ntype Y\n";

template <typename T>
std::string bytes_of(const T& value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

struct Tool {
    const char* row;
    pc98::ProgramSpec spec;
    const char* name;       // the file the argument names
    const char* cut_name;   // the file its first 256 characters name
    std::string contents;   // of both files: a file the tool reads whole
    std::string (*state)();  // what the editor holds after the run
};

std::string pattern_store() { return bytes_of(*tile_store()); }
std::string list_segment() { return bytes_of(lst_segment()); }

struct SuiteArguments : testsupport::ProgramMachine {
    // Runs the tool under the script and returns what it holds afterwards.
    std::string run_tool(const Tool& tool, const std::vector<std::string>& args,
                         const std::string& script) {
        fresh_machine();
        EXPECT_EQ(run(tool.spec, args, script), 0);
        pc98::MachineScope scope(*m);
        return tool.state();
    }
};

TEST_F(SuiteArguments, ANameOverTheSlotIsRefusedAndNothingRead) {
    const Tool tools[] = {
        {"tileedit", {"TILEEDIT", tile_main, pc98::video::attach}, "TILES.KTP", "TILE",
         std::string(3400, '\1'), pattern_store},
        {"lineedit", {"LINEEDIT", line_main, pc98::video::attach}, "LINES.KLP", "LINE",
         std::string(200, '\1'), pattern_store},
        {"listedit", {"LISTEDIT", lst_main}, "LIST.KLG", "LIST", "X\r\nXP\r\n",
         list_segment},
    };
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.row);
        std::string name;  // "./" repeated, then the name: its first 256 characters end in cut_name
        while (name.size() + std::string(tool.cut_name).size() < 256) name += "./";
        name += tool.name;
        ASSERT_GT(name.size(), 256u);
        ASSERT_EQ(name.substr(0, 256).substr(name.rfind('/') + 1), tool.cut_name);
        write(tool.cut_name, tool.contents);
        write(tool.name, tool.contents);
        const std::string empty = run_tool(tool, {}, kQuit);
        EXPECT_EQ(run_tool(tool, {name}, std::string("snap start\nkey RETURN\n") + kQuit), empty);
        EXPECT_NE(snap_text("start").find(kNoFile), std::string::npos);
    }
}

}  // namespace
