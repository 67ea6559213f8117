#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "customizer/main_menu.h"
#include "customizer/settings_file.h"
#include "customizer/settings_image.h"
#include "customizer/tests/customizer_machine.h"
#include "pc98/devices/bus_mouse.h"
#include "pc98/script.h"
#include "pc98/text_dump.h"
#include "pc98/video/grpkg.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/paths.h"
#include "platform/text_screen.h"
#include "toolkit/dialog.h"
#include "toolkit/pattern_set.h"

namespace {

using customizer_test::CustomizerMachine;
using pc98::TraceEvent;

constexpr char kQuitQuestion[] = "終了しますか？(Yes/No)";
constexpr char kPromptTitle[] = "<環境設定ファイル名>";

// Script lines that put the pointer on the middle of text cell (col, row).
std::string at_cell(int col, int row) {
    return "move " + std::to_string(col * 8 + 4) + " " + std::to_string(row * 16 + 8) + "\n";
}
// Empties the name field and types a name into it.
std::string name_typed(const std::string& name) {
    return "key ctrl+K\nkey ctrl+U\ntype " + name + "\nkey RETURN\n";
}

bool has(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
}

struct MainMenu : CustomizerMachine {};

TEST_F(MainMenu, TheBarWrapsAndFunctionKeysAndHelpDoNothing) {
    // UP from item 0 reaches the quit item, DOWN from it item 0; "N" keeps the bar there.
    EXPECT_EQ(run({}, "snap menu\nkey UP\nkey DOWN\nkey UP\nkey F3\nkey HELP\nsnap idle\n"
                      "key RETURN\nsnap asked\ntype N\nsnap again\nkey RETURN\ntype Y\n"),
              0);
    EXPECT_EQ(snap_text("idle"), snap_text("menu"));
    EXPECT_TRUE(has(snap_text("asked"), kQuitQuestion));
    EXPECT_EQ(snap_text("again"), snap_text("menu"));
}

TEST_F(MainMenu, TheBarFollowsThePointerAndAClickRunsTheItemUnderIt) {
    std::string script =
        // A click left of the item names does nothing.
        at_cell(10, 15) + "click left\nsnap outside\n" +
        // Item 9, the save command, by the pointer.
        at_cell(35, 15) + "click left\nsnap prompt\n" + name_typed("NEW") +
        // A right click anywhere asks the quit question, a left click answers yes.
        at_cell(5, 2) + "click right\nsnap asked\nclick left\n";
    EXPECT_EQ(run({}, "snap menu\n" + script), 0);
    EXPECT_EQ(snap_text("outside"), snap_text("menu"));
    EXPECT_TRUE(has(snap_text("prompt"), kPromptTitle));
    EXPECT_EQ(read("NEW.CFG").size(), 24444u);
    EXPECT_TRUE(has(snap_text("asked"), kQuitQuestion));
}

TEST_F(MainMenu, AfterALoadThePaletteOnlyHasEntriesTheHardwareModeHas) {
    {
        pc98::MachineScope scope(*m);
        cfg_set_defaults();
        cfg_settings.screen.colour_mode = 2;
        txt_copy(cfg_settings.path, "A:\\SIXTEEN.CFG");
        ASSERT_EQ(cfg_save(), kCfgOk);
    }
    std::string script;
    for (int i = 0; i < 8; ++i) script += "key DOWN\n";
    script += "key RETURN\n" + name_typed("SIXTEEN") + "key ESC\ntype Y\n";
    // Eight colours at start, sixteen from the file.
    EXPECT_EQ(run({"/C1"}, script), 0);

    // Each palette call (A4h, entry in byte 0) fits the colour mode last set (A3h, mode in
    // byte 4).
    int mode = -1;
    bool sixteen = false;
    for (const TraceEvent& e : m->trace.events()) {
        if (e.kind != TraceEvent::Kind::Interrupt || e.block.size() < 5) continue;
        if (e.vector == 0xA3) mode = e.block[4];
        if (e.vector != 0xA4) continue;
        ASSERT_LT(e.block[0], mode == 2 ? 16 : 8) << "mode " << mode;
        sixteen = sixteen || e.block[0] >= 8;
    }
    EXPECT_TRUE(sixteen);
}

// A damaged value in the settings file, at start-up or loaded from the menu: the program
// runs on, the graphics package never sees the value out of range, and a save writes the
// file back as it was read.
TEST_F(MainMenu, DamagedValuesNeitherEndTheProgramNorChangeUnlessChosen) {
    // The customizer's own defaults, as it saves them.
    ASSERT_EQ(run({}, "key UP\nkey UP\nkey RETURN\n" + name_typed("DEFAULT") + "key ESC\ntype Y\n"), 0);
    const std::string defaults = read("DEFAULT.CFG");
    ASSERT_EQ(defaults.size(), 24444u);
    struct Damage {
        const char* name;
        size_t offset;
        uint16_t word;
    };
    const Damage damages[] = {
        {"colour mode 5", 34, 5},
        {"palette word 5302h, the last of the sixteen", 128, 0x5302},
        // Message-bar rows of neither table, which look like indexes, and one converted.
        {"message-bar row 1", 12, 1},
        {"message-bar row 2", 12, 2},
        {"message-bar row 3", 12, 3},
        {"message-bar row 23, the bottom", 12, 23},
    };
    std::string to_load, to_save;
    for (int i = 0; i < 8; ++i) to_load += "key DOWN\n";
    to_load += "key RETURN\n" + name_typed("DAMAGED");
    to_save = "key RETURN\n" + name_typed("OUT");  // from item 9
    struct Way {
        const char* name;
        std::vector<std::string> args;
        std::string script;
    };
    const Way ways[] = {
        {"at start-up", {"DAMAGED"}, "snap menu\nkey UP\nkey UP\n" + to_save},
        {"by the load item", {}, to_load + "snap menu\nkey DOWN\n" + to_save},
    };
    for (const Damage& d : damages) {
        for (const Way& w : ways) {
            SCOPED_TRACE(std::string(d.name) + " " + w.name);
            std::string file = defaults;
            file[d.offset] = char(d.word & 0xFF);
            file[d.offset + 1] = char(d.word >> 8);
            write("DAMAGED.CFG", file);
            std::filesystem::remove(host("OUT.CFG"));
            fresh_machine();
            out.clear();

            EXPECT_EQ(run(w.args, w.script + "key ESC\ntype Y\n"), 0);
            EXPECT_EQ(out, "");
            EXPECT_FALSE(exists("DAMAGED.DUM"));
            EXPECT_TRUE(has(snap_text("menu"), "１１．終了"));
            EXPECT_TRUE(read("OUT.CFG") == file) << "the saved file differs from the one read";
            // Colour modes 0-2 only, and each palette word within its mode's range.
            int mode = -1, last_word = -1, last_mode = -1;  // entry 15's last programming
            for (const TraceEvent& e : m->trace.events()) {
                if (e.kind != TraceEvent::Kind::Interrupt || e.block.size() < 5) continue;
                if (e.vector == 0xA3) {
                    mode = e.block[4];
                    ASSERT_LE(mode, 2);
                }
                if (e.vector != 0xA4) continue;
                const int word = e.block[1] | (e.block[2] << 8);
                ASSERT_LE(word, mode == 0 ? 7 : 0xFFF);
                if (e.block[0] == 15) {
                    last_word = word;
                    last_mode = mode;
                }
            }
            EXPECT_EQ(last_mode, 2);
            EXPECT_EQ(last_word, (uint8_t(file[128]) | uint8_t(file[129]) << 8) & 0xFFF);
        }
    }
}

// A settings file under a long host name answers to its 8.3 form: "customizer mysettings"
// loads mysettings.CFG and the save writes that file again, under its own name, beside
// no second file.
TEST_F(MainMenu, ALongSettingsNameIsLoadedAndSavedAsItsOneFile) {
    ASSERT_EQ(run({}, "key UP\nkey UP\nkey RETURN\n" + name_typed("DEFAULT") + "key ESC\ntype Y\n"), 0);
    std::string file = read("DEFAULT.CFG");
    ASSERT_EQ(file.size(), 24444u);
    std::filesystem::remove(host("DEFAULT.CFG"));
    file[128] = 0x21;  // a palette word only the loaded file holds
    write("mysettings.CFG", file);
    const size_t entries = drive.entries();
    fresh_machine();

    const std::string save = "key UP\nkey UP\nkey RETURN\nkey RETURN\nsnap ask\ntype Y\n";
    EXPECT_EQ(run({"mysettings", "/W40"}, save + "key ESC\ntype Y\n"), 0);
    EXPECT_TRUE(has(snap_text("ask"), "上書きしますか？(Yes/No)"));
    file[22] = 40;
    EXPECT_TRUE(read("mysettings.CFG") == file) << "the saved file is not the loaded one, changed";
    EXPECT_EQ(drive.entries(), entries);
}

// A setting screen left with ESC may still have changed a setting (a picker's choice is
// kept in the pattern set): the quit question is asked as always, and a load then asks
// message 1 first.
TEST_F(MainMenu, AChangeKeptByACancelledScreenCountsAsUnsaved) {
    struct Case {
        const char* name;
        const char* in_screen;  // on the data-change screen, which ESC then leaves
        bool asks;
    };
    const Case cases[] = {
        {"a line pattern chosen", "key p\nkey RIGHT\nkey RETURN\n", true},
        {"a tile chosen", "key t\nkey RIGHT\nkey RETURN\n", true},
        {"a picker cancelled", "key p\nkey RIGHT\nkey ESC\n", false},
    };
    const std::string to_item_4 = "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_machine();
        out.clear();
        const std::string script = to_item_4 + "key RETURN\n" + c.in_screen + "key ESC\n" +
                                   "key ESC\nsnap quit\ntype N\n" + to_item_4 + "key RETURN\n" +
                                   name_typed("NOFILE") + "snap load\n" +
                                   (c.asks ? "type N\n" : "key RETURN\n") + "key ESC\ntype Y\n";
        EXPECT_EQ(run({}, script), 0);
        EXPECT_TRUE(has(snap_text("quit"), kQuitQuestion));
        const std::string load = snap_text("load");
        EXPECT_EQ(has(load, "編集内容は無効になります(Yes/No)"), c.asks) << load;
        EXPECT_EQ(has(load, "ファイルがありません"), !c.asks) << load;
    }
}

