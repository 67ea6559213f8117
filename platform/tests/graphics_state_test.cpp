// The graphics layer's state, modes, palettes, cell conversions and its call path, checked
// against the package's display state, the planes and the machine's trace.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pc98/cpu.h"
#include "platform/tests/graphics_fixture.h"
#include "testsupport/default_palettes.h"

namespace {

using platform_test::GraphicsTest;
using pc98::FarPtr;

TEST_F(GraphicsTest, StartsAt200LinesUntilAScreenModeSucceeds) {
    EXPECT_EQ(gr_lines(), 200);
    EXPECT_EQ(gr_colours(), 8);
    EXPECT_EQ(gr_planes(), 3);
    EXPECT_EQ(gr_screen_mode(), 0);
    EXPECT_EQ(gr_colour_mode(), 0);

    pkg.fail_next(0xA1, 1);
    m.trace.clear();
    EXPECT_EQ(gr_set_screen(3, 0, 0, 1), 1);
    EXPECT_EQ(gr_lines(), 200);
    EXPECT_EQ(gr_screen_mode(), 0);
    EXPECT_TRUE(m.trace.port_writes(0x68).empty());

    EXPECT_EQ(gr_set_screen(3, 0, 0, 1), 0);
    EXPECT_EQ(gr_lines(), 400);
    EXPECT_EQ(gr_screen_mode(), 3);
    EXPECT_EQ(m.trace.port_writes(0x68), std::vector<uint8_t>{0x08});
    std::vector<uint8_t> b = last_block(0xA1);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 4), (std::vector<uint8_t>{3, 0, 0, 1}));
}

TEST_F(GraphicsTest, StartPointsThePackageVectorsAndAnIdleHandler) {
    for (int i = 0; i < pc98::peekw(FarPtr(0xF990, 0)); ++i) {
        FarPtr entry(0xF990, uint16_t(4 + 4 * i));
        pc98::setvect(uint8_t(pc98::peekw(entry)), FarPtr());  // undone by the next start
    }
    ASSERT_EQ(gr_init(), 0);
    EXPECT_EQ(pc98::getvect(0xA5), FarPtr(0xF990, pc98::peekw(FarPtr(0xF990, 4 + 4 * 5 + 2))));
    FarPtr idle = pc98::getvect(0xC5);
    EXPECT_EQ(pc98::peekb(idle), 0xCF);
    pc98::Regs r{};
    pc98::int86(0xC5, &r, &r);  // does nothing, and does not fault

    gr_term();
    EXPECT_EQ(pc98::getvect(0xC5), idle);
}

TEST_F(GraphicsTest, StartReportsThePackagesFailure) {
    pkg.set_ginit_fails(true);
    EXPECT_EQ(gr_init(), 3);
}

TEST_F(GraphicsTest, BlockGoesToTheWorkSegmentInsideTheScratchArea) {
    gr_clear();
    auto calls = m.trace.interrupts(0xA5);
    ASSERT_FALSE(calls.empty());
    uint16_t ds = calls.back().sregs.ds;
    EXPECT_EQ(calls.back().regs.x.bx, 0x16BC);
    uint32_t area = m.reserve_static("gr_work_area", 6000).linear();
    uint32_t seg_start = uint32_t(ds) * 16;
    EXPECT_GE(seg_start, area + 1);
    EXPECT_LE(seg_start, area + 16);
    EXPECT_LE(seg_start + 0x16EE, area + 6000);
}

TEST_F(GraphicsTest, ScreenModeLinesAndBrightness) {
    struct Case {
        int16_t mode, brightness;
        int16_t lines;
        uint8_t port;
    };
    const Case cases[] = {{2, 0, 400, 0x08}, {3, 0, 400, 0x08}, {0, 1, 200, 0x08},
                          {1, 0, 200, 0x09}, {0, 5, 200, 0x09}};
    for (const Case& c : cases) {
        gr_set_200line_brightness(c.brightness);
        m.trace.clear();
        ASSERT_EQ(gr_set_screen(c.mode, 0, 0, 1), 0);
        EXPECT_EQ(gr_lines(), c.lines) << c.mode;
        EXPECT_EQ(m.trace.port_writes(0x68), std::vector<uint8_t>{c.port}) << c.mode << " " << c.brightness;
        EXPECT_EQ(gm.state.lines(), c.lines);
    }
}

TEST_F(GraphicsTest, ColourModesSetPaletteSizeAndPlanesEvenWhenTheCallFails) {
    struct Case {
        int16_t mode, colours, planes;
        bool fail;
    };
    const Case cases[] = {{2, 16, 4, false}, {0, 8, 3, false}, {1, 8, 3, false}, {2, 16, 4, true}};
    for (const Case& c : cases) {
        if (c.fail) pkg.fail_next(0xA3, 1);
        gr_call_block.bytes[0] = 0x5A;
        EXPECT_EQ(gr_set_colours(7, 0, 0, c.mode), c.fail ? 1 : 0);
        EXPECT_EQ(gr_colour_mode(), c.mode);
        EXPECT_EQ(gr_colours(), c.colours);
        EXPECT_EQ(gr_planes(), c.planes);
        std::vector<uint8_t> b = last_block(0xA3);
        EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 5),
                  (std::vector<uint8_t>{0x5A, 0, 0, 7, uint8_t(c.mode)}));
        if (!c.fail) {
            EXPECT_EQ(gm.state.colour_mode, c.mode);
        }
    }
}

