#include "toolkit/pattern_picker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "testsupport/engine_machine.h"
#include "toolkit/line_field.h"
#include "toolkit/message_box.h"

namespace {

// The engines' machine, showing graphics page 1, with drive A: on a fresh host directory;
// a pattern set whose line pattern k is 0x100 + k and whose tile k is 32 bytes of k, with
// length 8.
struct PickerMachine : testsupport::TempDir, testsupport::EngineMachine {
    PatternSet set{};
    PathBlock paths{};

    PickerMachine()
        : TempDir(std::string("patp_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()),
          EngineMachine(testsupport::drive_config(root, true), 1) {
        for (int k = 0; k < kPatternCount; ++k) {
            set.line_patterns[k] = uint16_t(0x100 + k);
            set.tile_lengths[k] = 8;
            std::memset(set.tiles[k], k, kTileBytes);
        }
        std::strcpy(paths.names[kPathSlotLinePatterns], "OLD.KLP");
        std::strcpy(paths.names[kPathSlotTilePatterns], "OLD.KTP");
    }
    int choose_line(const std::string& script, uint16_t* out) {
        return run(script, [&] { return patp_choose_line(&set, &paths, out, "", "", 1); });
    }

    // Script lines that put the pointer on pixel (x, y) and let the mouse get there.
    static std::string move_to(int x, int y) {
        std::string s = "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
        for (int i = 0; i < 8; ++i) s += "wait 1\n";
        return s;
    }
    // The middle of cell k.
    static std::string move_to_cell(int k) {
        int16_t x, y;
        patp_cell_origin(int16_t(k), &x, &y);
        return move_to(x + 28, y + 16);
    }
    // The colour of the outer frame of cell k: 4 marked, 7 not.
    int frame_of(int k) const {
        int16_t x, y;
        patp_cell_origin(int16_t(k), &x, &y);
        return px(x - 1, y + 10);
    }
    static std::string row_text(int row, int col, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += char(pc98::peekb(tv_state.codes + (row * 160 + (col + i) * 2)));
        return s;
    }
    static int message_cells(int n) {
        int count = 0;
        for (int p = 0; p < 4000; p += 2) count += pc98::peekb(tv_state.attrs + p) == msg_attributes[n];
        return count;
    }
    void write_file(const char* name, size_t size) {
        std::ofstream f(root / name, std::ios::binary);
        for (size_t i = 0; i < size; ++i) f.put(char(0xA0 + i % 7));
    }
};

TEST_F(PickerMachine, KeysMoveWithWrappingAndReturnChooses) {
    struct Case {
        int16_t start;
        const char* key;
        int16_t expected;
    } cases[] = {
        {95, "DOWN", 5}, {95, "UP", 85}, {99, "RIGHT", 0}, {0, "LEFT", 99},
        {5, "UP", 95},   {42, "DOWN", 52}, {42, "a", 42},
    };
    for (const Case& c : cases) {
        set.current_line = c.start;
        uint16_t out = 0;
        EXPECT_EQ(choose_line(std::string("key ") + c.key + "\nkey RETURN\n", &out), 13) << c.key;
        EXPECT_EQ(set.current_line, c.expected) << c.start << " " << c.key;
        EXPECT_EQ(out, 0x100 + c.expected);
    }
}

TEST_F(PickerMachine, CancelsKeepIndexAndOutput) {
    for (const char* script : {"key ESC\n", "key F3\n", "click right\n"}) {
        set.current_line = 42;
        uint16_t out = 0xBEEF;
        EXPECT_EQ(choose_line(std::string("key RIGHT\n") + script, &out), 27) << script;
        EXPECT_EQ(set.current_line, 42);
        EXPECT_EQ(out, 0xBEEF);
    }
}

TEST_F(PickerMachine, ScreenShowsTitleNumberFileAndMark) {
    set.current_line = 41;
    std::string top, file;
    int marked = -1, other = -1;
    on_snap = [&](const std::string&) {
        top = row_text(0, 71, 8);
        file = row_text(23, 1, 78);
        marked = frame_of(42);
        other = frame_of(41);
    };
    uint16_t out = 0;
    EXPECT_EQ(choose_line("key RIGHT\nsnap s\nkey ESC\n", &out), 27);
    EXPECT_EQ(top, "(No. 43)");
    EXPECT_EQ(file, "FILE:OLD.KLP" + std::string(66, ' '));
    EXPECT_EQ(marked, kPickMarkColour);
    EXPECT_EQ(other, kPickFrameColour);
}

TEST_F(PickerMachine, FileLineShowsTheEndOfALongName) {
    std::string name = "A:\\" + std::string(240, 'D') + "\\TAIL.KLP";
    std::strcpy(paths.names[kPathSlotLinePatterns], name.c_str());
    std::string file;
    int after = 0;
    on_snap = [&](const std::string&) {
        file = row_text(23, 6, 73);
        after = pc98::peekb(tv_state.attrs + (23 * 160 + 79 * 2));
    };
    uint16_t out = 0;
    choose_line("snap s\nkey ESC\n", &out);
    EXPECT_EQ(file, name.substr(name.size() - 73));
    EXPECT_EQ(after, 0x85);  // the frame's corner is left alone
}

TEST_F(PickerMachine, LeftClickChoosesThePointedCell) {
    set.current_line = 0;
    uint16_t out = 0;
    EXPECT_EQ(choose_line(move_to_cell(37) + "click left\n", &out), 13);
    EXPECT_EQ(set.current_line, 37);
    EXPECT_EQ(out, 0x100 + 37);
}

TEST_F(PickerMachine, IndexOutsideTheGridIsBroughtIn) {
    struct Case {
        int16_t stored;
        int16_t chosen;
    } cases[] = {{250, 99}, {-5, 0}, {100, 99}};
    for (const Case& c : cases) {
        set.current_line = c.stored;
        uint16_t out = 0;
        EXPECT_EQ(choose_line("key RETURN\n", &out), 13);
        EXPECT_EQ(set.current_line, c.chosen) << c.stored;
        EXPECT_EQ(out, 0x100 + c.chosen);
    }
}

// In sixteen colours the chosen tile is raised to four bytes in the set, zeros past its
// old length; a tile already four or more, or any tile in eight colours, is kept.
TEST_F(PickerMachine, TileResultsAreClampedAndRaisedInSixteenColours) {
    struct Case {
        int16_t colour_mode;
        int16_t length;
        int16_t shown;   // out length
        int16_t stored;  // what the set holds afterwards
    } cases[] = {{0, 2, 2, 2},     {2, 2, 4, 4},     {2, 6, 6, 6}, {0, 40, 32, 40},
                 {0, -3, 0, -3}, {2, -3, 4, 4}, {2, 0, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.colour_mode) + " " + std::to_string(c.length));
        gr_set_colours(7, 0, 0, c.colour_mode);
        set.current_tile = 7;
        set.tile_lengths[7] = c.length;
        std::memset(set.tiles[7], 7, kTileBytes);
        uint8_t tile[kTileBytes + 4];
        std::memset(tile, 0xEE, sizeof tile);
        int16_t length = 99;
        EXPECT_EQ(run("key RETURN\n",
                      [&] {
                          return patp_choose_tile(&set, &paths, tile, &length, "", "", 1);
                      }),
                  13);
        EXPECT_EQ(length, c.shown);
        EXPECT_EQ(set.tile_lengths[7], c.stored);
        const bool raised = c.stored != c.length;
        EXPECT_EQ(patp_tile_raised(), raised);
        for (int i = 0; i < kTileBytes; ++i) {
            const uint8_t expected = raised && i >= std::max<int>(c.length, 0) && i < 4 ? 0 : 7;
            ASSERT_EQ(set.tiles[7][i], expected) << i;
            ASSERT_EQ(tile[i], expected) << i;
        }
        EXPECT_EQ(tile[kTileBytes], 0xEE);  // never more than one tile
    }
}

// The file change goes on only when the caller's check allows it, after the name is given;
// refused, the set and the name stay.
TEST_F(PickerMachine, AFileChangeGoesOnOnlyWhenTheCheckAllows) {
    write_file("TILES.KTP", 3400);
    static bool allow = false;
    patp_set_change_check([] { return allow; });
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        allow = allowed;
        const PatternSet before = set;
        uint8_t tile[kTileBytes];
        int16_t length = 0;
        EXPECT_EQ(run("key INS\nkey ctrl+u\ntype TILES.KTP\nkey RETURN\nkey ESC\n",
                      [&] { return patp_choose_tile(&set, &paths, tile, &length, "", "", 1); }),
                  27);
        EXPECT_EQ(std::memcmp(&set, &before, sizeof set) != 0, allowed);
        EXPECT_STREQ(paths.names[kPathSlotTilePatterns], allowed ? "TILES.KTP" : "OLD.KTP");
    }
    patp_set_change_check(nullptr);
}

// INS asks for a file; only a file read whole replaces the set and its name.
TEST_F(PickerMachine, LoadingAPatternFile) {
    write_file("WHOLE.KLP", 210);  // bytes after the 200 are ignored
    write_file("SHORT.KLP", 150);
    write_file("TILES.KTP", 3400);
    struct Case {
        int16_t kind;
        const char* typed;
        int message;  // -1 none
        bool replaced;
    } cases[] = {
        {kPickLines, "WHOLE", -1, true},
        {kPickLines, "SHORT", kMsgReadError, false},
        {kPickLines, "MISSING.KLP", kMsgNoFile, false},
        {kPickTiles, "TILES.KTP", -1, true},
        {kPickTiles, "WHOLE.KLP", kMsgReadError, false},  // too short for tiles
    };
    for (const Case& c : cases) {
        PatternSet before = set;
        PathBlock paths_before = paths;
        int shown = 0;
        on_snap = [&](const std::string&) { shown = c.message < 0 ? 0 : message_cells(c.message); };
        std::string script = std::string("key INS\nkey ctrl+u\ntype ") + c.typed + "\nkey RETURN\n";
        script += c.message < 0 ? "snap s\nkey ESC\n" : "snap s\nkey RETURN\nkey ESC\n";
        uint16_t line = 0;
        uint8_t tile[kTileBytes];
        int16_t length = 0;
        int result = run(script, [&] {
            return c.kind == kPickLines
                       ? patp_choose_line(&set, &paths, &line, "", "", 1)
                       : patp_choose_tile(&set, &paths, tile, &length, "", "", 1);
        });
        EXPECT_EQ(result, 27) << c.typed;
        const int slot = c.kind == kPickLines ? kPathSlotLinePatterns : kPathSlotTilePatterns;
        if (c.message >= 0) {
            EXPECT_GT(shown, 0) << c.typed;
        }
        if (c.replaced) {
            EXPECT_EQ(set.line_patterns[0] == before.line_patterns[0], c.kind != kPickLines);
            EXPECT_EQ(set.tile_lengths[0] == before.tile_lengths[0], c.kind != kPickTiles);
            if (c.kind == kPickTiles) {
                EXPECT_EQ(set.tiles[99][31], 0xA0 + (200 + 3199) % 7);
            }
            EXPECT_EQ(std::string(paths.names[slot]).find(c.kind == kPickLines ? "WHOLE.KLP" : "TILES.KTP"),
                      0u)
                << paths.names[slot];
        } else {
            EXPECT_EQ(std::memcmp(&set, &before, sizeof set), 0) << c.typed;
            EXPECT_EQ(std::memcmp(&paths, &paths_before, sizeof paths), 0) << c.typed;
        }
        set = before;
        paths = paths_before;
    }
}

TEST_F(PickerMachine, ModeOtherThanOneOnlyLoads) {
    write_file("OLD.KLP", 200);
    uint16_t out = 0;
    EXPECT_EQ(patp_choose_line(&set, &paths, &out, "", "", 0), 13);
    EXPECT_EQ(set.line_patterns[0], 0xA1A0);  // bytes A0h, A1h, little-endian
    EXPECT_EQ(out, set.line_patterns[set.current_line]);
    std::strcpy(paths.names[kPathSlotLinePatterns], "NONE.KLP");
    EXPECT_EQ(run("key RETURN\n", [&] { return patp_choose_line(&set, &paths, &out, "", "", 0); }), 27);
}

// A click on the FILE line opens the prompt; cancelled, the picker comes back with the
// same cell marked.
TEST_F(PickerMachine, CancelledFilePromptRedrawsWithTheSameCell) {
    set.current_line = 12;
    int marked = -1;
    std::string number;
    on_snap = [&](const std::string&) {
        marked = frame_of(12);
        number = row_text(0, 71, 8);
    };
    uint16_t out = 0;
    EXPECT_EQ(choose_line(move_to(10 * 8 + 4, 23 * 16 + 8) + "click left\nkey ESC\nsnap s\n"
                          "key RETURN\n",
                          &out),
              13);
    EXPECT_EQ(marked, kPickMarkColour);
    EXPECT_EQ(number, "(No. 13)");
    EXPECT_EQ(set.current_line, 12);
    EXPECT_STREQ(paths.names[kPathSlotLinePatterns], "OLD.KLP");
}

}  // namespace