// In sixteen colours the tile picker shows a tile shorter than four bytes as four and
// stores nothing for it; the tile picked is raised to four in the pattern set, zeros past
// its old length, and that alone marks the settings modified: here the picked tile is the
// current one and the screen is left with ESC, so nothing else changes.
TEST_F(MainMenu, AShortTilePickedInSixteenColoursIsTheOnlyChange) {
    const std::string save_defaults = "key UP\nkey UP\nkey RETURN\n" + name_typed("DEFAULT");
    ASSERT_EQ(run({}, save_defaults + "key ESC\ntype Y\n"), 0);
    std::string file = read("DEFAULT.CFG");
    ASSERT_EQ(file.size(), 24444u);
    const size_t patterns = size_t(cfg_file_offset(6));
    const size_t slot = 7, tile_bytes = kTileBytes;
    const size_t length_at = patterns + offsetof(PatternSet, tile_lengths) + 2 * slot;
    const size_t tile_at = patterns + offsetof(PatternSet, tiles) + tile_bytes * slot;
    file[34] = 2;  // sixteen colours
    file[length_at] = 2;
    file[length_at + 1] = 0;
    file.replace(tile_at, tile_bytes, std::string(tile_bytes, '\xA5'));
    file[patterns + offsetof(PatternSet, current_tile)] = char(slot);
    write("SHORT.CFG", file);

    std::string raised = file;
    raised[length_at] = 4;
    raised[tile_at + 2] = raised[tile_at + 3] = 0;
    struct Case {
        const char* name;
        const char* in_picker;
        bool changed;
    };
    const Case cases[] = {
        {"the short tile picked", "key RETURN\n", true},
        {"the picker left", "key ESC\n", false},
    };
    const std::string to_item_4 = "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(host("OUT.CFG"));
        fresh_machine();
        out.clear();
        // The data-change screen's tile picker, the screen left with ESC, a save from item
        // 10, then a load of a missing file, which asks message 1 first when modified.
        const std::string script = to_item_4 + "key RETURN\nkey t\n" + c.in_picker + "key ESC\n" +
                                   to_item_4 + "key DOWN\nkey RETURN\n" + name_typed("OUT") +
                                   "key UP\nkey RETURN\n" + name_typed("NOFILE") + "snap load\n" +
                                   (c.changed ? "type N\n" : "key RETURN\n") + "key ESC\ntype Y\n";
        EXPECT_EQ(run({"SHORT"}, script), 0);
        EXPECT_EQ(out, "");
        EXPECT_TRUE(read("OUT.CFG") == (c.changed ? raised : file))
            << "the saved file is not the one expected";
        const std::string load = snap_text("load");
        EXPECT_EQ(has(load, "編集内容は無効になります(Yes/No)"), c.changed) << load;
        EXPECT_EQ(has(load, "ファイルがありません"), !c.changed) << load;
    }
}