TEST_F(GraphicsTest, DefaultPalettesAreTheTableAndWhatEachColourModeLoads) {
    using testsupport::kDefaultPaletteWords;
    PaletteTable table{};
    gr_copy_default_palettes(&table);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(table.words[i], kDefaultPaletteWords[i]) << i;
    for (int16_t mode = 0; mode <= 2; ++mode) {
        ASSERT_EQ(gr_set_colours(7, 0, 0, mode), 0);
        for (int i = 0; i < gr_colours(); ++i)
            EXPECT_EQ(gm.state.palette[i], kDefaultPaletteWords[testsupport::kPaletteFirst[mode] + i])
                << mode << " " << i;
    }
}

TEST_F(GraphicsTest, PaletteEntryReachesThePackage) {
    ASSERT_EQ(gr_set_colours(7, 0, 0, 2), 0);
    EXPECT_EQ(gr_set_palette(12, 0x4A7), 0);
    EXPECT_EQ(gm.state.palette[12], 0x4A7);
    std::vector<uint8_t> b = last_block(0xA4);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 3), (std::vector<uint8_t>{12, 0xA7, 0x04}));
}

TEST(GraphicsBoard, SixteenColourTestReadsTheBiosWorkArea) {
    for (bool board : {true, false}) {
        pc98::Machine m{testsupport::traced_config()};
        pc98::MachineScope scope{m};
        pc98::video::GraphicsOptions o;
        o.board16 = board;
        pc98::video::install_graphics(m, nullptr, o);
        EXPECT_EQ(gr_has_16_colours(), board ? 1 : 0);
        pc98::pokeb(FarPtr(0, 0x054C), 0x03);  // two of the three bits are not enough
        EXPECT_EQ(gr_has_16_colours(), 0);
    }
}

TEST_F(GraphicsTest, PixelsToCellsAndBack) {
    struct Case {
        int16_t columns, rows, mode;  // screen mode 3: 400 lines, 0: 200
        int16_t x, y, col, row;
    };
    const Case cases[] = {
        {80, 25, 3, 639, 399, 79, 24}, {80, 25, 3, 0, 0, 0, 0},     {80, 25, 3, 7, 15, 0, 0},
        {80, 25, 3, 8, 16, 1, 1},      {40, 25, 3, 639, 399, 39, 24}, {40, 25, 3, 15, 0, 0, 0},
        {40, 25, 3, 16, 0, 1, 0},      {80, 20, 3, 0, 399, 0, 19},  {80, 20, 3, 0, 19, 0, 0},
        {80, 20, 3, 0, 20, 0, 1},      {80, 25, 0, 639, 199, 79, 24}, {80, 25, 0, 0, 8, 0, 1},
    };
    for (const Case& c : cases) {
        tv_state.columns = c.columns;
        tv_state.rows = c.rows;
        ASSERT_EQ(gr_set_screen(c.mode, 0, 0, 1), 0);
        int16_t col = -1, row = -1;
        gr_pixel_to_cell(c.x, c.y, &col, &row);
        EXPECT_EQ(col, c.col) << c.columns << "x" << c.rows << " at " << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.columns << "x" << c.rows << " at " << c.x << "," << c.y;
    }
}

TEST_F(GraphicsTest, CellToPixelAnchors) {
    struct Case {
        int16_t columns, col, row, anchor, x, y;
    };
    const Case cases[] = {
        {80, 79, 24, 8, 639, 399}, {80, 0, 0, 4, 3, 7},   {80, 0, 0, 0, 0, 0},
        {80, 2, 3, 1, 19, 48},     {80, 2, 3, 2, 23, 48}, {80, 2, 3, 3, 16, 55},
        {80, 2, 3, 5, 23, 55},     {80, 2, 3, 6, 16, 63}, {80, 2, 3, 7, 19, 63},
        {40, 39, 24, 8, 639, 399}, {40, 1, 0, 4, 23, 7},  {40, 1, 1, 0, 16, 16},
    };
    ASSERT_EQ(gr_set_screen(3, 0, 0, 1), 0);
    for (const Case& c : cases) {
        tv_state.columns = c.columns;
        int16_t x = -1, y = -1;
        gr_cell_to_pixel(c.col, c.row, c.anchor, &x, &y);
        EXPECT_EQ(x, c.x) << c.columns << " cols, cell " << c.col << "," << c.row << " anchor " << c.anchor;
        EXPECT_EQ(y, c.y) << c.columns << " cols, cell " << c.col << "," << c.row << " anchor " << c.anchor;
    }
}

// What the error hook saw.
std::vector<std::pair<int16_t, int16_t>> g_hook_calls;
void recording_hook(int16_t id, int16_t status) { g_hook_calls.emplace_back(id, status); }

