#include "patterns/tile/tile_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "patterns/editor_shell.h"
#include "patterns/tests/shell_events.h"
#include "patterns/tile/tile_model.h"
#include "patterns/tile/tile_screen.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "testsupport/engine_machine.h"

namespace {

// The engines' machine in the eight-colour mode (three planes) with the editor reset and
// its screen drawn.
struct TileEditor : testsupport::TempDir, testsupport::EngineMachine {
    TileEditor()
        : TempDir(std::string("tile_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()),
          EngineMachine(testsupport::drive_config(root, true)) {
        std::memset(tile_store(), 0, sizeof(PatternStore));
        tile_reset();
        draw();
    }
    void draw() {
        tile_draw_screen();
        tile_draw_grid_cursor(tile_state.cursor_column, tile_state.cursor_row, kTileMarked);
        tile_draw_palette_cursor(tile_state.palette_column, tile_state.palette_row, kTilePlain);
    }
    uint16_t key(uint16_t code, int16_t shift = 0, int16_t grph = 0, const std::string& script = "") {
        tile_event = EventRecord{};
        tile_event.code = code;
        tile_event.shift = shift;
        tile_event.grph = grph;
        return uint16_t(run(script, [] { return int(tile_on_key()); }));
    }
    uint16_t mouse(int16_t x, int16_t y, bool left, bool right, const std::string& script = "") {
        shell_test::put_mouse_event(x, y, left, right);
        return uint16_t(run(script, [] { return int(tile_on_mouse()); }));
    }
    // The top edge of a grid cell's outline (4 cursor, 7 plain) and the cell's fill.
    int outline(int c, int r) { return px(28 + 24 * c + 12, 56 + 24 * r - 1); }
    int fill(int c, int r) { return px(28 + 24 * c + 12, 56 + 24 * r + 12); }
    std::string hex_text(int bytes) { return text_at(13, 16, 2 * bytes); }
    void set_rows(int16_t last_row) {
        tile_state.last_row = last_row;
        tile_state.length = int16_t((last_row + 1) * tile_state.planes);
        draw();
    }
};

TEST_F(TileEditor, StartsWithOneEmptyRowInThreePlanes) {
    EXPECT_EQ(tile_state.planes, 3);
    EXPECT_EQ(tile_state.length, 3);
    EXPECT_EQ(tile_state.colour, 7);
    EXPECT_EQ(hex_text(3), "000000");
    EXPECT_EQ(text_at(57, 13, 4), "[ 3]");
    EXPECT_EQ(text_at(24, 21, 6), "No.001");
    EXPECT_EQ(attr_at(1, 0), 0xA5);
    EXPECT_EQ(attr_at(0, 23), 0x85);
    EXPECT_EQ(outline(0, 0), 4);
    EXPECT_EQ(fill(0, 1), 1);  // rows not in use stay blue
    // The panels' hatch: two blue pixels in every eight of a row, nothing else.
    int blue = 0;
    for (int x = 0; x < 8; ++x) {
        EXPECT_TRUE(px(x, 30) == 0 || px(x, 30) == 1) << x;
        blue += px(x, 30) == 1;
    }
    EXPECT_EQ(blue, 2);
}

TEST_F(TileEditor, GridKeysWrapWithinTheRowsInUse) {
    struct Case {
        int16_t column, row;
        uint16_t code;
        int16_t to_column, to_row;
    } cases[] = {
        {0, 0, kKeyUp, 0, 2},   {0, 2, kKeyDown, 0, 0}, {0, 1, kKeyLeft, 7, 1},
        {7, 1, kKeyRight, 0, 1}, {3, 1, kKeyDown, 3, 2},
    };
    for (const Case& c : cases) {
        set_rows(2);
        tile_state.cursor_column = c.column;
        tile_state.cursor_row = c.row;
        draw();
        EXPECT_EQ(key(c.code), c.code);
        EXPECT_EQ(tile_state.cursor_column, c.to_column);
        EXPECT_EQ(tile_state.cursor_row, c.to_row);
        EXPECT_EQ(outline(c.to_column, c.to_row), 4);
        EXPECT_EQ(outline(c.column, c.row), 7);
    }
    EXPECT_EQ(tile_modified, 0);
    EXPECT_EQ(key(kKeyEsc), kKeyEsc);
    EXPECT_EQ(key(kKeyEsc, 1), uint16_t(-1));  // not with SHIFT or GRPH held
    EXPECT_EQ(key(kKeyEsc, 0, 1), uint16_t(-1));
}

TEST_F(TileEditor, SpacePaintsTheCursorCellIntoTheBytes) {
    tile_state.colour = 4;  // green: plane 2
    tile_state.cursor_column = 1;
    EXPECT_EQ(key(' '), ' ');
    EXPECT_EQ(tile_state.grid[0][1], 4);
    EXPECT_EQ(hex_text(3), "000040");
    EXPECT_EQ(fill(1, 0), 4);
    EXPECT_EQ(tile_modified, 1);
    tile_state.colour = 15;  // three planes keep bits 0-2
    tile_state.cursor_column = 0;
    key(' ');
    EXPECT_EQ(hex_text(3), "8080C0");
}

TEST_F(TileEditor, ShiftRowKeysAddAndRemoveRows) {
    struct Case {
        int16_t last_row, cursor_row, arrow;
        uint16_t code;
        int16_t to_last_row, to_cursor_row, to_arrow;
    } cases[] = {
        {0, 0, 1, kKeyUp, 0, 0, 0},    // one row only: the up arrow is selected
        {7, 0, 0, kKeyDown, 7, 0, 1},  // eight rows only: the down arrow is selected
        {0, 0, 0, kKeyDown, 1, 0, 1},
        {3, 3, 0, kKeyUp, 2, 2, 0},  // the cursor follows the last row up
    };
    for (const Case& c : cases) {
        set_rows(c.last_row);
        tile_state.cursor_row = c.cursor_row;
        tile_state.arrow = c.arrow;
        EXPECT_EQ(key(c.code, 1), uint16_t(-1));
        EXPECT_EQ(tile_state.last_row, c.to_last_row);
        EXPECT_EQ(tile_state.cursor_row, c.to_cursor_row);
        EXPECT_EQ(tile_state.arrow, c.to_arrow);
        EXPECT_EQ(tile_state.length, (c.to_last_row + 1) * 3);
        EXPECT_EQ(tile_state.focus, kTileFocusRowArrows);
    }
    EXPECT_EQ(tile_modified, 0);
}

TEST_F(TileEditor, GrphPaletteKeysChooseAtOnce) {
    struct Case {
        int16_t row;
        uint16_t code;
        int16_t to_column, to_row, colour;
    } cases[] = {{7, kKeyDown, 0, 0, 0}, {0, kKeyUp, 0, 7, 7}, {3, kKeyUp, 0, 2, 2},
                 {7, kKeyRight, 0, 7, 7}, {7, kKeyLeft, 0, 7, 7}};
    for (const Case& c : cases) {
        tile_state.palette_row = c.row;
        EXPECT_EQ(key(c.code, 0, 1), uint16_t(-1));
        EXPECT_EQ(tile_state.palette_column, c.to_column);
        EXPECT_EQ(tile_state.palette_row, c.to_row);
        EXPECT_EQ(tile_state.colour, c.colour);
    }
}

TEST_F(TileEditor, LengthEntry) {
    struct Case {
        const char* script;
        int16_t length, last_row;
        int modified;
    } cases[] = {
        {"key DEL\ntype 1\nkey RETURN", 3, 0, 1},   // below the plane count
        {"key DEL\ntype 1\ntype 0\nkey RETURN", 10, 2, 1},
        {"key DEL\ntype 3\ntype 2\nkey RETURN", 32, 7, 1},
        {"type 9\nkey ESC", 3, 0, 0},
    };
    for (const Case& c : cases) {
        tile_reset();
        tile_modified = 0;
        draw();
        key('l', 0, 0, c.script);
        EXPECT_EQ(tile_state.length, c.length) << c.script;
        EXPECT_EQ(tile_state.last_row, c.last_row) << c.script;
        EXPECT_EQ(tile_modified, c.modified) << c.script;
        char digits[8];
        std::snprintf(digits, sizeof digits, "%2d", c.length);
        EXPECT_EQ(text_at(58, 13, 2), digits) << c.script;
        EXPECT_EQ(hex_text(c.length), std::string(2 * c.length, '0')) << c.script;
    }
}

TEST_F(TileEditor, HexEntryChangesTheGridOnlyOnReturn) {
    key('h', 0, 0, "type 8\nkey RETURN");
    EXPECT_EQ(tile_state.grid[0][0], 1);  // blue byte 0x80
    EXPECT_EQ(tile_modified, 1);
    tile_reset();
    tile_modified = 0;
    draw();
    key('h', 0, 0, "type 8\nkey ESC");
    EXPECT_EQ(tile_state.grid[0][0], 0);
    EXPECT_EQ(tile_modified, 0);
}

TEST_F(TileEditor, MouseRegions) {
    EXPECT_EQ(mouse(58 * 8 + 4, 13 * 16 + 8, false, true), 27);  // right button over the digits
    EXPECT_EQ(mouse(100, 300, false, true), 27);
    EXPECT_EQ(mouse(58 * 8 + 4, 13 * 16 + 8, false, false), uint16_t(-1));
    EXPECT_EQ(tile_state.focus, kTileFocusLength);
    EXPECT_EQ(attr_at(58, 13), 0xC5);
    EXPECT_EQ(mouse(13 * 8 + 4, 16 * 16 + 8, false, false), uint16_t(-1));
    EXPECT_EQ(tile_state.focus, kTileFocusHex);
    EXPECT_EQ(attr_at(14, 16), 0xC5);
    // The down arrow clicked adds a row; the grid clicked paints.
    mouse(240, 158, true, false);
    EXPECT_EQ(tile_state.last_row, 1);
    EXPECT_EQ(tile_state.arrow, 1);
    mouse(320, 56 + 24 * 2 + 5, true, false);  // swatch of colour 2
    EXPECT_EQ(tile_state.colour, 2);
    EXPECT_EQ(tile_modified, 0);
    mouse(28 + 24 * 7 + 3, 56 + 24 + 3, true, false);
    EXPECT_EQ(tile_state.cursor_column, 7);
    EXPECT_EQ(tile_state.cursor_row, 1);
    EXPECT_EQ(tile_state.grid[1][7], 2);
    EXPECT_EQ(hex_text(6), "000000000100");
    EXPECT_EQ(tile_modified, 1);
}

TEST_F(TileEditor, ByteFramesAreLetteredByPlane) {
    tile_state.length = 5;
    draw();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(px(104 + 16 * i + 8, 256), i < 5 ? 7 : 1) << i;
    // Row 4 of R has its column 4 set, B and G do not: B R G B R.
    const int r_bit[] = {0, 1, 0, 0, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(px(108 + 16 * i + 4, 277) == 7, r_bit[i] == 1) << i;
    // A shorter length takes the letters of the longer one away.
    tile_state.length = 3;
    draw();
    EXPECT_NE(px(108 + 16 * 4 + 4, 277), 7);
}

TEST_F(TileEditor, SixteenColoursShowTwoPaletteColumns) {
    gr_set_colours(7, 0, 0, 2);
    tile_reset();
    draw();
    EXPECT_EQ(tile_state.planes, 4);
    EXPECT_EQ(tile_state.last_palette_column, 1);
    EXPECT_EQ(px(344, 56 + 24 * 4 + 12), 12);  // swatch of colour 12
    // The label of colour 12, selected: a white box from x 360 to 373, digits 1 and 2.
    tile_draw_palette_label(12, 1);
    const int y = 64 + 24 * 4;
    EXPECT_EQ(px(360, y - 1), 7);
    EXPECT_EQ(px(373, y - 1), 7);
    EXPECT_EQ(px(374, y - 1), 1);
    EXPECT_EQ(px(359, y - 1), 1);
    EXPECT_EQ(px(363, y), 1);  // top of the digit 1 (0x10)
    EXPECT_EQ(px(367, y), 1);  // top of the digit 2 (0x3C) at x 365
    // GRPH RIGHT now reaches column 1: colour 8 + row.
    key(kKeyRight, 0, 1);
    EXPECT_EQ(tile_state.colour, 15);
    // Painting keeps the intensity bit in four planes.
    key(' ');
    EXPECT_EQ(hex_text(4), "80808080");
}

// The rows in use stay and are packed again in the new plane count: the last row's bytes,
// the hex strip, the preview's pixels of that row and the slot Data Set fills all agree.
TEST_F(TileEditor, ColourModeChangeRepacksTheRowsInUse) {
    struct Case {
        int16_t from_mode, to_mode, length, last_row, colour;
        int16_t new_length;
        int preview_colour;  // of the last row's first pixel
    } cases[] = {
        {0, 2, 24, 7, 5, 32, 5},
        {0, 2, 10, 2, 6, 12, 6},  // a length that was not whole rows
        {2, 0, 32, 7, 13, 24, 5},  // three planes keep bits 0-2
    };
    for (const Case& c : cases) {
        gr_set_colours(7, 0, 0, c.from_mode);
        tile_reset();
        tile_state.length = c.length;
        tile_state.last_row = c.last_row;
        tile_state.cursor_row = c.last_row;
        tile_state.colour = c.colour;
        tile_state.palette_column = 0;
        tile_state.palette_row = 2;
        draw();
        key(' ');
        const std::string script = std::string("type ") + char('0' + c.to_mode) + "\nkey RETURN";
        run(script, [] {
            tile_select_colour_mode();
            return 0;
        });
        draw();
        const int16_t planes = c.to_mode == 2 ? 4 : 3;
        EXPECT_EQ(tile_state.colour_mode, c.to_mode);
        EXPECT_EQ(tile_state.planes, planes);
        EXPECT_EQ(tile_state.last_palette_column, c.to_mode == 2 ? 1 : 0);
        EXPECT_EQ(tile_state.palette_row, 7);
        EXPECT_EQ(tile_state.colour, 7);
        EXPECT_EQ(tile_state.last_row, c.last_row);
        EXPECT_EQ(tile_state.length, c.new_length) << c.from_mode;
        EXPECT_EQ(tile_state.grid[c.last_row][0], c.colour);

        std::string row_bytes, row_digits;
        for (int16_t p = 0; p < planes; ++p) {
            const bool set = c.colour >> p & 1;
            row_bytes += char(set ? 0x80 : 0);
            row_digits += set ? "80" : "00";
        }
        const uint8_t* buffer = tile_edit_buffer();
        const int row_at = c.last_row * planes;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer) + row_at, planes), row_bytes);
        EXPECT_EQ(hex_text(c.new_length).substr(2 * row_at), row_digits) << c.from_mode;
        EXPECT_EQ(text_at(13 + 2 * c.new_length, 16, 2), "  ");
        int y = 88;
        while (y % (c.last_row + 1) != c.last_row) ++y;
        EXPECT_EQ(px(456, y), c.preview_colour) << c.from_mode;

        tile_store()->patterns.current_tile = 0;
        run("key RETURN", [] {
            tile_data_set();
            return 0;
        });
        EXPECT_EQ(tile_store()->patterns.tile_lengths[0], c.new_length);
        EXPECT_EQ(std::memcmp(tile_store()->patterns.tiles[0], buffer, kTileBytes), 0);
    }
}

TEST_F(TileEditor, ColourModeCommandWithoutTheBoardOnlyTellsSo) {
    const pc98::FarPtr caps(pc98::layout::kBiosWorkSeg, pc98::layout::kDisplayCapOff);
    pc98::pokeb(caps, 0);
    ASSERT_EQ(gr_has_16_colours(), 0);
    run("key RETURN", [] {
        tile_select_colour_mode();
        return 0;
    });
    EXPECT_TRUE(screen().find("この機能は使えません") != std::string::npos);
    EXPECT_EQ(tile_state.colour_mode, 0);
    EXPECT_EQ(tile_state.planes, 3);
}

TEST_F(TileEditor, DataGetBoundsTheSlotLength) {
    struct Case {
        int16_t stored, length, last_row;
    } cases[] = {{0, 3, 0}, {40, 32, 7}, {7, 7, 1}};
    for (const Case& c : cases) {
        tile_store()->patterns.current_tile = 5;
        tile_store()->patterns.tile_lengths[5] = c.stored;
        std::memset(tile_store()->patterns.tiles[5], 0x80, kTileBytes);
        tile_state.cursor_row = 0;
        run("key RETURN", [] {
            tile_data_get();
            return 0;
        });
        EXPECT_EQ(tile_state.length, c.length) << c.stored;
        EXPECT_EQ(tile_state.last_row, c.last_row) << c.stored;
        EXPECT_EQ(tile_state.grid[0][0], 7) << c.stored;
        EXPECT_EQ(tile_store()->patterns.tile_lengths[5], c.stored);
    }
    EXPECT_EQ(tile_modified, 0);
}

TEST_F(TileEditor, DataSetStoresTheGridInTheSlot) {
    tile_state.grid[0][0] = 5;
    tile_state.length = 6;
    tile_store()->patterns.current_tile = 9;
    run("key RETURN", [] {
        tile_data_set();
        return 0;
    });
    EXPECT_EQ(tile_store()->patterns.tile_lengths[9], 6);
    EXPECT_EQ(tile_store()->patterns.tiles[9][0], 0x80);
    EXPECT_EQ(tile_store()->patterns.tiles[9][1], 0x00);
    EXPECT_EQ(tile_store()->patterns.tiles[9][2], 0x80);
    EXPECT_EQ(tile_modified, 1);  // the set differs from the file now
    tile_modified = 0;
    run("key ESC", [] {
        tile_data_set();
        return 0;
    });
    EXPECT_EQ(tile_modified, 0);
}

// The hex strip is blanked to the end of its row, and no further.
TEST_F(TileEditor, HexStripBlanksOnlyItsRow) {
    tv_set_attr(0xE1);
    tv_printf_at(0, 16, "%s", std::string(80, '#').c_str());
    tv_printf_at(0, 17, "%s", std::string(80, '#').c_str());
    tile_draw_pattern_area(tile_edit_buffer(), tile_state.length, tile_state.grid, tile_state.last_row);
    EXPECT_EQ(text_at(0, 16, 13), std::string(13, '#'));
    EXPECT_EQ(text_at(13, 16, 67), "000000" + std::string(61, ' '));
    EXPECT_EQ(text_at(0, 17, 80), std::string(80, '#'));
}

TEST_F(TileEditor, AfterLoadOneEmptyRowInSlotOne) {
    set_rows(4);
    tile_state.cursor_row = 3;
    tile_state.grid[2][2] = 3;
    tile_store()->patterns.current_tile = 12;
    tile_modified = 1;
    tile_after_load_reset();
    EXPECT_EQ(tile_state.length, 3);
    EXPECT_EQ(tile_state.last_row, 0);
    EXPECT_EQ(tile_state.cursor_row, 0);
    EXPECT_EQ(tile_state.grid[2][2], 0);
    EXPECT_EQ(tile_store()->patterns.current_tile, 0);
    EXPECT_EQ(tile_modified, 0);
}

}  // namespace