// The load and save commands run on their own, on a machine set up as start-up leaves it.
struct Commands : CustomizerMachine {
    pc98::MachineScope scope{*m};
    std::unique_ptr<pc98::ScriptInput> input;
    std::vector<std::string> screens;  // the text screen at each snap step
    std::vector<std::vector<uint8_t>> cells;  // and its codes and attributes

    Commands() {
        pc98::video::install_graphics(*m, nullptr, pc98::video::GraphicsOptions{});
        pc98::video::install_mouse(*m, true);
        tv_init();
        tv_set_mode(80, 25);
        EXPECT_EQ(gr_init(), 0);
        EXPECT_EQ(gr_set_screen(3, 0, 0, 1), 0);
        EXPECT_EQ(ms_init(), 0);
        kb_install_keys(1, nullptr);
        cfg_set_defaults();
        txt_copy(cfg_settings.path, "A:\\KAVRO.CFG");
        cfg_settings.modified = 0;
    }
    ~Commands() override {
        m->set_input_source(nullptr);
        kb_restore_keys();
        ms_term();
    }

    // Runs one command with the script as the user's input; false when the script ran out.
    bool run_command(void (*command)(), const std::string& script) {
        pc98::ScriptParse parse = pc98::parse_script(script);
        EXPECT_TRUE(parse.ok()) << parse.error;
        input = std::make_unique<pc98::ScriptInput>(
            *m, parse.steps,
            [this](const std::string&) {
                screens.push_back(pc98::text_screen_utf8(*m));
                cells.push_back(text_cells());
            },
            nullptr);
        m->set_input_source(input.get());
        bool ended = true;
        try {
            command();
        } catch (const pc98::ProgramExit&) {
            ended = false;
        }
        m->set_input_source(nullptr);
        return ended && input->steps_left() == 0;
    }
    // Row by row, each cell's two code bytes and its attribute.
    std::vector<uint8_t> text_cells() const {
        std::vector<uint8_t> out;
        for (int at = 0; at < 25 * 160; at += 2) {
            out.push_back(m->mem.peek(pc98::FarPtr(pc98::layout::kTextCodeSeg, uint16_t(at))));
            out.push_back(m->mem.peek(pc98::FarPtr(pc98::layout::kTextCodeSeg, uint16_t(at + 1))));
            out.push_back(m->mem.peek(pc98::FarPtr(pc98::layout::kTextAttrSeg, uint16_t(at))));
        }
        return out;
    }
    static std::vector<uint8_t> row_of(const std::vector<uint8_t>& cells, int row) {
        const auto first = cells.begin() + row * 80 * 3;
        return {first, first + 80 * 3};
    }
    void save_file(const char* name, int16_t columns) {
        int16_t old = cfg_settings.screen.text_columns;
        std::string path = cfg_settings.path;
        cfg_settings.screen.text_columns = columns;
        txt_copy(cfg_settings.path, name);
        ASSERT_EQ(cfg_save(), kCfgOk);
        cfg_settings.screen.text_columns = old;
        txt_copy(cfg_settings.path, path.c_str());
    }
};

