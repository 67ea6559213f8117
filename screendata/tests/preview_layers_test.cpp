// The two layers of the preview over a screen read from a KVR file: what the display
// mask hides, the rows of the text layer, the grid with its kinds, positions and damaged
// settings, the selection handles and edit outlines of each kind, and step mode under a
// script.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/mouse.h"
#include "screendata/image_files.h"
#include "preview_machine.h"

namespace preview_test {
namespace {

constexpr int kGreenCode = 0xA0;

struct PreviewLayers : PreviewMachine {
    // The 8192-byte text planes with the character c in column 0 of the row; the
    // attribute plane white.
    void text_image(const char* name, int row, char c) {
        std::vector<uint8_t> codes(kSdTextPlaneSize, 0), attrs(kSdTextPlaneSize, 0);
        for (int col = 0; col < 80; ++col) {
            codes[size_t(row * kTextRowBytes + col * 2)] = uint8_t(c);
            attrs[size_t(row * kTextRowBytes + col * 2)] = 0xE1;
        }
        write_host(std::string(name) + ".T", codes);
        write_host(std::string(name) + ".A", attrs);
    }
    // The four graphic planes with the last pixel lit in blue.
    void graphic_image(const char* name) {
        std::vector<uint8_t> blue(kSdGraphicPlaneSize, 0), none(kSdGraphicPlaneSize, 0);
        blue.back() = 0x01;
        write_host(std::string(name) + ".B", blue);
        for (const char* ext : {".R", ".G", ".E"}) write_host(std::string(name) + ext, none);
    }
    // Horizontal runs and dots of the grid: the distinct rows they lie on.
    std::vector<int> grid_rows() const {
        std::set<int> rows;
        for (const PlaneLine& l : plane_lines())
            if (l.y1 == l.y2) rows.insert(l.y1);
        return {rows.begin(), rows.end()};
    }
};

TEST_F(PreviewLayers, DisplayMaskHidesItsLayersButColoursAndPaletteAreAlwaysSet) {
    add(every_kind());
    cell(0, 0, 'H');
    load();
    text_image("TXI", 20, 'Q');
    graphic_image("GRI");
    std::strcpy(cfg_settings.paths.names[1], "TXI");
    std::strcpy(cfg_settings.paths.names[2], "GRI");
    struct Case {
        int16_t mask;
        bool text, graphics;
    };
    for (const Case& c : {Case{0, false, true}, Case{1, true, false}, Case{2, false, false},
                          Case{3, true, true}}) {
        SCOPED_TRACE(c.mask);
        cfg_settings.screen.display_mask = c.mask;
        tv_put_char_at(5, 5, 'Z');
        ms_show(1);
        m.trace.clear();
        sd_draw_text_layer(0);
        sd_draw_graphic_layer(0);
        EXPECT_NE(code_at(5, 5), 'Z');  // both screens are cleared whatever the mask
        EXPECT_EQ(code_at(0, 0), c.text ? 'H' : ' ');
        EXPECT_EQ(code_at(0, 20), c.text ? 'Q' : ' ');
        EXPECT_EQ(px(639, 399), c.graphics ? 1 : 0);
        EXPECT_EQ(blocks(0xA6).size(), c.graphics ? 1u : 0u);
        EXPECT_EQ(ms_state.shown, 0);
        const auto colours = blocks(0xA3);
        ASSERT_EQ(colours.size(), 1u);
        EXPECT_EQ((std::vector<int>{colours[0][1], colours[0][2], colours[0][3], colours[0][4]}),
                  (std::vector<int>{0, 0, 7, 0}));
        EXPECT_EQ(blocks(0xA4).size(), 8u);
        EXPECT_EQ(blocks(0xA5).size(), 1u);
    }
}

// A damaged settings file or screen makes no package call fail: a colour mode outside 0-2
// (which a settings file can hold, a screen cannot) is used as sixteen colours, with the sixteen palette entries, and stays as read; paint
// seeds off the screen are left out; what lies on the screen is drawn as always.
TEST_F(PreviewLayers, DamagedColourModesAndSeedsMakeNoPackageCallFail) {
    struct Case {
        int16_t mode;
        int used, entries;
    };
    for (const Case& c : {Case{5, 2, 16}, Case{-1, 2, 16}, Case{1, 1, 8}}) {
        SCOPED_TRACE(c.mode);
        sd_free_objects(screen.objects);
        add(every_kind());
        for (auto [x, y] : {std::pair{-1, 10}, {640, 10}, {700, 10}, {10, -1}, {10, 400}, {10, 450}}) {
            add(rec(ObjPaint{{0, kObjPaint}, int16_t(x), int16_t(y), 7, 3}));
            ObjTilePaint t{{0, kObjTilePaint}, int16_t(x), int16_t(y), 5, 32, {}};
            full_tile(t.tile);
            add(rec(t));
        }
        load();
        cfg_settings.screen.colour_mode = c.mode;  // as a settings file holds it
        for (int i = 0; i < 32; ++i) cfg_settings.palette.words[i] = uint16_t(0x100 + i);
        m.trace.clear();
        sd_draw_graphic_layer(0);
        EXPECT_TRUE(failed_calls.empty());
        const auto colours = blocks(0xA3);
        ASSERT_EQ(colours.size(), 1u);
        EXPECT_EQ(colours[0][4], c.used);
        const auto palette = blocks(0xA4);
        ASSERT_EQ(int(palette.size()), c.entries);
        for (int i = 0; i < c.entries; ++i) {
            EXPECT_EQ(palette[size_t(i)][0], i);
            EXPECT_EQ(word(palette[size_t(i)], 1), 0x100 + 8 * c.used + i);
        }
        EXPECT_EQ(cfg_settings.screen.colour_mode, c.mode);
        // Every object of every_kind(), and of the paints only the two on the screen.
        for (auto [vector, calls] : {std::pair{0xA6, 1}, {0xA7, 6}, {0xA8, 7}, {0xA9, 1}, {0xAA, 1},
                                     {0xAD, 2}})
            EXPECT_EQ(int(blocks(uint8_t(vector)).size()), calls) << std::hex << vector;
        EXPECT_EQ(px(400, 100), 6);  // inside the ellipse, filled in its second colour
    }
}

// Rows are scanned over the text columns and lines; a row is written text_columns cells
// long, and a row holding nothing in the scanned columns is left as the image shows it
// (its codes 0 shown as '.').
TEST_F(PreviewLayers, TextRowsAreWrittenWithinTheScannedLayer) {
    cell(10, 3, 'A');
    cell(45, 3, 'B');
    cell(60, 5, 'C');
    cell(79, 24, 'D');
    load();
    text_image("TXI", 5, 'Q');
    std::strcpy(cfg_settings.paths.names[1], "TXI");
    struct Case {
        const char* name;
        int16_t columns, fkey_line;
        int16_t last_row, last_column;  // 0: as derived
        const char* want;  // codes at (10, 3), (45, 3), (0, 5), (60, 5), (79, 24)
    };
    const Case cases[] = {
        {"80 x 25", 80, 0, 0, 0, "AB CD"},
        {"function-key line", 80, 1, 0, 0, "AB C."},
        {"40 columns", 40, 0, 0, 0, "A.QQ."},
        {"damaged bounds", 1000, 0, 300, 500, "AB CD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cfg_settings.screen.text_columns = c.columns;
        cfg_settings.screen.fkey_line = c.fkey_line;
        cfg_update_derived();
        if (c.last_row) cfg_settings.last_row = c.last_row;
        if (c.last_column) cfg_settings.last_column = c.last_column;
        static SettingsImage before;  // too large for the stack
        before = cfg_settings;
        sd_draw_text_layer(0);
        EXPECT_EQ(std::memcmp(&before, &cfg_settings, sizeof before), 0);  // nothing stored
        std::string got;
        for (auto [col, row] : {std::pair{10, 3}, {45, 3}, {0, 5}, {60, 5}, {79, 24}})
            got += code_at(col, row) ? char(code_at(col, row)) : '.';
        EXPECT_EQ(got, c.want);
    }
}

struct GridCase {
    const char* name;
    int16_t kind, columns, x_spacing, y_spacing, resolution, colour;
    size_t lines;
    int plane_code;
    std::vector<int> first_rows;  // the first rows of the grid
    int last_row;
    std::vector<std::tuple<int, int, int>> pixels;  // x, y, colour
};

TEST_F(PreviewLayers, GridKindsAndPitches) {
    load();
    const GridCase cases[] = {
        {"mesh", 1, 80, 2, 2, 3, 2, (25 + 1) + (80 + 1), 0x90, {0, 16, 32}, 399,
         {{8, 5, 2}, {9, 5, 0}, {639, 5, 2}, {5, 16, 2}, {5, 399, 2}}},
        {"dots", 0, 80, 0, 1, 3, 1, 51 * 2, 0x80, {0, 8, 16}, 399,
         {{0, 8, 1}, {1, 8, 0}, {2, 8, 1}, {639, 8, 1}, {0, 4, 0}}},
        {"32-pixel dots", 0, 40, 3, 2, 3, 4, 26 * 21, kGreenCode, {0, 16, 32}, 399,
         {{32, 16, 4}, {16, 16, 0}, {608, 16, 4}, {639, 16, 4}, {624, 16, 0}}},
        {"200 lines", 0, 80, 1, 0, 0, 4, 101 * 2, kGreenCode, {0, 2, 4}, 199,
         {{0, 198, 4}, {0, 199, 4}, {0, 200, 0}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenEnvironment& sc = cfg_settings.screen;
        sc.grid_kind = c.kind;
        sc.text_columns = c.columns;
        sc.grid_x_spacing = c.x_spacing;
        sc.grid_y_spacing = c.y_spacing;
        sc.resolution = c.resolution;
        sc.grid_colour = c.colour;
        cfg_update_derived();
        gr_clear();
        m.trace.clear();
        sd_draw_grid();
        const auto lines = plane_lines();
        ASSERT_EQ(lines.size(), c.lines);
        for (const PlaneLine& l : lines) ASSERT_EQ(l.plane_code, c.plane_code);
        const auto rows = grid_rows();
        EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 3), c.first_rows);
        EXPECT_EQ(rows.back(), c.last_row);
        for (auto [x, y, colour] : c.pixels) EXPECT_EQ(px(x, y), colour) << x << "," << y;
    }
}

// Values of the settings file that pick a table entry or a bound are held inside it, and
// a pitch of 0 draws no grid.
TEST_F(PreviewLayers, GridWithDamagedSettings) {
    load();
    ScreenEnvironment& sc = cfg_settings.screen;
    sc.grid_kind = 0;
    sc.grid_colour = 3;      // no plane of its own: green
    sc.grid_x_spacing = 9;   // the first dash pattern
    sc.grid_y_spacing = -2;  // the first y pitch, 4
    cfg_update_derived();
    cfg_settings.graphic_y_limit = 500;
    sd_draw_grid();
    auto lines = plane_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], (PlaneLine{0, 0, 639, 0, 0xAAAA, kGreenCode}));
    EXPECT_EQ(grid_rows()[1], 4);
    EXPECT_EQ(grid_rows().back(), 399);
    EXPECT_EQ(sc.grid_x_spacing, 9);  // nothing is stored back
    EXPECT_EQ(sc.grid_colour, 3);
    EXPECT_EQ(cfg_settings.graphic_y_limit, 500);