TEST_F(GraphicsTest, ErrorHookGetsEachCallsId) {
    uint8_t* mtile = pc98::host_of(m.reserve_static("test tile", 2));
    mtile[0] = 0xFF;
    struct Case {
        const char* name;
        uint8_t vector;
        int16_t id;
        std::function<int16_t()> call;
    };
    const std::vector<Case> cases = {
        {"screen", 0xA1, 1, [] { return gr_set_screen(3, 0, 0, 1); }},
        {"colours", 0xA3, 3, [] { return gr_set_colours(7, 0, 0, 0); }},
        {"palette", 0xA4, 4, [] { return gr_set_palette(1, 1); }},
        {"clear", 0xA5, 5, [] { return gr_clear(); }},
        {"point", 0xA6, 6, [] { return gr_pset(1, 1, 7); }},
        {"line", 0xA7, 7, [] { return gr_line(0, 0, 9, 9, 7, 0, 0); }},
        {"box", 0xA7, 8, [] { return gr_box(0, 0, 9, 9, 7, 0, 0, 0, nullptr); }},
        {"ellipse", 0xA8, 9, [] { return gr_ellipse(50, 50, 9, 9, 7, 0, 0, nullptr); }},
        {"arc", 0xA8, 10, [] { return gr_arc(50, 50, 9, 9, 7, 59, 50, 50, 41); }},
        {"fan", 0xA8, 11, [] { return gr_circle(50, 50, 9, 9, 7, 1, 59, 50, 50, 41, 0, nullptr); }},
        {"paint", 0xA9, 12, [] { return gr_paint(5, 5, 2, 7); }},
        {"tile paint", 0xAA, 13, [mtile] { return gr_tile_paint(5, 5, 7, mtile, 2); }},
        {"character", 0xAD, 16, [] { return gr_put_char(0, 0, 0x8041, 0, 1, 7, 0); }},
    };
    gr_set_error_hook(recording_hook);
    for (const Case& c : cases) {
        g_hook_calls.clear();
        EXPECT_EQ(c.call(), 0) << c.name;
        EXPECT_TRUE(g_hook_calls.empty()) << c.name;
        pkg.fail_next(c.vector, 2);
        EXPECT_EQ(c.call(), 2) << c.name;
        EXPECT_EQ(g_hook_calls, (std::vector<std::pair<int16_t, int16_t>>{{c.id, 2}})) << c.name;
    }

    g_hook_calls.clear();
    gr_set_error_hook(nullptr);
    pkg.fail_next(0xA5, 2);
    EXPECT_EQ(gr_clear(), 2);
    EXPECT_TRUE(g_hook_calls.empty());
}

// A hook that makes package calls of its own, which fail too.
pc98::video::GraphicsPackage* g_pkg = nullptr;
void calling_hook(int16_t id, int16_t status) {
    g_hook_calls.emplace_back(id, status);
    g_pkg->fail_next(0xA5, 3);
    EXPECT_EQ(gr_clear(), 3);  // only its status comes back
}
void throwing_hook(int16_t id, int16_t status) {
    g_hook_calls.emplace_back(id, status);
    throw pc98::ProgramExit{1};
}

TEST_F(GraphicsTest, ErrorHookIsNeverReentered) {
    g_pkg = &pkg;
    g_hook_calls.clear();
    gr_set_error_hook(calling_hook);
    pkg.fail_next(0xA6, 2);
    EXPECT_EQ(gr_pset(0, 0, 1), 2);
    EXPECT_EQ(g_hook_calls, (std::vector<std::pair<int16_t, int16_t>>{{6, 2}}));

    // Once the hook has returned, or left by ending the program, it is called again.
    gr_set_error_hook(throwing_hook);
    pkg.fail_next(0xA6, 2);
    EXPECT_THROW(gr_pset(0, 0, 1), pc98::ProgramExit);
    pkg.fail_next(0xA7, 4);
    EXPECT_THROW(gr_line(0, 0, 1, 1, 1, 0, 0), pc98::ProgramExit);
    EXPECT_EQ(g_hook_calls.size(), 3u);
    EXPECT_EQ(g_hook_calls.back(), (std::pair<int16_t, int16_t>{7, 4}));
}

TEST_F(GraphicsTest, TermLeavesBothPagesClearAtDigitalColoursAndPageZero) {
    ASSERT_EQ(gr_set_colours(7, 0, 0, 2), 0);
    for (int page = 0; page < 2; ++page)
        for (int p = 0; p < 4; ++p) gm.plane(page, p)[100] = 0xFF;
    gr_set_screen(0, 0, 1, 1);
    m.trace.clear();
    gr_term();
    for (int page = 0; page < 2; ++page)
        for (int p = 0; p < 4; ++p) EXPECT_EQ(gm.plane(page, p)[100], 0) << page << " " << p;
    EXPECT_EQ(gm.state.access_page, 0);
    EXPECT_EQ(gm.state.colour_mode, 0);
    EXPECT_TRUE(gm.state.lines400);
    EXPECT_EQ(m.trace.port_writes(0x68).front(), 0x08);
    EXPECT_EQ(gr_colour_mode(), 0);
    EXPECT_EQ(gr_lines(), 400);
}

}  // namespace