TEST_F(Commands, LoadAsksFirstWhenModifiedAndClearsTheFlagOnlyWhenItLoaded) {
    save_file("A:\\OTHER.CFG", 40);
    write("SHORT.CFG", std::string(30, '\x01'));
    std::filesystem::create_directory(host("DIR.CFG"));
    struct LoadCase {
        const char* name;
        int16_t modified;
        const char* answers;   // steps after the name
        const char* message;   // on the screen at the snap
        int16_t columns, modified_after;
    };
    const LoadCase cases[] = {
        {"OTHER", 1, "snap s\ntype N\n", "編集内容は無効になります(Yes/No)", 80, 1},
        {"OTHER", 1, "type Y\n", nullptr, 40, 0},
        {"OTHER", 0, "", nullptr, 40, 0},
        {"NOFILE", 1, "type Y\nsnap s\nkey RETURN\n", "ファイルがありません", 80, 1},
        {"SHORT", 0, "snap s\nkey RETURN\n", "ファイルリードエラー", 80, 0},
        {"DIR", 0, "snap s\nkey RETURN\n", "ファイルがありません", 80, 0},  // DIR.CFG, a directory
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + c.answers);
        cfg_set_defaults();
        txt_copy(cfg_settings.path, "A:\\KAVRO.CFG");
        cfg_settings.modified = c.modified;
        screens.clear();
        EXPECT_TRUE(run_command(cus_menu_load_settings, name_typed(c.name) + c.answers));
        if (c.message) {
            ASSERT_EQ(screens.size(), 1u);
            EXPECT_TRUE(has(screens[0], c.message));
        }
        EXPECT_EQ(cfg_settings.screen.text_columns, c.columns);
        EXPECT_EQ(cfg_settings.modified, c.modified_after);
    }
}

