// tileedit as a whole program on the machine (sixteen-colour board, four planes): the
// command line, painting, Data Set and the files the Save commands leave.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "patterns/tile/tile_editor.h"
#include "pc98/video/attach.h"
#include "testsupport/program_machine.h"

namespace {

struct TileProgram : testsupport::ProgramMachine {
    int run(const std::vector<std::string>& args, const std::string& script) {
        fresh_machine();
        return ProgramMachine::run({"TILEEDIT", tile_main, pc98::video::attach}, args, script);
    }
    // Tile k: 8 bytes of k.
    void write_tiles(const char* name) {
        std::string bytes;
        for (int k = 0; k < 100; ++k) bytes += std::string{char(8), char(0)};
        for (int k = 0; k < 100; ++k)
            for (int i = 0; i < 32; ++i) bytes += char(i < 8 ? k : 0);
        write(name, bytes);
    }
};

// The argument is read at once; the painted cell goes to slot 0 by Data Set and is saved
// over the file in the raw form and under a typed name in the text form.
TEST_F(TileProgram, PaintDataSetAndBothSaves) {
    write_tiles("TILES.KTP");
    // SPACE paints the cell, then Data Set, Save (yes to the overwrite), Save Text under
    // OUT.TXT and Quit.
    const char* script =
        "key SPACE\n"
        "key ESC\ntype P\nkey RETURN\n"
        "key ESC\ntype S\nkey RETURN\ntype Y\n"
        "key ESC\ntype W\nkey ctrl+u\nkey ctrl+k\ntype OUT.TXT\nkey RETURN\n"
        "key ESC\ntype Q\ntype Y\n";
    EXPECT_EQ(run({"TILES"}, script), 0);
    const std::string raw = read("TILES.KTP");
    ASSERT_EQ(raw.size(), 3400u);
    EXPECT_EQ(raw.substr(0, 4), std::string("\x04\x00\x08\x00", 4));
    EXPECT_EQ(raw.substr(200, 5), std::string("\x80\x80\x80\x00\x00", 5));
    EXPECT_EQ(raw.substr(232, 8), std::string(8, '\x01'));
    const std::string text = read("OUT.TXT");
    EXPECT_EQ(text.substr(0, 19), "0004:80,80,80,00\r\n0");
    EXPECT_EQ(text.substr(18, 30), "0008:01,01,01,01,01,01,01,01\r\n");
}

// Data Set changed the set: Load asks before dropping it, and "N" keeps the stored slot.
TEST_F(TileProgram, DataSetThenLoadAsksTheDiscardQuestion) {
    write_tiles("TILES.KTP");
    const char* script =
        "key ESC\ntype P\nkey RETURN\n"
        "key ESC\ntype L\nkey RETURN\nsnap ask\ntype N\n"
        "key ESC\ntype W\nkey ctrl+u\nkey ctrl+k\ntype OUT.TXT\nkey RETURN\n"
        "key ESC\ntype Q\ntype Y\n";
    EXPECT_EQ(run({"TILES"}, script), 0);
    EXPECT_NE(snap_text("ask").find("編集内容は無効になります"), std::string::npos);
    EXPECT_EQ(read("OUT.TXT").substr(0, 18), "0004:00,00,00,00\r\n");
}

// A name the one-line field took after HOME/CLR has no trailing blanks: the text Save and
// Load use it as typed.
TEST_F(TileProgram, TextSaveAndLoadTakeAClearedFieldsNameAsTyped) {
    write_tiles("TILES.KTP");
    const char* script =
        "key ESC\ntype W\nkey HOME\ntype OUT.TXT\nkey RETURN\n"
        "key ESC\ntype R\nkey HOME\ntype OUT.TXT\nkey RETURN\nsnap load\n"
        "key ESC\ntype Q\ntype Y\n";
    EXPECT_EQ(run({"TILES"}, script), 0);
    EXPECT_EQ(read("OUT.TXT").substr(0, 30), "0008:00,00,00,00,00,00,00,00\r\n");
    EXPECT_EQ(snap_text("load").find("ファイルがありません"), std::string::npos);
}

// Tiles of lengths 0, 1, 2, 3 and 8 by turns, every byte EEh, also past the length.
std::string short_tiles() {
    std::string bytes;
    for (int k = 0; k < 100; ++k) bytes += std::string{char(k % 5 == 4 ? 8 : k % 5), char(0)};
    return bytes + std::string(3200, '\xEE');
}

// In sixteen colours the picker draws the short tiles as four bytes but stores nothing it
// only draws: left with ESC, both saves write the set as it was read.
TEST_F(TileProgram, ThePickerLeftInSixteenColoursChangesNothing) {
    write("SHORT.KTP", short_tiles());
    const char* script =
        "key ESC\ntype G\nkey ESC\n"
        "key ESC\ntype S\nkey RETURN\ntype Y\n"
        "key ESC\ntype W\nkey ctrl+u\nkey ctrl+k\ntype OUT.TXT\nkey RETURN\n"
        "key ESC\ntype Q\ntype Y\n";
    EXPECT_EQ(run({"SHORT"}, script), 0);
    EXPECT_EQ(read("SHORT.KTP"), short_tiles());
    std::string text;
    for (int k = 0; k < 100; ++k) {
        const int length = k % 5 == 4 ? 8 : k % 5;
        char head[8];
        std::snprintf(head, sizeof head, "%04d:", length);
        text += head;
        for (int i = 0; i < length; ++i) text += i ? ",EE" : "EE";
        text += "\r\n";
    }
    EXPECT_EQ(read("OUT.TXT"), text);
}

// The tile picked is raised to four bytes in the set, zeros past its old length, and the
// editor counts that as a change: the next Load asks.
TEST_F(TileProgram, AShortTilePickedInSixteenColoursIsRaisedAndCounted) {
    write("SHORT.KTP", short_tiles());
    const char* script =
        "key ESC\ntype G\nkey RIGHT\nkey RETURN\n"
        "key ESC\ntype L\nkey RETURN\nsnap ask\ntype N\n"
        "key ESC\ntype S\nkey ctrl+u\nkey ctrl+k\ntype OUT.KTP\nkey RETURN\n"
        "key ESC\ntype Q\ntype Y\n";
    EXPECT_EQ(run({"SHORT"}, script), 0);
    EXPECT_NE(snap_text("ask").find("編集内容は無効になります"), std::string::npos);
    std::string expected = short_tiles();
    expected[2] = 4;                                    // slot 1's length
    expected.replace(200 + 32 + 1, 3, std::string(3, '\0'));  // its bytes 1-3
    EXPECT_EQ(read("OUT.KTP"), expected);
}

}  // namespace
