// The shell with a stand-in editor that records what the shell asks of it: the command
// line, the file commands with their questions, the menu and the quit question.
#include "patterns/editor_shell.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pc98/devices/bus_mouse.h"
#include "pc98/machine.h"
#include "pc98/runner.h"
#include "testsupport/program_machine.h"
#include "toolkit/path_block.h"

namespace {

// What the stand-in editor was asked to do.
struct Calls {
    int resets = 0, draws = 0, data_sets = 0, after_loads = 0;
    std::vector<std::string> reads, writes;  // "raw NAME" / "text NAME"
    int read_result = 0;
    int draws_before_first_read = -1;
};
Calls calls;

void reset() { ++calls.resets; }
void draw() { ++calls.draws; }
uint16_t on_mouse() { return tile_event.right == -1 ? 27 : 0; }
uint16_t on_key() { return tile_event.code; }
void nothing() {}
void data_set() {
    ++calls.data_sets;
    tile_modified = 1;
}
int16_t record_read(const char* form, const char* path) {
    if (calls.draws_before_first_read < 0) calls.draws_before_first_read = calls.draws;
    calls.reads.push_back(std::string(form) + " " + path);
    return int16_t(calls.read_result);
}
int16_t read_raw(const char* path) { return record_read("raw", path); }
int16_t read_text(const char* path) { return record_read("text", path); }
int16_t write_raw(const char* path) {
    calls.writes.push_back(std::string("raw ") + path);
    return 0;
}
int16_t write_text(const char* path) {
    calls.writes.push_back(std::string("text ") + path);
    return 0;
}
void after_load() {
    ++calls.after_loads;
    tile_modified = 0;
}

const int16_t kItems[] = {kShellDataGet, kShellDataSet, kShellColourMode, kShellLoadRaw,
                          kShellSaveRaw, kShellLoadText, kShellSaveText,   kShellQuit};

EditorShell editor = {
    "KTP",         "KIND",      kPathSlotTilePatterns, tile_open_menu,
    kItems,        8,           0,                     0,
    reset,         draw,        on_mouse,              on_key,
    nothing,       data_set,    nothing,               {read_raw, read_text},
    {write_raw, write_text},    after_load,
};

int program(int argc, char** argv) { return shell_main(&editor, argc, argv); }

// Ends the program from the main loop: menu, quit, yes.
const char kQuit[] = "key ESC\nkey Q\ntype Y\n";

struct EditorShellTest : testsupport::ProgramMachine {
    EditorShellTest() {
        calls = Calls{};
        editor.save_prompt_text_form = 0;
    }
    int run(const std::vector<std::string>& args, const std::string& script) {
        return ProgramMachine::run({"TILEEDIT", program}, args, script);
    }
    std::string slot() {
        pc98::MachineScope scope(*m);
        return tile_store()->paths.names[kPathSlotTilePatterns];
    }
};

TEST_F(EditorShellTest, CommandLineArgument) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> reads;
    };
    const Case cases[] = {
        {{}, {}},
        {{"MISSING"}, {"raw MISSING.KTP"}},
        {{"sub\\"}, {"raw sub\\.KTP"}},  // a directory gets the extension as its name
        {{"A.TXT"}, {"raw A.KTP"}},
        {{"A", "B"}, {}},  // only a single argument is taken
    };
    for (const Case& c : cases) {
        fresh_machine();
        calls = Calls{};
        calls.read_result = 1;
        EXPECT_EQ(run(c.args, kQuit), 0) << (c.args.empty() ? "" : c.args[0]);
        EXPECT_EQ(calls.reads, c.reads);
        EXPECT_EQ(calls.resets, 1);
        if (!c.reads.empty()) {
            EXPECT_EQ(calls.draws_before_first_read, 0) << "read before the first screen";
            EXPECT_EQ(calls.after_loads, 0);
        }
    }
}

TEST_F(EditorShellTest, WildcardArgumentOpensTheLoadPromptShowingIt) {
    EXPECT_EQ(run({"*"}, std::string("snap prompt\nkey ESC\n") + kQuit), 0);
    const std::string screen = snap_text("prompt");
    EXPECT_NE(screen.find("<KIND名>"), std::string::npos) << screen;
    EXPECT_NE(screen.find("*.KTP"), std::string::npos) << screen;
    EXPECT_TRUE(calls.reads.empty());
    EXPECT_EQ(slot(), "*.KTP");
}