TEST_F(Commands, SaveWritesRowsAndKeepsTheIndexAndTheFlag) {
    cfg_settings.modified = 1;
    cfg_settings.startup.message_bar_line = 2;  // bottom: row 23 at 25 lines
    // Typed with trailing blanks, which are not part of the name.
    ASSERT_TRUE(run_command(cus_menu_save_settings,
                            "key ctrl+K\nkey ctrl+U\ntype NEW\nkey SPACE\nkey SPACE\nkey RETURN\n"));
    EXPECT_STREQ(cfg_settings.path, "NEW.CFG");
    std::string file = read("NEW.CFG");
    ASSERT_EQ(file.size(), 24444u);
    EXPECT_EQ(uint8_t(file[12]), 23);
    EXPECT_EQ(uint8_t(file[13]), 0);
    EXPECT_EQ(cfg_settings.startup.message_bar_line, 2);
    EXPECT_EQ(cfg_settings.modified, 1);

    // Over an existing file only after "Y".
    cfg_settings.screen.text_columns = 40;
    ASSERT_TRUE(run_command(cus_menu_save_settings, name_typed("NEW") + "snap s\ntype N\n"));
    EXPECT_TRUE(has(screens.back(), "上書きしますか？(Yes/No)"));
    EXPECT_EQ(read("NEW.CFG"), file);
    ASSERT_TRUE(run_command(cus_menu_save_settings, name_typed("NEW") + "type Y\n"));
    EXPECT_EQ(uint8_t(read("NEW.CFG")[22]), 40);

    // A file that cannot be created.
    ASSERT_TRUE(run_command(cus_menu_save_settings, name_typed("NODIR\\X") + "snap s\nkey RETURN\n"));
    EXPECT_TRUE(has(screens.back(), "ファイルがありません"));
}