    for (int16_t scale : {0, 30, -1}) {
        SCOPED_TRACE(scale);
        cfg_settings.y_scale = scale;
        m.trace.clear();
        sd_draw_grid();
        EXPECT_TRUE(plane_lines().empty());
    }
}

TEST_F(PreviewLayers, GridPositionPutsTheObjectsOverOrUnderIt) {
    add(rec(ObjDot{{0, kObjDot}, 100, 50, 2}));
    load();
    struct Case {
        int16_t display, position;
        bool grid, grid_first, redrawn;
    };
    for (const Case& c : {Case{1, 0, true, false, false}, Case{1, 1, true, false, true},
                          Case{1, 2, true, true, false}, Case{0, 1, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.display << " " << c.position);
        cfg_settings.screen.grid_display = c.display;
        cfg_settings.screen.grid_position = c.position;
        m.trace.clear();
        sd_draw_graphic_layer(0);
        ASSERT_EQ(first_call(0x18) >= 0, c.grid);
        if (c.grid) {
            EXPECT_EQ(first_call(0x18) < first_call(0xA6), c.grid_first);
        }
        m.trace.clear();
        sd_redraw_grid_on_top();
        EXPECT_EQ(!plane_lines().empty(), c.redrawn);
    }
}

struct HandleCase {
    const char* name;
    std::vector<uint8_t> record;
    size_t lines;
    std::vector<Segment> some;  // among them
};

TEST_F(PreviewLayers, SelectionHandlesOfEachKind) {
    const std::vector<Segment> round_rect_strokes = {
        {200, 100, 210, 100}, {200, 100, 200, 108}, {290, 100, 300, 100}, {300, 100, 300, 108},
        {200, 160, 210, 160}, {200, 152, 200, 160}, {290, 160, 300, 160}, {300, 152, 300, 160}};
    const HandleCase cases[] = {
        {"dot", rec(ObjDot{{0, kObjDot}, 100, 50, 2}), 2, {{97, 47, 103, 53}, {97, 53, 103, 47}}},
        {"paint", rec(ObjPaint{{0, kObjPaint}, 70, 125, 7, 3}), 2, {{67, 122, 73, 128}}},
        {"line", rec(ObjLine{{0, kObjLine}, 10, 20, 300, 20, 4, 0, 0xFFFF}), 0, {}},
        {"rectangle", rec(ObjRectangle{{0, kObjRectangle}, 20, 100, 120, 150, 7, 0, 0, {}}), 0, {}},
        {"rounded rectangle, corners reversed",
         rec(ObjRoundRect{{0, kObjRoundRect}, 300, 160, 200, 100, 5, 10, 8}), 8, round_rect_strokes},
        {"ellipse", rec(ObjCircle{{0, kObjCircle}, 400, 100, 30, 20, 1, 0, 0, {}}), 5 * 4,
         {{367, 97, 373, 97}, {397, 77, 403, 77}, {397, 117, 403, 117}}},
        {"arc", rec(ObjArc{{0, kObjArc}, 400, 300, 40, 40, 3, 440, 300, 360, 300}), 3 * 4 + 2,
         {{400, 300, 440, 300}, {360, 300, 400, 300}, {437, 297, 443, 297}}},
        {"fan", rec(ObjFan{{0, kObjFan}, 500, 300, 40, 40, 2, 0, 540, 300, 460, 300, 0, {}}), 3 * 4,
         {{537, 297, 543, 297}, {457, 303, 463, 303}}},
        {"string", rec(ObjString{{0, kObjString}, 100, 300, 115, 315, 6, 0, 0, "AB"}), 4,
         {{100, 300, 115, 300}, {100, 315, 115, 315}}},
    };
    for (const HandleCase& c : cases) {
        SCOPED_TRACE(c.name);
        sd_free_objects(screen.objects);
        add(c.record);
        load();
        sd_draw_selection_handles();
        const auto got = segments();
        EXPECT_EQ(got.size(), c.lines);
        for (const Segment& s : c.some)
            EXPECT_NE(std::find(got.begin(), got.end(), s), got.end()) << s.x1 << "," << s.y1;
        for (const PlaneLine& l : plane_lines()) EXPECT_EQ(l.plane_code, kGreenCode);
        // The object stays as stored.
        const auto* o = reinterpret_cast<const uint8_t*>(cfg_settings.objects.objects[0]);
        EXPECT_EQ(std::vector<uint8_t>(o, o + c.record.size()), c.record);
    }
}

TEST_F(PreviewLayers, HandlesComeWithGraphicEditingOnly) {
    add(rec(ObjDot{{0, kObjDot}, 100, 50, 2}));
    load();
    struct Case {
        int16_t start_mode, edit_kind;
        bool handles;
    };
    for (const Case& c : {Case{1, 5, true}, Case{1, 12, true}, Case{1, 4, false}, Case{0, 5, false}}) {
        SCOPED_TRACE(testing::Message() << c.start_mode << " " << c.edit_kind);
        cfg_settings.startup.start_mode = c.start_mode;
        cfg_settings.startup.edit_kind = c.edit_kind;
        m.trace.clear();
        sd_draw_graphic_layer(0);
        EXPECT_EQ(plane_lines().size(), c.handles ? 2u : 0u);
    }
}

TEST_F(PreviewLayers, EditOutlineOfEachKind) {
    add(every_kind());
    load();
    struct Case {
        uint16_t object;
        size_t lines;
        std::vector<Segment> some;
    };
    const Case cases[] = {
        {0, 2, {{7, 17, 13, 23}}},                          // dot: a cross on the first point
        {1, 1, {{10, 20, 50, 60}}},                         // line
        {2, 4, {{10, 20, 50, 20}, {50, 21, 50, 59}}},       // rectangle
        {3, 8, {{10, 26, 18, 20}, {42, 60, 50, 54}}},       // rounded: box and chamfers
        {4, 6, {{92, 104, 108, 104}, {93, 110, 107, 110}}}, // ellipse: box and cross
        {5, 2, {{10, 20, 100, 110}, {50, 60, 100, 110}}},   // arc: the arms
        {6, 2, {{10, 20, 100, 110}}},                       // fan
        {7, 2, {{7, 17, 13, 23}}},                          // paint
        {8, 2, {{7, 17, 13, 23}}},                          // tile paint
        {9, 4, {{10, 60, 50, 60}}},                         // string: its box
        {10, 0, {}},                                        // no such object
        {0xFFFF, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        const EditOutline outline{10, 20, 50, 60, 100, 110, 8, 6, {0, 0}, c.object};
        m.trace.clear();
        sd_draw_edit_outline(&outline);
        const auto got = segments();
        EXPECT_EQ(got.size(), c.lines);
        for (const Segment& s : c.some)
            EXPECT_NE(std::find(got.begin(), got.end(), s), got.end()) << s.x1 << "," << s.y1;
    }
}

// Under a script: what has been drawn at each snap, and in all once the layer returned.
struct StepCase {
    const char* name;
    bool graphic;
    int16_t step;
    const char* script;
    std::map<std::string, int> at_snaps;
    int drawn;
};

TEST_F(PreviewLayers, StepModeWaitsForAnAnswerBeforeEachRowOrObject) {
    for (int i = 0; i < 5; ++i) add(rec(ObjDot{{0, kObjDot}, int16_t(10 * i), 50, 2}));
    for (int r = 0; r < 3; ++r) cell(0, r, char('a' + r));
    load();
    const StepCase cases[] = {
        {"moves never advance, a key, a click and a shift key do", true, 1,
         "snap a\nmove 40 0\nwait 2\nmove 0 30\nwait 2\nsnap b\nkey a\nsnap c\nclick left\n"
         "snap d\nhold shift\nsnap e\nkey ESC\n",
         {{"a", 0}, {"b", 0}, {"c", 1}, {"d", 2}, {"e", 3}}, 5},
        {"a right click draws the rest at once", true, 1, "snap a\nkey x\nsnap b\nclick right\n",
         {{"a", 0}, {"b", 1}}, 5},
        {"no waiting outside step mode", true, 0, "", {}, 5},
        {"text rows", false, 1, "snap a\nkey x\nsnap b\nkey ESC\n", {{"a", 0}, {"b", 1}}, 3},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        release_input();
        auto drawn = [&] {
            if (c.graphic) return int(blocks(0xA6).size());
            int rows = 0;
            for (int r = 0; r < 3; ++r) rows += code_at(0, r) == 'a' + r;
            return rows;
        };
        std::map<std::string, int> at_snaps;
        on_snap = [&](const std::string& name) { at_snaps[name] = drawn(); };
        m.trace.clear();
        const int result = run(c.script, [&] {
            if (c.graphic)
                sd_draw_graphic_layer(c.step);
            else
                sd_draw_text_layer(c.step);
            return 0;
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(at_snaps, c.at_snaps);
        EXPECT_EQ(drawn(), c.drawn);
    }
}

}  // namespace
}  // namespace preview_test