TEST_F(EditorShellTest, LoadAsksOnlyAfterAnEditAndNoMeansNoRead) {
    // Not modified: the name is read at once with the extension forced on it.
    EXPECT_EQ(run({}, std::string("key ESC\nkey L\ntype foo\nkey RETURN\n") + kQuit), 0);
    EXPECT_EQ(calls.reads, std::vector<std::string>{"raw foo.KTP"});
    EXPECT_EQ(calls.after_loads, 1);

    calls = Calls{};
    fresh_machine();
    const std::string edit = "key ESC\nkey P\n";
    EXPECT_EQ(run({}, edit + "key ESC\nkey R\ntype foo\nkey RETURN\ntype N\n" + kQuit), 0);
    EXPECT_TRUE(calls.reads.empty()) << "N at the discard question";
    EXPECT_EQ(tile_modified, 1);

    calls = Calls{};
    fresh_machine();
    EXPECT_EQ(run({}, edit + "key ESC\nkey R\ntype foo\nkey RETURN\ntype Y\n" + kQuit), 0);
    EXPECT_EQ(calls.reads, std::vector<std::string>{"text foo"}) << "the text form keeps the name";
    EXPECT_EQ(tile_modified, 0);
}

TEST_F(EditorShellTest, EscapeInThePromptLeavesEverythingAlone) {
    EXPECT_EQ(run({}, "key ESC\nkey P\nkey ESC\nkey L\ntype foo\nkey ESC\n"
                      "key ESC\nkey S\nkey ESC\n" + std::string(kQuit)),
              0);
    EXPECT_TRUE(calls.reads.empty());
    EXPECT_TRUE(calls.writes.empty());
    EXPECT_EQ(tile_modified, 1);
}

TEST_F(EditorShellTest, BlankNameBrowsesTheEditorsFilesAndEscapeReadsNothing) {
    write("ONE.KTP", "x");
    write("TWO.KLP", "x");
    EXPECT_EQ(run({}, "key ESC\nkey L\nkey RETURN\nsnap browser\nkey ESC\nkey ESC\n" + std::string(kQuit)),
              0);
    const std::string screen = snap_text("browser");
    EXPECT_NE(screen.find("ONE"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("TWO"), std::string::npos) << "only the editor's kind: " << screen;
    EXPECT_TRUE(calls.reads.empty());
}

TEST_F(EditorShellTest, SaveAsksBeforeOverwriting) {
    write("OLD.KTP", "x");
    EXPECT_EQ(run({}, "key ESC\nkey P\nkey ESC\nkey S\ntype old\nkey RETURN\ntype N\n" +
                          std::string(kQuit)),
              0);
    EXPECT_TRUE(calls.writes.empty());
    EXPECT_EQ(tile_modified, 1);

    calls = Calls{};
    fresh_machine();
    EXPECT_EQ(run({}, "key ESC\nkey P\nkey ESC\nkey S\ntype old\nkey RETURN\ntype Y\n" +
                          std::string(kQuit)),
              0);
    EXPECT_EQ(calls.writes, std::vector<std::string>{"raw old.KTP"});
    EXPECT_EQ(tile_modified, 0);

    calls = Calls{};
    fresh_machine();
    EXPECT_EQ(run({}, "key ESC\nkey S\ntype new\nkey RETURN\n" + std::string(kQuit)), 0);
    EXPECT_EQ(calls.writes, std::vector<std::string>{"raw new.KTP"}) << "a new file: no question";

    // An editor whose saves prompt as for the text form: its raw save still gets the
    // extension, its text save keeps the name as typed.
    editor.save_prompt_text_form = 1;
    const std::pair<const char*, const char*> forms[] = {{"S", "raw new.KTP"}, {"W", "text new"}};
    for (auto [item, written] : forms) {
        calls = Calls{};
        fresh_machine();
        EXPECT_EQ(run({}, std::string("key ESC\nkey ") + item + "\ntype new\nkey RETURN\n" + kQuit), 0);
        EXPECT_EQ(calls.writes, std::vector<std::string>{written});
    }
}

TEST_F(EditorShellTest, EveryMenuEndsWithARedrawButTheConfirmedQuit) {
    // Start, cancelled menu, a right click's menu cancelled, quit answered N.
    EXPECT_EQ(run({}, "key ESC\nkey ESC\nclick right\nwait 2\nkey ESC\nkey ESC\nkey Q\ntype N\n" +
                          std::string(kQuit)),
              0);
    EXPECT_EQ(calls.draws, 4);
}

TEST_F(EditorShellTest, MissingMouseEndsTheStartWithStatusOne) {
    video.mouse = false;
    EXPECT_EQ(run({"X"}, kQuit), 1);
    EXPECT_EQ(out, "マウスを初期化できません.\r\n\r");
    EXPECT_EQ(calls.resets, 0);
    EXPECT_TRUE(calls.reads.empty());
}

}  // namespace
