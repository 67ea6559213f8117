// The built-in defaults, the derived values and the routines on the image itself.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "settings_fixture.h"
#include "testsupport/default_palettes.h"

namespace settings_test {
namespace {

using Bytes = std::vector<uint8_t>;

void put_words(Bytes& b, std::initializer_list<int> words) {
    for (int w : words) {
        b.push_back(uint8_t(w));
        b.push_back(uint8_t(unsigned(w) >> 8));
    }
}

void put_tile(Bytes& b, uint8_t fill) {
    b.insert(b.end(), {0xFF, 0xFF, 0xFF});
    b.insert(b.end(), 29, fill);
}

// Blocks 1, 2, 3, 5 and 6 of the defaults, built from the tables field by field.
Bytes expected_small_blocks(int colour_mode) {
    Bytes b;
    put_words(b, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    put_words(b, {80, 25, 7, 1, 0, 3, colour_mode, 0, 0, 0, 1, 1, 0, 4, 3});
    put_words(b, {1, 0, 1, 0, 0, 0, 0});
    for (int i = 0; i < 32; ++i) b.push_back(0);  // palette checked on its own
    b.resize(b.size() + 32);
    put_words(b, {0xE1, 0, 0xE1, 0, 0xE1, 0, 7, 7, 0, 0xFFFF, 7, 0, 0xFFFF, 0, 4});
    put_tile(b, 0x00);
    put_words(b, {7, 7, 0, 0, 4});
    put_tile(b, 0x00);
    put_words(b, {7, 7, 0, 0, 4});
    put_tile(b, 0x00);
    put_words(b, {7, 7});
    put_tile(b, 0x00);
    put_words(b, {4, 7, 7, 0, 0});
    put_words(b, {0xE5, 2, 1, 7, 1, 4, 8, 8, 1, 2, 0xAAAA, 32});
    put_tile(b, 0x11);
    put_words(b, {4});
    return b;
}

TEST_F(SettingsFixture, DefaultsSavedUnchangedAreTheTablesByteForByte) {
    for (bool board : {true, false}) {
        SCOPED_TRACE(board);
        set_board(board);
        cfg_set_defaults();
        set_path("A:\\KAVRO.CFG");
        ASSERT_EQ(cfg_save(), kCfgOk);
        Bytes file = read_host_bytes(host("KAVRO.CFG"));
        ASSERT_EQ(file.size(), 24444u);

        Bytes small = expected_small_blocks(board ? 2 : 0);
        Bytes head(file.begin(), file.begin() + 380);
        // The palette block: the default palettes, little-endian words.
        for (int i = 0; i < 32; ++i) {
            small[size_t(66 + 2 * i)] = uint8_t(testsupport::kDefaultPaletteWords[i] & 0xFF);
            small[size_t(67 + 2 * i)] = uint8_t(testsupport::kDefaultPaletteWords[i] >> 8);
        }
        EXPECT_EQ(head, small);
        EXPECT_EQ(+cfg_settings.palette_count, board ? 16 : 8);
    }
}

TEST_F(SettingsFixture, DefaultFunctionKeysListsAndPaths) {
    set_path("A:\\KAVRO.CFG");
    ASSERT_EQ(cfg_save(), kCfgOk);
    Bytes file = read_host_bytes(host("KAVRO.CFG"));
    const uint8_t* keys = file.data() + 24084;
    auto word = [](const uint8_t* p) { return int16_t(p[0] | p[1] << 8); };
    EXPECT_EQ(word(keys + 0), 4);
    EXPECT_EQ(word(keys + 2 * 9), 70);
    EXPECT_EQ(word(keys + 2 * 15), 22);
    EXPECT_EQ(Bytes(keys + 0x28, keys + 0x28 + 7), Bytes({' ', 'S', 'e', 't', ' ', ' ', 0}));
    EXPECT_EQ(Bytes(keys + 0x28 + 7 * 11, keys + 0x28 + 7 * 12), Bytes({'P', 'a', 'l', 'e', 't', 'e', 0}));
    EXPECT_EQ(Bytes(keys + 0xB4 + 7 * 19, keys + 0xB4 + 7 * 20), Bytes({'O', 'p', 0, 0, 0, 0, 0}));
    EXPECT_EQ(word(keys + 0x140), 1);
    EXPECT_EQ(word(keys + 0x140 + 2 * 17), 107);
    EXPECT_EQ(word(keys + 0x140 + 2 * 19), 14);
    // Empty lists and path slot 0.
    EXPECT_EQ(word(file.data() + 3984), 0);
    EXPECT_EQ(file[3984 + 2], 0);
    EXPECT_EQ(word(file.data() + 13006), 0);
    EXPECT_EQ(file[22028], 0);
}

TEST_F(SettingsFixture, DefaultPatternSet) {
    const PatternSet& p = cfg_settings.patterns;
    EXPECT_EQ(+p.current_line, 0);
    EXPECT_EQ(+p.current_tile, 0);
    EXPECT_EQ(+p.line_patterns[0], 0xFFFF);
    EXPECT_EQ(+p.line_patterns[16], 0x0000);
    EXPECT_EQ(+p.line_patterns[55], 0x0280);
    EXPECT_EQ(+p.line_patterns[99], 0xF36C);
    EXPECT_EQ(+p.tile_lengths[15], 4);
    EXPECT_EQ(+p.tile_lengths[16], 16);
    EXPECT_EQ(+p.tile_lengths[99], 16);

    struct Case {
        int tile;
        Bytes first16;
    };
    const Case cases[] = {
        {0, Bytes(16, 0x00)},
        {15, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {5, {0xFF, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {16, {0xEE, 0xEE, 0xEE, 0, 0xDD, 0xDD, 0xDD, 0, 0xBB, 0xBB, 0xBB, 0, 0x77, 0x77, 0x77, 0}},
        {17, {0x11, 0, 0, 0, 0x22, 0, 0, 0, 0x44, 0, 0, 0, 0x88, 0, 0, 0}},
        {30, {0, 0x11, 0x11, 0x11, 0, 0x22, 0x22, 0x22, 0, 0x44, 0x44, 0x44, 0, 0x88, 0x88, 0x88}},
        {48, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {72, {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE,
              0xEE, 0xEE}},
        {89, {0x55, 0, 0, 0x55, 0xFF, 0, 0, 0xFF, 0x55, 0, 0, 0x55, 0xFF, 0, 0, 0xFF}},
        {96, {0xEE, 0xEE, 0xEE, 0, 0xEE, 0xEE, 0xEE, 0, 0xEE, 0xEE, 0xEE, 0, 0, 0, 0, 0}},
        {99, {0x11, 0x11, 0, 0, 0x11, 0x11, 0, 0, 0x11, 0x11, 0, 0, 0xFF, 0xFF, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        const uint8_t* t = p.tiles[c.tile];
        EXPECT_EQ(Bytes(t, t + 16), c.first16);
        // Beyond its length a tile is zero.
        EXPECT_EQ(Bytes(t + p.tile_lengths[c.tile], t + 32), Bytes(size_t(32 - p.tile_lengths[c.tile]), 0));
    }
}

TEST_F(SettingsFixture, DerivedValuesOfTheDefaultsAndTheGridPitches) {
    const SettingsImage& s = cfg_settings;
    EXPECT_EQ(+s.is_40_columns + s.is_20_lines + s.is_6x8_font, 0);
    EXPECT_EQ(+s.last_column, 79);
    EXPECT_EQ(+s.last_row, 23);
    EXPECT_EQ(+s.graphic_y_limit, 399);
    EXPECT_EQ(+s.y_scale, 1);
    EXPECT_EQ(+s.half_cell_width, 4);
    EXPECT_EQ(+s.half_cell_height, 8);
    EXPECT_EQ(+s.grid_x_pitch, 4);
    EXPECT_EQ(+s.grid_y_pitch, 8);
    EXPECT_EQ(+s.cursor_row, 1);
    EXPECT_EQ(+s.graphic_x, 320);
    EXPECT_EQ(+s.graphic_y, 199);
    EXPECT_TRUE(s.objects.objects == nullptr && s.objects.count == 0);

    struct Case {
        int16_t columns, lines, resolution, x_spacing, y_spacing;
        int16_t x_pitch, y_pitch, half_height;
    };
    const Case cases[] = {
        {80, 25, 3, 0, 0, 2, 4, 8},   {40, 25, 3, 3, 2, 32, 16, 8},
        {80, 20, 0, 1, 0, 4, 2, 5},   {80, 20, 0, 1, 1, 4, 5, 5},
        {40, 20, 0, 2, 2, 16, 10, 5}, {80, 25, 0, 2, 1, 8, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << "x" << c.lines << " res " << c.resolution);
        ScreenEnvironment& sc = cfg_settings.screen;
        sc.text_columns = c.columns;
        sc.text_lines = c.lines;
        sc.resolution = c.resolution;
        sc.grid_x_spacing = c.x_spacing;
        sc.grid_y_spacing = c.y_spacing;
        cfg_update_derived();
        EXPECT_EQ(+s.grid_x_pitch, c.x_pitch);
        EXPECT_EQ(+s.grid_y_pitch, c.y_pitch);
        EXPECT_EQ(+s.half_cell_height, c.half_height);
        EXPECT_EQ(+s.last_row, c.lines - 2);
    }
}

TEST_F(SettingsFixture, ClearCellsWidensToWholeDoubleWidthCharacters) {
    constexpr TextCell kMark = {'X', 0, kCellSingle, 0x45};
    constexpr TextCell kLeft = {0x88, 0xA0, kCellLeftHalf, 0x45};
    constexpr TextCell kRight = {0x88, 0xA0, kCellRightHalf, 0x45};
    struct Case {
        int16_t x1, x2;
        int16_t left_kind_at, right_kind_at;  // where a left / right half sits
        int16_t first_cleared, last_cleared;
    };
    const Case cases[] = {
        {10, 20, 20, 10, 9, 21},  // right half first, left half last: one more each side
        {10, 20, 10, 20, 10, 20},  // whole characters at both edges: no widening
        {10, 20, 9, 21, 10, 20},   // halves outside the rectangle: no widening
        {0, 79, 79, 0, 0, 79},    // never past the row's ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << ".." << c.x2);
        for (int x = 0; x < 80; ++x) {
            cfg_settings.cells[3][x] = kMark;
            cfg_settings.cell_tags[3][x] = 9;
        }
        // A right half at right_kind_at (its left half before it) and a left half at
        // left_kind_at (its right half after it), where the row has room.
        cfg_settings.cells[3][c.right_kind_at] = kRight;
        cfg_settings.cells[3][c.left_kind_at + 0] = kLeft;
        cfg_clear_cells(c.x1, 3, c.x2, 3);
        for (int x = 0; x < 80; ++x) {
            bool cleared = x >= c.first_cleared && x <= c.last_cleared;
            EXPECT_EQ(+cfg_settings.cells[3][x].c0 == 0x20 && cfg_settings.cells[3][x].attr == 0xE1, cleared) << x;
            EXPECT_EQ(+cfg_settings.cell_tags[3][x] == 0, cleared) << x;
        }
        EXPECT_EQ(+cfg_settings.cell_tags[2][15], 0);
    }
    cfg_clear_cells(5, 4, 4, 4);  // x1 > x2 clears nothing
}

TEST_F(SettingsFixture, UpperCasesSingleByteLettersOnly) {
    std::strcpy(cfg_settings.paths.names[0], "a:\\dir\\data.kvr");
    std::strcpy(cfg_settings.paths.names[7], "w\x83\x61x.tmp");  // trail byte 61h stays
    cfg_upper_file_names();
    EXPECT_STREQ(cfg_settings.paths.names[0], "A:\\DIR\\DATA.KVR");
    EXPECT_STREQ(cfg_settings.paths.names[7], "W\x83\x61X.TMP");
}

}  // namespace
}  // namespace settings_test
