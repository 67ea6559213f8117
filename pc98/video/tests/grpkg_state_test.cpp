// The package's entry table and ANK table in F990h, the 16-colour report, GINIT, GSCREEN,
// GCOLOR1, GCOLOR2, GCLS, the statuses of bad values, fault injection and the BIOS line.
#include <cstdlib>

#include "pc98/video/tests/grpkg_fixture.h"

namespace pc98::video::testing {
namespace {

TEST_F(PackageTest, EntryTableInstallsTheVectorsAndItsLastOffsetIsTheAnkTable) {
    const uint16_t rom = grpkg::kRomSeg;
    ASSERT_EQ(m.mem.peekw(FarPtr(rom, 0)), 14);
    // Install the vectors from the table, as the system does at start, after wiping them.
    for (int v = 0xA0; v <= 0xAD; ++v) m.set_vector(uint8_t(v), FarPtr());
    for (int i = 0; i < 14; ++i) {
        FarPtr e(rom, uint16_t(4 + i * 4));
        EXPECT_EQ(m.mem.peekw(e), 0xA0 + i);
        m.set_vector(uint8_t(m.mem.peekw(e)), FarPtr(rom, m.mem.peekw(e + 2)));
    }
    EXPECT_EQ(call(0xA0), 0);
    clear_block();
    words({8, 0, 0x8041}), b(8, 7);
    EXPECT_EQ(call(0xAD), 0);  // the handler whose offset is the table pointer
    EXPECT_NE(count(0), kScreenWidth * kScreenHeight);

    uint16_t base = m.mem.peekw(FarPtr(rom, 0x3A));
    for (int code : {0x00, 0x41, 0x42, 0xFF})
        for (int r = 0; r < 16; ++r)
            EXPECT_EQ(m.mem.peek(FarPtr(rom, uint16_t(base + (code - 0x42) * 16 + r))), code ^ r)
                << "code " << code << " row " << r;
}

TEST(PackageSetupTest, BiosWorkAreaReportsTheSixteenColourBoard) {
    for (bool board : {true, false}) {
        Machine m;
        MachineScope scope(m);
        m.mem.poke(FarPtr(0, 0x54C), 0x40);
        install_graphics(m, nullptr, GraphicsOptions{board, false});
        EXPECT_EQ(m.mem.peek(FarPtr(0, 0x54C)), board ? 0x47 : 0x40);
    }
}

TEST(PackageSetupTest, EnvironmentSettings) {
    setenv("PC98_16COLOR", "0", 1);
    setenv("PC98_GINIT_FAIL", "1", 1);
    GraphicsOptions o = graphics_options_from_environment();
    unsetenv("PC98_16COLOR");
    unsetenv("PC98_GINIT_FAIL");
    EXPECT_FALSE(o.board16);
    EXPECT_TRUE(o.ginit_fails);
    GraphicsOptions d = graphics_options_from_environment();
    EXPECT_TRUE(d.board16);
    EXPECT_FALSE(d.ginit_fails);
}

TEST_F(PackageTest, GinitResetsScreenColoursAndPages) {
    gm.state = DisplayState{false, false, 1, 0, 2, {}};
    gm.set_access_page(1);
    EXPECT_EQ(call(0xA0), 0);
    const DisplayState& st = gm.state;
    EXPECT_TRUE(st.lines400);
    EXPECT_TRUE(st.graphics_shown);
    EXPECT_EQ(st.display_page, 0);
    EXPECT_EQ(st.access_page, 0);
    EXPECT_EQ(st.colour_mode, 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(st.palette[i], i);
    EXPECT_EQ(pkg.background(), 0);
}

TEST_F(PackageTest, GscreenModesSwitchesPagesAndBadValues) {
    struct Case {
        uint8_t mode, hide, page, display, status;
        bool lines400, shown;
        int access, shown_page;
    };
    const Case cases[] = {
        {3, 0, 0, 1, 0, true, true, 0, 0},   // every screen of the tools
        {3, 3, 0, 1, 0, true, false, 0, 0},  // hidden under the key help
        {0, 0, 0, 1, 0, false, true, 0, 0},  // 640 x 200
        {2, 0, 1, 1, 0, true, true, 1, 0},   // drawing page 1, showing page 0
        {3, 0, 0, 2, 0, true, true, 0, 1},   // showing page 1
        {4, 0, 0, 1, 1, true, true, 0, 0},   // bad mode
        {3, 0, 2, 1, 1, true, true, 0, 0},   // bad page
        {3, 0, 0, 9, 1, true, true, 0, 0},   // bad display code
    };
    for (const Case& c : cases) {
        call(0xA0);
        b(0, c.mode), b(1, c.hide), b(2, c.page), b(3, c.display);
        EXPECT_EQ(call(0xA1) != 0, c.status != 0) << int(c.mode) << " " << int(c.page);
        EXPECT_EQ(gm.state.lines400, c.lines400);
        EXPECT_EQ(gm.state.graphics_shown, c.shown);
        EXPECT_EQ(gm.state.access_page, c.access);
        EXPECT_EQ(gm.state.display_page, c.shown_page);
    }
}

TEST_F(PackageTest, PagesKeepTheirContentsAcrossTheWindows) {
    call(0xA0);
    const FarPtr blue(0xA800, 0);
    // Page 1 active: the package and the CPU window both reach it.
    b(0, 3), b(1, 0), b(2, 1), b(3, 1);
    ASSERT_EQ(call(0xA1), 0);
    words({0, 0}), b(4, 1);
    call(0xA6);
    EXPECT_EQ(m.mem.peek(blue), 0x80);
    EXPECT_EQ(px(0, 0, 1), 1);
    EXPECT_EQ(px(0, 0, 0), 0);
    // Back to page 0 through port A6h: the window shows page 0, page 1 is kept.
    const uint8_t* window = m.mem.data() + 0xA8000;
    outp(0xA6, 0);
    EXPECT_EQ(m.mem.peek(blue), 0x00);
    EXPECT_EQ(gm.plane(0, 0), window);  // pointers into the window stay valid
    EXPECT_EQ(px(0, 0, 1), 1);
    // GCLS clears the active page only.
    b(1, 1);  // background blue
    b(2, 0xFF), b(3, 0xFF), b(4, 0xFF);
    ASSERT_EQ(call(0xA3), 0);
    ASSERT_EQ(call(0xA5), 0);
    EXPECT_EQ(px(639, 399, 0), 1);
    EXPECT_EQ(px(639, 399, 1), 0);
    EXPECT_EQ(m.mem.peek(FarPtr(0xB000, 0)), 0x00);
    outp(0xA6, 1);
    EXPECT_EQ(m.mem.peek(blue), 0x80);
}

TEST_F(PackageTest, Gcolor1ShowsTheModesPaletteAndOnlyGinitReloadsTheDefaults) {
    call(0xA0);
    ASSERT_EQ(colour_mode(2), 0);
    EXPECT_EQ(gm.state.colour_mode, 2);
    EXPECT_EQ(gm.state.palette[8], 0x777);  // the analogue defaults from GINIT
    EXPECT_EQ(gm.state.palette[15], 0xAAA);
    // Entries programmed in either palette survive every change of the colour mode.
    b(0, 8), w(1, 0x123);
    ASSERT_EQ(call(0xA4), 0);
    ASSERT_EQ(colour_mode(2), 0);
    EXPECT_EQ(gm.state.palette[8], 0x123);
    ASSERT_EQ(colour_mode(1), 0);  // modes 1 and 2 show the same analogue palette
    EXPECT_EQ(gm.state.palette[4], 0xF00);
    EXPECT_EQ(gm.state.palette[8], 0x123);
    ASSERT_EQ(colour_mode(0), 0);
    EXPECT_EQ(gm.state.palette[4], 4);
    b(0, 4), w(1, 6);
    ASSERT_EQ(call(0xA4), 0);
    ASSERT_EQ(colour_mode(2), 0);
    EXPECT_EQ(gm.state.palette[8], 0x123);
    EXPECT_EQ(gm.state.palette[4], 0xF00);
    ASSERT_EQ(colour_mode(0xFF), 0);  // FFh keeps the mode and its palette
    EXPECT_EQ(gm.state.colour_mode, 2);
    ASSERT_EQ(colour_mode(0), 0);
    EXPECT_EQ(gm.state.palette[4], 6);
    EXPECT_NE(colour_mode(3), 0);
    EXPECT_EQ(gm.state.colour_mode, 0);
    // GINIT puts both palettes back to their defaults.
    ASSERT_EQ(call(0xA0), 0);
    EXPECT_EQ(gm.state.palette[4], 4);
    ASSERT_EQ(colour_mode(2), 0);
    EXPECT_EQ(gm.state.palette[8], 0x777);
}

TEST_F(PackageTest, Gcolor2ProgramsOneEntryWithinThePalette) {
    struct Case {
        uint8_t mode, index;
        uint16_t colour;
        bool ok;
    };
    const Case cases[] = {
        {0, 3, 6, true},       {0, 7, 0, true},      {0, 8, 1, false},
        {0, 2, 8, false},      {1, 7, 0xFFF, true},  {1, 8, 0x111, false},
        {2, 15, 0x5A3, true},  {2, 16, 0x111, false}, {2, 4, 0x1000, false},
    };
    for (const Case& c : cases) {
        call(0xA0);
        ASSERT_EQ(colour_mode(c.mode), 0);
        auto before = gm.state.palette;
        b(0, c.index), w(1, c.colour);
        EXPECT_EQ(call(0xA4) == 0, c.ok) << int(c.mode) << " " << int(c.index);
        auto expected = before;
        if (c.ok) expected[c.index] = c.colour;
        EXPECT_EQ(gm.state.palette, expected);
    }
}

TEST_F(PackageTest, UnusedCallsFailAndInjectedStatusesComeOnce) {
    for (uint8_t n : {0xA2, 0xAB, 0xAC}) EXPECT_NE(call(n), 0) << int(n);

    clear_block();
    words({5, 5}), b(4, 7);
    pkg.fail_next(0xA6, 0x23);
    EXPECT_EQ(call(0xA6), 0x23);
    EXPECT_EQ(px(5, 5), 0);  // the failing call drew nothing
    EXPECT_EQ(call(0xA6), 0);
    EXPECT_EQ(px(5, 5), 7);

    pkg.set_ginit_fails(true);
    EXPECT_NE(call(0xA0), 0);
    pkg.set_ginit_fails(false);
    EXPECT_EQ(call(0xA0), 0);
}

TEST(PackageSetupTest, GinitFailsWhenTheOptionSaysSo) {
    Machine m;
    MachineScope scope(m);
    install_graphics(m, nullptr, GraphicsOptions{true, true});
    Regs r{};
    EXPECT_NE(int86(0xA0, &r, &r) >> 8, 0);
}

// INT 18h AH=47h with the block the system writes.
struct BiosLineTest : PackageTest {
    void line(uint8_t plane, int x1, int y1, int x2, int y2, uint16_t pattern) {
        clear_block();
        b(0, 7), b(2, 1), b(40, 1);
        w(8, x1), w(10, y1), w(22, x2), w(24, y2), w(32, pattern);
        Regs r{};
        r.h.ah = 0x47;
        r.h.ch = plane;
        r.x.bx = kBlockOff;
        SRegs s = m.program_sregs();
        s.ds = kWorkSeg;
        int86x(0x18, &r, &r, &s);
    }
};

TEST_F(BiosLineTest, ComplementsOnePlaneAlongThePatternAndTwiceRestores) {
    fill_screen(2);  // red everywhere
    line(0xA0, 10, 3, 25, 3, 0xC003);  // green: bits 15, 14, 1, 0
    for (int x = 8; x <= 28; ++x) {
        bool on = x == 10 || x == 11 || x == 24 || x == 25;
        EXPECT_EQ(px(x, 3), on ? 6 : 2) << x;
    }
    line(0xA0, 10, 3, 25, 3, 0xC003);
    EXPECT_EQ(count(2), kScreenWidth * kScreenHeight);

    struct Case {
        uint8_t ch;
        int colour;
    };
    for (Case c : {Case{0x80, 3}, Case{0x90, 0}, Case{0xA0, 6}}) {
        line(c.ch, 639, 399, 600, 380, 0xFFFF);
        EXPECT_EQ(px(639, 399), c.colour);
        EXPECT_EQ(px(600, 380), c.colour);
        line(c.ch, 639, 399, 600, 380, 0xFFFF);
    }
    // Off the screen only its visible part is drawn; twice it is gone again.
    line(0x80, -50, -50, 700, 700, 0xFFFF);
    EXPECT_EQ(px(0, 0), 3);
    EXPECT_EQ(px(399, 399), 3);
    EXPECT_EQ(count(3), 400);
    line(0x80, -50, -50, 700, 700, 0xFFFF);
    EXPECT_EQ(count(2), kScreenWidth * kScreenHeight);
}

TEST_F(BiosLineTest, DrawsOnTheCpuAccessPage) {
    outp(0xA6, 1);
    line(0x80, 0, 0, 7, 0, 0xFFFF);
    EXPECT_EQ(m.mem.peek(FarPtr(0xA800, 0)), 0xFF);
    EXPECT_EQ(gm.plane(0, 0)[0], 0x00);
}

}  // namespace
}  // namespace pc98::video::testing