// The settings prompt takes a name typed after HOME/CLR without the cleared cells' blanks:
// a file name is saved as typed, a directory opens the browser in it.
TEST_F(Commands, SaveTakesAClearedFieldsNameAsTyped) {
    std::filesystem::create_directory(host("SUB"));
    write("SUB/IN.CFG", std::string(24444, '\0'));
    ASSERT_TRUE(run_command(cus_menu_save_settings, "key HOME\ntype NEW\nkey RETURN\n"));
    EXPECT_STREQ(cfg_settings.path, "NEW.CFG");
    EXPECT_EQ(read("NEW.CFG").size(), 24444u);
    screens.clear();
    ASSERT_TRUE(run_command(cus_menu_save_settings,
                            "key HOME\ntype SUB\\\nkey RETURN\nsnap s\nkey ESC\nkey ESC\n"));
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_TRUE(has(screens[0], "IN"));
    EXPECT_STREQ(cfg_settings.path, "NEW.CFG");
}

TEST_F(Commands, ABlankNameOpensTheBrowserAndItsCancelKeepsThePath) {
    write("ONE.CFG", std::string(24444, '\0'));
    ASSERT_TRUE(run_command(cus_menu_load_settings, name_typed("   ") + "snap s\nkey ESC\nkey ESC\n"));  // the list, then the browser's path line
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_TRUE(has(screens[0], "ONE"));
    EXPECT_STREQ(cfg_settings.path, "A:\\KAVRO.CFG");
    // ESC in the name field gives the name back as it was.
    ASSERT_TRUE(run_command(cus_menu_save_settings, "type XYZ\nkey ESC\n"));
    EXPECT_STREQ(cfg_settings.path, "A:\\KAVRO.CFG");
    EXPECT_FALSE(exists("KAVRO.CFG"));
}

TEST_F(Commands, ANameAsLongAsTheFieldTakesStaysInsideThePath) {
    struct LongName {
        size_t typed, kept;  // characters typed, characters in path after the prompt
    };
    // The field takes 256; an extension is forced only where the whole name stays in 256.
    const LongName cases[] = {{300, 256}, {253, 253}, {252, 256}};
    auto* startup = reinterpret_cast<uint8_t*>(&cfg_settings.startup);
    for (const LongName& c : cases) {
        SCOPED_TRACE(c.typed);
        // The block after the path, every byte known.
        for (size_t i = 0; i < sizeof cfg_settings.startup; ++i) startup[i] = uint8_t(0x40 + i);
        std::vector<uint8_t> before(startup, startup + sizeof cfg_settings.startup);
        txt_copy(cfg_settings.path, "A:\\KAVRO.CFG");
        // No such file can be created (its directory is missing): the save ends with its
        // message.
        ASSERT_TRUE(run_command(cus_menu_save_settings,
                                name_typed("Q\\" + std::string(c.typed - 2, 'N')) + "key RETURN\n"));
        EXPECT_EQ(std::strlen(cfg_settings.path), c.kept);
        EXPECT_EQ(std::vector<uint8_t>(startup, startup + sizeof cfg_settings.startup), before);
    }
}

