#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "listedit_machine.h"
#include "pc98/devices/bus_mouse.h"
#include "pc98/video/display.h"
#include "pc98/video/grpkg.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"

namespace {

using listedit_test::ListEditMachine;

std::string script(const std::string& steps) { return steps + ListEditMachine::kQuit; }
bool has(const std::string& row, const std::string& text) {
    return row.find(text) != std::string::npos;
}

struct ListEdit : ListEditMachine {};

TEST_F(ListEdit, StartsWithAnEmptyEntryAndTwentyTwoSlots) {
    EXPECT_EQ(run({}, script("snap start\n")), 0);
    auto rows = snap("start");
    EXPECT_TRUE(has(rows[0], "<KAVRO.EXE用一覧ファイルエディタ ver1.0>"));
    EXPECT_TRUE(has(rows[4], " 一覧データ設定 "));
    EXPECT_TRUE(has(rows[6], "<タイトル>"));
    EXPECT_EQ(rows[7].substr(2, 78), "[" + std::string(76, ' ') + "]");
    EXPECT_TRUE(has(rows[9], "<実行ファイル名>"));
    EXPECT_TRUE(has(rows[12], "<最大データ数>"));
    EXPECT_EQ(rows[13].substr(2, 4), "[22]");
    EXPECT_TRUE(has(rows[17], " 一覧ファイル名 "));
    EXPECT_TRUE(has(rows[20], " 選択番号 "));
    EXPECT_EQ(rows[21].substr(2, 6), "No.001");
    EXPECT_EQ(segment().table.count, 22);
    EXPECT_STREQ(segment().file_name, "");
}

// The screen drawn in a machine with the layers the program starts; the graphics planes
// are read before any shut-down clears them.
TEST(ListEditScreen, PanelsAreFilledWithTheBlueHatchOnEitherBoard) {
    for (bool board16 : {true, false}) {
        SCOPED_TRACE(board16 ? "16 colours" : "8 colours");
        pc98::Machine m{pc98::MachineConfig{}};
        pc98::MachineScope scope(m);
        pc98::video::GraphicsOptions options;
        options.board16 = board16;
        pc98::video::install_graphics(m, nullptr, options);
        pc98::video::install_mouse(m, true);
        tv_init();
        ASSERT_EQ(gr_init(), 0);
        gr_set_screen(3, 0, 0, 1);
        gr_set_colours(7, 0, 0, board16 ? 2 : 0);
        ASSERT_EQ(ms_init(), 0);
        lst_draw_screen();
        auto* gm = m.find<pc98::video::GraphicsMemory>();
        ASSERT_NE(gm, nullptr);
        // Rows of the two panels and of the gaps around them.
        for (int y : {20, 24, 25, 26, 27, 140, 255, 258, 264, 300, 359, 364}) {
            bool inside = (y >= 24 && y <= 256) || (y >= 264 && y <= 360);
            uint8_t blue = gm->plane(0, 0)[y * 80 + 40];
            uint8_t next = gm->plane(0, 0)[(y + 1) * 80 + 40];
            if (inside) {
                EXPECT_TRUE(blue == 0x11 || blue == 0x22 || blue == 0x44 || blue == 0x88) << y;
                EXPECT_EQ(next, uint8_t(blue == 0x88 ? 0x11 : blue << 1)) << y;
            } else {
                EXPECT_EQ(blue, 0) << y;
            }
            for (int p = 1; p < (board16 ? 4 : 3); ++p)
                EXPECT_EQ(gm->plane(0, p)[y * 80 + 40], 0) << y << " plane " << p;
        }
        ms_term();
        gr_term();
        tv_term();
    }
}

TEST_F(ListEdit, AnEmptyAnswerBrowsesTheKindsListsHere) {
    write("ONE.KOP", "");
    write("TWO.KLG", "");
    EXPECT_EQ(run({}, script("key ESC\ntype R\nkey RETURN\nsnap browser\nkey ESC\nsnap path\nkey ESC\n")), 0);
    const std::string all = snap_text("browser");
    // The browser's path field holds the pattern of the kind's lists here.
    EXPECT_EQ(snap("path")[1].substr(1, 9), "A:\\*.KOP ");
    EXPECT_TRUE(has(all, "ONE.KOP")) << all;
    EXPECT_FALSE(has(all, "TWO.KLG")) << all;
}

TEST_F(ListEdit, ArrowsMoveBetweenTheFieldsAndWrap) {
    struct Case {
        const char* what;
        const char* keys;  // then RETURN edits the field reached
        int row;
    } cases[] = {
        {"up from the title reaches the count", "key UP\n", 13},
        {"down from the count reaches the title", "key UP\nkey DOWN\n", 7},
        {"down twice reaches the count", "key DOWN\nkey DOWN\n", 13},
        {"down once reaches the program", "key DOWN\n", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_machine();
        // In the count field BS leaves 2 and the 3 (making 23) is refused: "[ 2]"; in a
        // text field the typed 3 is the text.
        EXPECT_EQ(run({}, script(std::string(c.keys) + "key RETURN\nkey BS\ntype 3\nkey RETURN\n"
                                                     "snap after\n")),
                  0);
        auto rows = snap("after");
        for (int row : {7, 10}) {
            EXPECT_EQ(rows[row].substr(3, 1), row == c.row ? "3" : " ") << row;
        }
        EXPECT_EQ(rows[13].substr(2, 4), c.row == 13 ? "[ 2]" : "[22]");
    }
}

TEST_F(ListEdit, CountAcceptsOnlyZeroToTwentyTwo) {
    // 2 shown, then 5 would make 25: refused, 2 stays.
    EXPECT_EQ(run({}, script("key UP\nkey RETURN\nkey BS\ntype 5\nkey RETURN\n")), 0);
    EXPECT_EQ(segment().table.count, 2);
}

TEST_F(ListEdit, EscInsideAFieldKeepsItsTextAndOpensNoMenu) {
    EXPECT_EQ(run({}, script("key RETURN\ntype ABC\nkey RETURN\nkey RETURN\ntype X\nkey ESC\n"
                             "snap kept\n")),
              0);
    auto rows = snap("kept");
    EXPECT_EQ(rows[7].substr(3, 4), "ABC ");
    EXPECT_FALSE(has(rows[5], "一覧データ編集"));
}

TEST_F(ListEdit, ClicksSelectAndEditAndTheRightButtonOpensTheMenu) {
    // The count's digits are columns 3-4 of row 13: pixel (28, 13 * 16 + 8).
    EXPECT_EQ(run({}, script("move 28 216\nclick left\nkey BS\nkey BS\ntype 7\nkey RETURN\n"
                             "move 300 380\nclick right\nsnap menu\nkey ESC\n")),
              0);
    EXPECT_EQ(segment().table.count, 7);
    EXPECT_TRUE(has(snap_text("menu"), "一覧データ編集"));
}

TEST_F(ListEdit, ANameWithoutListTakesTheFirstKnownKindTheListingShows) {
    write("LIST.KOP", "O\r\nOP\r\n");
    write("LIST.TXT", "X\r\nXP\r\n");
    EXPECT_EQ(run({"LIST"}, script("snap named\n")), 0);
    EXPECT_STREQ(segment().file_name, "LIST.KOP");
    EXPECT_EQ(segment().table.count, 1);
    EXPECT_STREQ(segment().table.titles[0], "O");
    EXPECT_TRUE(has(snap("named")[18], "LIST.KOP"));
}

TEST_F(ListEdit, ANameOfNoKnownKindIsReadAsAnyList) {
    write("LIST.TXT", "X\r\nXP\r\n");
    EXPECT_EQ(run({"LIST"}, script("")), 0);
    EXPECT_STREQ(segment().file_name, "LIST.TXT");
    EXPECT_STREQ(segment().table.programs[0], "XP");
}

TEST_F(ListEdit, ANameWithNothingBehindItShowsTheMissingFileMessage) {
    EXPECT_EQ(run({"LIST"}, script("snap message\nkey RETURN\n")), 0);
    EXPECT_TRUE(has(snap_text("message"), "ファイルがありません"));
    EXPECT_EQ(segment().table.count, 22);
}

TEST_F(ListEdit, ADirectoryArgumentOpensTheLoadPromptWithIt) {
    EXPECT_EQ(run({"A:\\"}, script("snap prompt\nkey ESC\n")), 0);
    auto rows = snap("prompt");
    EXPECT_TRUE(has(rows[10], "<一覧ファイル名>"));
    EXPECT_EQ(rows[11].substr(1, 4), "A:\\ ");
}

TEST_F(ListEdit, StartUpFailuresEndWithStatusOneAndTheirMessage) {
    struct Case {
        bool ginit_fails;
        bool mouse;
        const char* message;
    } cases[] = {
        {true, true, "グラフィックを初期化できません."},
        {false, false, "マウスを初期化できません."},
    };
    for (const Case& c : cases) {
        fresh_machine();
        out.clear();
        video.ginit_fails = c.ginit_fails;
        video.mouse = c.mouse;
        EXPECT_EQ(run({}, ""), 1);
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
}

struct Picker : ListEditMachine {
    void SetUp() override { write("LIST.KLG", "A\r\nP1\r\nB\r\nP2\r\nC\r\nP3\r\n"); }
};

TEST_F(Picker, HotKeysChooseLinesInEitherCase) {
    struct Case {
        const char* keys;
        int slot;  // -1: cancelled
    } cases[] = {
        {"type 1\n", 1},
        {"type 2\n", 2},
        {"key DOWN\nkey RETURN\n", 1},
        {"key UP\nkey RETURN\n", 2},
        {"key DOWN\nkey DOWN\nkey DOWN\nkey RETURN\n", 0},
        {"type K\nkey ESC\n", -1},
        {"key F1\n", -1},
        // The pointer rests on the third title, then the left button takes it.
        {"move 100 56\nwait 2\nclick left\n", 2},
        {"move 100 56\nwait 2\nclick right\n", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        fresh_machine();
        SetUp();
        EXPECT_EQ(run({"LIST.KLG"}, script(std::string("key ESC\ntype G\n") + c.keys +
                                           "snap main\n")),
                  0);
        auto rows = snap("main");
        const char* titles[] = {"A", "B", "C"};
        const char* programs[] = {"P1", "P2", "P3"};
        int shown = c.slot < 0 ? 0 : c.slot;
        EXPECT_EQ(rows[21].substr(2, 6), "No.00" + std::to_string(shown + 1));
        EXPECT_EQ(rows[7].substr(3, 2), c.slot < 0 ? "  " : std::string(titles[shown]) + " ");
        EXPECT_EQ(rows[10].substr(3, 3), c.slot < 0 ? "   " : std::string(programs[shown]) + " ");
    }
}

TEST_F(Picker, ShowsTheTitlesWithHotKeysAndTheFileName) {
    EXPECT_EQ(run({"LIST.KLG"}, script("key ESC\ntype G\nsnap picker\nkey ESC\n")), 0);
    auto rows = snap("picker");
    EXPECT_TRUE(has(rows[0], "言語変換一覧読み込み"));
    EXPECT_EQ(rows[1].substr(1, 3), "0 A");
    EXPECT_EQ(rows[3].substr(1, 3), "2 C");
    EXPECT_EQ(rows[4].substr(1, 3), "   ");
    EXPECT_EQ(rows[23].substr(1, 13), "FILE:LIST.KLG");
}

TEST_F(Picker, LastHotKeyOfAFullListInLowerCase) {
    std::string bytes;
    for (int i = 0; i < 22; ++i) bytes += "T" + std::to_string(i) + "\r\nP\r\n";
    write("LIST.KLG", bytes);
    EXPECT_EQ(run({"LIST.KLG"}, script("key ESC\ntype G\ntype l\nsnap main\n")), 0);
    auto rows = snap("main");
    EXPECT_EQ(rows[21].substr(2, 6), "No.022");
    EXPECT_EQ(rows[7].substr(3, 4), "T21 ");
}

TEST_F(Picker, DataSetStoresTheCurrentEntryIntoTheChosenSlot) {
    EXPECT_EQ(run({"LIST.KLG"}, script("key RETURN\ntype NEW\nkey RETURN\nkey DOWN\nkey RETURN\n"
                                       "type RUN.EXE\nkey RETURN\nkey ESC\ntype P\ntype 1\n"
                                       "key ESC\ntype S\nkey RETURN\ntype Y\n")),
              0);
    EXPECT_EQ(read("LIST.KLG"), "A\r\nP1\r\nNEW\r\nRUN.EXE\r\nC\r\nP3\r\n");
}

TEST_F(Picker, AnEmptyListAsksForAFileAtOnceAndCancelEndsTheCommand) {
    write("EMPTY.KLG", "");
    EXPECT_EQ(run({"EMPTY.KLG"}, script("key ESC\ntype G\nsnap ask\nkey ESC\nsnap main\n")), 0);
    EXPECT_EQ(snap("ask")[23].substr(1, 5), "FILE:");
    EXPECT_EQ(segment().table.count, 0);
    EXPECT_EQ(snap("main")[21].substr(2, 6), "No.001");
}

TEST_F(Picker, InsLoadsAnotherFileIntoTheEditedList) {
    write("OTHER.KLG", "Z\r\nPZ\r\n");
    std::string bs8;
    for (int i = 0; i < 8; ++i) bs8 += "key BS\n";
    const std::string keys =
        "key ESC\ntype G\nkey INS\n" + bs8 + "type OTHER.KLG\nkey RETURN\nsnap reloaded\nkey ESC\n"
        "snap main\n";
    EXPECT_EQ(run({"LIST.KLG"}, script(keys)), 0);
    EXPECT_EQ(snap("reloaded")[1].substr(1, 3), "0 Z");
    EXPECT_EQ(segment().table.count, 1);
    EXPECT_TRUE(has(snap("main")[18], "OTHER.KLG"));
}

// The title, the program name, the Save prompt's name and the INS prompt's name are used
// and stored without trailing blanks, also after HOME/CLR cleared their field.
TEST_F(Picker, FieldsAndPromptsTakeTheirTextWithoutTrailingBlanks) {
    write("OTHER.KLG", "Z\r\nPZ\r\n");
    const std::string keys =
        "key RETURN\nkey HOME\ntype T2  \nkey RETURN\n"
        "key DOWN\nkey RETURN\nkey HOME\ntype P2\nkey RETURN\n"
        "key ESC\ntype P\ntype 1\n"
        "key ESC\ntype S\nkey HOME\ntype NEW.KLG\nkey RETURN\n"
        "key ESC\ntype G\nkey INS\nkey HOME\ntype OTHER.KLG\nkey RETURN\nkey ESC\n";
    EXPECT_EQ(run({"LIST.KLG"}, script(keys)), 0);
    EXPECT_EQ(read("NEW.KLG"), "A\r\nP1\r\nT2\r\nP2\r\nC\r\nP3\r\n");
    EXPECT_STREQ(segment().file_name, "OTHER.KLG");  // the INS prompt's file, read
    EXPECT_EQ(segment().table.count, 1);
}

// "/" separates directories in a name on the command line as "\" does.
TEST_F(ListEdit, SlashesInTheArgumentSeparateDirectories) {
    write("NORM.KLG", "N\r\nNP\r\n");
    std::filesystem::create_directory(host("DIR"));
    write("DIR/NORM.KOP", "D\r\nDP\r\n");
    struct Case {
        const char* argument;
        const char* file_name;
        const char* title;
    } cases[] = {
        {"./NORM", "./NORM.KLG", "N"},
        {"../DIR/NORM", "../DIR/NORM.KOP", "D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        fresh_machine();
        EXPECT_EQ(run({c.argument}, script("")), 0);
        EXPECT_STREQ(segment().file_name, c.file_name);
        EXPECT_STREQ(segment().table.titles[0], c.title);
    }
}

// Each change to the list or the current entry is asked about by the next Load; a Load or
// a Save leaves nothing unsaved.
TEST_F(ListEdit, LoadAsksBeforeDroppingUnsavedChanges) {
    const std::string title_edit = "key RETURN\ntype X\nkey RETURN\n";
    struct Case {
        const char* what;
        std::string keys;
        bool asks;
    } cases[] = {
        {"a title edit", title_edit, true},
        {"a program edit", "key DOWN\nkey RETURN\ntype X\nkey RETURN\n", true},
        {"a count edit", "key UP\nkey RETURN\nkey BS\ntype 5\nkey RETURN\n", true},
        {"Data Set", "key ESC\ntype P\ntype 0\n", true},
        {"fields left as they were", "key RETURN\nkey RETURN\nkey UP\nkey RETURN\nkey RETURN\n",
         false},
        {"an edit saved", title_edit + "key ESC\ntype S\nkey RETURN\ntype Y\n", false},
        {"an edit dropped by a load", title_edit + "key ESC\ntype L\nkey RETURN\ntype Y\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_machine();
        write("LIST.KLG", "A\r\nP1\r\n");
        // "N" cancels a load that asks; after a load that did not ask it is a key that does
        // nothing.
        EXPECT_EQ(run({"LIST.KLG"}, script(c.keys + "key ESC\ntype L\nkey RETURN\nsnap load\n"
                                                    "type N\n")),
                  0);
        const std::string all = snap_text("load");
        EXPECT_EQ(has(all, "編集内容は無効になります(Yes/No)"), c.asks);
        EXPECT_EQ(lst_modified, c.asks ? 1 : 0);
    }
}

TEST_F(ListEdit, QuitAsksTheShellsQuestionAndNoKeepsTheEdits) {
    EXPECT_EQ(run({}, script("key RETURN\ntype X\nkey RETURN\nkey ESC\ntype Q\nsnap quit\n"
                             "type N\nsnap kept\n")),
              0);
    const std::string all = snap_text("quit");
    EXPECT_TRUE(has(all, "終了しますか")) << all;
    EXPECT_FALSE(has(all, "編集内容は無効になります"));
    EXPECT_EQ(snap("kept")[7].substr(3, 2), "X ");
    EXPECT_EQ(lst_modified, 1);
}

// The kind of the list read or saved last names the picker and its default extension.
TEST_F(ListEdit, NamesAreReadAsNamedAndThePickerFollowsTheKind) {
    const char* picker = "key ESC\ntype G\nsnap picker\nkey ESC\n";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string keys;
        const char* name;
        const char* title0;
        int16_t kind;
    } cases[] = {
        {"a name of another kind beside a list", {"SUB/A.TXT"}, "", "SUB/A.TXT", "T", 0},
        {"an option list by name", {"SUB/A.KOP"}, "", "SUB/A.KOP", "O", 1},
        // The browser lists ..\, A.KLG, A.KOP, A.TXT.
        {"a file of another kind picked in the browser", {"SUB/"},
         "key RETURN\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey RETURN\nkey RETURN\n",
         "A:\\SUB\\A.TXT", "T", 0},
        {"an option list picked in the browser", {"SUB/"},
         "key RETURN\nkey RIGHT\nkey RIGHT\nkey RETURN\nkey RETURN\n", "A:\\SUB\\A.KOP", "O", 1},
        {"Option File Load", {}, "key ESC\ntype R\ntype SUB/A\nkey RETURN\n", "SUB/A.KOP", "O", 1},
        {"Language File Save", {"SUB/A.KOP"}, "key ESC\ntype S\nkey RETURN\ntype Y\n",
         "SUB/A.KLG", "O", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_machine();
        std::filesystem::create_directories(host("SUB"));
        write("SUB/A.TXT", "T\r\nPT\r\n");
        write("SUB/A.KLG", "K\r\nPK\r\n");
        write("SUB/A.KOP", "O\r\nPO\r\n");
        EXPECT_EQ(run(c.args, script(c.keys + picker)), 0);
        EXPECT_STREQ(segment().file_name, c.name);
        EXPECT_STREQ(segment().table.titles[0], c.title0);
        EXPECT_EQ(lst_picker_kind, c.kind);
        EXPECT_TRUE(has(snap("picker")[0], c.kind == 1 ? "オプション一覧読み込み"
                                                       : "言語変換一覧読み込み"));
    }
}

// A missing name, typed at the prompt or into the browser's path, is read as named beside
// lists of other extensions of its stem: message 3, and the list, its kind and its name stay.
TEST_F(ListEdit, AMissingNameIsNoFileBesideOtherKindsOfItsStem) {
    const std::string browse = "key ESC\ntype L\nkey HOME\nkey RETURN\nkey ESC\nkey HOME\n";
    struct Case {
        const char* what;
        std::string keys;
    } cases[] = {
        {"typed, the extension forced", "key ESC\ntype L\nkey HOME\ntype NEW\nkey RETURN\n"},
        {"typed into the browser", browse + "type NEW.KLG\nkey RETURN\n"},
        {"typed into the browser without an extension", browse + "type NEW\nkey RETURN\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_machine();
        write("LIST.KLG", "A\r\nPA\r\n");
        write("NEW.KOP", "O\r\nPO\r\n");
        write("NEW.TXT", "T\r\nPT\r\n");
        EXPECT_EQ(run({"LIST.KLG"}, script(c.keys + "snap missing\nkey RETURN\n")), 0);
        EXPECT_TRUE(has(snap_text("missing"), "ファイルがありません"));
        EXPECT_STREQ(segment().file_name, "LIST.KLG");
        EXPECT_EQ(segment().table.count, 1);
        EXPECT_STREQ(segment().table.titles[0], "A");
        EXPECT_EQ(lst_picker_kind, 0);
    }
}

TEST_F(Picker, TheFileLineShowsTheTailOfALongName) {
    std::string stem = "A:\\";
    for (int i = 0; stem.size() < 196; ++i) stem += char('0' + i % 10);
    const std::string name = stem + ".KLG";  // 200 characters once Load forces the extension
    write(name.substr(3), "A\r\nPA\r\n");
    EXPECT_EQ(run({}, script("key ESC\ntype L\ntype " + stem + "\nkey RETURN\n"
                             "key ESC\ntype G\nsnap picker\nkey ESC\n")),
              0);
    ASSERT_STREQ(segment().file_name, name.c_str());
    auto rows = snap("picker");
    EXPECT_EQ(rows[23].substr(1, 78), "FILE:" + name.substr(name.size() - 72) + " ");
    EXPECT_EQ(rows[24].find_first_of("0123456789"), std::string::npos) << rows[24];
}

TEST_F(Picker, WithNoLinesOnlyEscOrAFunctionKeyEndsIt) {
    for (const char* end : {"key ESC\n", "key F1\n"}) {
        SCOPED_TRACE(end);
        fresh_machine();
        write("EMPTY.KLG", "");
        // RETURN in the file prompt loads the empty list again.
        EXPECT_EQ(run({"EMPTY.KLG"}, script(std::string("key ESC\ntype G\nkey RETURN\n"
                                                        "key RETURN\nkey DOWN\nkey UP\n"
                                                        "snap still\n") +
                                            end + "snap main\n")),
                  0);
        EXPECT_EQ(snap("still")[23].substr(1, 14), "FILE:EMPTY.KLG");
        EXPECT_EQ(snap("main")[21].substr(2, 6), "No.001");
        EXPECT_EQ(lst_current_slot, 0);
    }
}

// A title of 75 double-byte characters is wider than its 76-cell field.
TEST_F(Picker, LeavingAFieldUnchangedKeepsItsTextWhole) {
    std::string wide;
    for (int i = 0; i < 75; ++i) wide += "\x95\x5C";  // 表
    struct Case {
        const char* what;
        const char* keys;
        std::string title;
        const char* program;
    } cases[] = {
        {"RETURN", "key RETURN\nkey RETURN\n", wide, "PROG"},
        {"ESC after typing", "key RETURN\ntype X\nkey ESC\n", wide, "PROG"},
        {"an arrow", "key RETURN\nkey DOWN\n", wide, "PROG"},
        {"an edit stores what the field holds", "key RETURN\ntype X\nkey RETURN\n",
         "X" + wide.substr(0, 74), "PROG"},
        {"blanks after HOME/CLR carry nothing", "key DOWN\nkey RETURN\nkey HOME\ntype P2\n"
         "key RETURN\n", wide, "P2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_machine();
        write("LIST.KLG", wide + "\r\nPROG\r\n");
        EXPECT_EQ(run({"LIST.KLG"}, script(std::string("key ESC\ntype G\ntype 0\n") + c.keys +
                                           "key ESC\ntype P\ntype 0\n"
                                           "key ESC\ntype S\nkey RETURN\ntype Y\n")),
                  0);
        EXPECT_EQ(read("LIST.KLG"), c.title + "\r\n" + c.program + "\r\n");
    }
}

}  // namespace