TEST_F(Commands, AColourModeChosenStaysWhenThePaletteEditorIsLeft) {
    cfg_settings.screen.colour_mode = 2;
    ASSERT_EQ(gr_set_colours(7, 0, 0, 2), 0);
    // The palette editor that follows is left with ESC.
    ASSERT_TRUE(run_command(cus_menu_palette, "key UP\nkey RETURN\nkey ESC\n"));
    EXPECT_EQ(cfg_settings.screen.colour_mode, 1);
    EXPECT_EQ(gr_colour_mode(), 1);
    EXPECT_EQ(cfg_settings.modified, 0);

    ASSERT_TRUE(run_command(cus_menu_palette, "key DOWN\nkey ESC\n"));
    EXPECT_EQ(cfg_settings.screen.colour_mode, 1);
}

// A message-bar row the load could not convert is saved as read until the user chooses a
// row in its list on the start-up screen and keeps the screen.
TEST_F(Commands, AnUnconvertedMessageBarRowIsSavedAsReadUntilChosen) {
    struct Case {
        const char* what;
        std::string on_screen;
        int saved;
    };
    const std::string accept = "hold shift\nkey RETURN\n";
    const Case cases[] = {
        {"another item changed", "key 1\ntype 4\nkey RETURN\n" + accept, 2},
        {"the row chosen, the screen left with ESC", "key m\nkey M\nkey ESC\n", 2},
        {"the row chosen and kept", "key m\nkey M\n" + accept, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file(24444, '\0');
        file[12] = 2;  // row 2: in neither table
        file[22] = 80;
        file[24] = 25;
        write("ROW.CFG", file);
        cfg_settings.modified = 0;
        ASSERT_TRUE(run_command(cus_menu_load_settings, name_typed("ROW")));
        ASSERT_TRUE(run_command(cus_menu_startup_env, c.on_screen));
        std::filesystem::remove(host("OUT.CFG"));
        // SHIFT let go after an accepting script, also in the event reader's and the
        // dialog's memory.
        m->keyboard().release(0xFF);
        ev_last_shifts[0] = 0;
        dialog_state.event.shift = 0;
        ASSERT_TRUE(run_command(cus_menu_save_settings, name_typed("OUT")));
        const std::string saved = read("OUT.CFG");
        ASSERT_EQ(saved.size(), 24444u);
        EXPECT_EQ(uint8_t(saved[12]) | uint8_t(saved[13]) << 8, c.saved);
    }
}

// The editor's screen is the menu with rows 10-14 blank for the editor's band: nothing of
// the colour-mode list stays, its shadow ring on rows 9 and 15 included.
TEST_F(Commands, ThePaletteEditorsScreenKeepsNothingOfTheColourModeList) {
    cus_draw_menu();
    const std::vector<uint8_t> menu = text_cells();
    ASSERT_TRUE(run_command(cus_menu_palette, "snap list\nkey RETURN\nsnap editor\nkey ESC\n"));
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_NE(row_of(cells[0], 9), row_of(menu, 9));  // the list's shadow, as it was shown
    std::vector<std::string> rows;
    for (size_t start = 0, nl; (nl = screens[1].find('\n', start)) != std::string::npos; start = nl + 1)
        rows.push_back(screens[1].substr(start, nl - start));
    ASSERT_EQ(rows.size(), 25u);
    for (int row = 0; row < 25; ++row) {
        SCOPED_TRACE(row);
        if (row >= 10 && row <= 14) {
            EXPECT_EQ(rows[size_t(row)], std::string(80, ' '));
            for (size_t i = 0; i < 80; ++i) EXPECT_EQ(row_of(cells[1], row)[3 * i + 2], kCusAttrItem);
        } else {
            EXPECT_EQ(row_of(cells[1], row), row_of(menu, row));
        }
    }
}

TEST_F(Commands, AnAcceptedPaletteEditorMarksTheSettingsModified) {
    cfg_settings.screen.colour_mode = 0;
    ASSERT_EQ(gr_set_colours(7, 0, 0, 0), 0);
    ASSERT_TRUE(run_command(cus_menu_palette, "key RETURN\nhold shift\nkey RETURN\n"));
    EXPECT_EQ(cfg_settings.modified, 1);
}

}  // namespace
