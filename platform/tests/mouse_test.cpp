// The mouse driver on the machine's bus mouse and interrupt controllers: what the handler
// publishes and draws, how it ends the interrupt, and the exclusive-or pointer's bytes.
#include "platform/mouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "pc98/cpu.h"
#include "pc98/devices/bus_mouse.h"
#include "pc98/machine.h"
#include "pc98/video/display.h"
#include "pc98/video/grpkg.h"
#include "platform/tests/traced_machine.h"

namespace {

using pc98::video::BusMouse;
using pc98::video::InterruptControllers;

struct DrawCall {
    int x, y, show;
    bool operator==(const DrawCall&) const = default;
};
std::vector<DrawCall> g_draws;

void recording_drawer(int16_t x, int16_t y, int16_t show) {
    g_draws.push_back({x, y, show});
}

struct MouseTest : platform_test::TracedMachine {
    BusMouse& mouse = pc98::video::install_mouse(m, true);
    InterruptControllers& pic = *m.find<InterruptControllers>();

    MouseTest() {
        g_draws.clear();
    }
    // Time passing while the main flow works (its platform entries end any idle wait).
    void ticks(int n) {
        m.pass_time(uint64_t(n) * pc98::kNsPerTick);
        m.entry();
    }
    void start() {
        ASSERT_EQ(ms_init(), 0);
        ms_set_cursor_drawer(recording_drawer);
    }
    std::array<int, 4> state() const {
        int16_t x, y, l, r;
        ms_get_state(&x, &y, &l, &r);
        return {x, y, l, r};
    }
};

TEST_F(MouseTest, InitOpensTheInterruptAndTermClosesOnlyWhatNothingElseUses) {
    const pc98::FarPtr before = pc98::getvect(0x15);
    ASSERT_EQ(ms_init(), 0);
    EXPECT_EQ(m.trace.port_writes(0x7FDF), (std::vector<uint8_t>{0x90, 0x0F, 0x0E, 0x08}));
    EXPECT_EQ(m.trace.port_writes(0xBFDB), std::vector<uint8_t>{0x00});
    EXPECT_EQ(pc98::getvect(0x15), pc98::far_proc(ms_interrupt));
    EXPECT_TRUE(mouse.interrupt_running());
    const CursorDrawer installed = ms_state.drawer;  // a copy: the packed field is unaligned
    EXPECT_EQ(installed, &ms_null_drawer);
    ticks(2);
    EXPECT_EQ(ms_tick, 1) << "the handler runs on its own";
    ms_term();

    struct Case {
        uint8_t slave_mask_before;
        uint8_t slave_after, master_cascade_after;
    };
    const Case cases[] = {{0xDF, 0xFF, 0x80}, {0x9F, 0xBF, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.slave_mask_before));
        ASSERT_EQ(ms_init(), 0);
        pc98::outp(0x0A, c.slave_mask_before);
        ms_term();
        EXPECT_EQ(pc98::inp(0x0A), c.slave_after);
        EXPECT_EQ(pc98::inp(0x02) & 0x80, c.master_cascade_after);
        EXPECT_EQ(m.trace.port_writes(0x7FDF).back(), 0x09);
    }
    EXPECT_EQ(pc98::getvect(0x15), before) << "the vector of the first init came back";
    EXPECT_FALSE(mouse.interrupt_running());
}

TEST(MouseAbsentTest, InitFailsAndChangesNothing) {
    pc98::Machine m(testsupport::traced_config());
    pc98::MachineScope scope(m);
    pc98::video::install_mouse(m, false);
    const pc98::FarPtr before = pc98::getvect(0x15);
    EXPECT_EQ(ms_init(), 1);
    EXPECT_TRUE(m.trace.of_kind(pc98::TraceEvent::Kind::PortOut).empty());
    EXPECT_EQ(pc98::getvect(0x15), before);
}

TEST_F(MouseTest, MovementStaysInTheRangeButARequestIsTakenAsItIs) {
    start();
    struct Step {
        std::string name;
        std::function<void()> act;
        int x, y;
    };
    // The mouse moves relative to its own pointer, which starts at (320, 199) too.
    const std::vector<Step> steps = {
        {"move in the full range, corners given swapped",
         [&] { ms_set_range(639, 399, 0, 0); mouse.move_to(330, 189); ticks(2); }, 330, 189},
        {"move past a small range",
         [&] { ms_set_range(200, 150, 100, 50); mouse.move_to(600, 10); ticks(4); }, 200, 50},
        {"request outside the range", [&] { ms_set_position(5, 399); }, 5, 399},
        {"a one-count move from there is clamped",
         [&] { mouse.move_to(601, 11); ticks(2); }, 100, 150},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(state()[0], s.x);
        EXPECT_EQ(state()[1], s.y);
        EXPECT_EQ(ms_state.drawn_x, s.x);
        EXPECT_EQ(ms_state.drawn_y, s.y);
    }
    EXPECT_EQ(ms_state.min_x, 100);
    EXPECT_EQ(ms_state.max_y, 150);
}

TEST_F(MouseTest, ARequestWhileTheMouseMovesIsOverwritten) {
    start();
    ticks(1);
    mouse.move_to(330, 199);
    ms_state.x = 5;  // written just before the interrupt that finds the movement
    ms_state.y = 6;
    ticks(1);
    EXPECT_EQ(state()[0], 330);
    EXPECT_EQ(state()[1], 199);
}

TEST_F(MouseTest, TheDrawerFollowsRequestsAndMovesOnlyWhileShown) {
    start();
    struct Step {
        std::string name;
        std::function<void()> act;
        std::vector<DrawCall> draws;
    };
    const std::vector<Step> steps = {
        {"hidden movement draws nothing", [&] { mouse.move_to(330, 200); ticks(2); }, {}},
        {"show", [] { ms_show(1); }, {{330, 200, 1}}},
        {"show again", [] { ms_show(1); }, {}},
        {"move while shown", [&] { mouse.move_to(331, 198); ticks(2); },
         {{330, 200, 0}, {331, 198, 1}}},
        {"request while shown", [] { ms_set_position(10, 20); }, {{331, 198, 0}, {10, 20, 1}}},
        {"still", [&] { ticks(3); }, {}},
        {"hide", [] { ms_show(0); }, {{10, 20, 0}}},
        {"hide again", [] { ms_show(0); }, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        g_draws.clear();
        s.act();
        EXPECT_EQ(g_draws, s.draws);
    }
}

TEST_F(MouseTest, ButtonsArePublishedTogetherInOneInterrupt) {
    start();
    struct Case {
        bool left, right;
        int l, r;
    };
    const Case cases[] = {{true, true, -1, -1}, {true, false, -1, 0}, {false, true, 0, -1},
                          {false, false, 0, 0}};
    for (const Case& c : cases) {
        mouse.set_button(0, c.left);
        mouse.set_button(1, c.right);
        ticks(1);
        EXPECT_EQ(state()[2], c.l) << c.left << c.right;
        EXPECT_EQ(state()[3], c.r) << c.left << c.right;
        ticks(1);  // a quick press reads as down until an interrupt has run
    }
}

TEST_F(MouseTest, WaitReleaseWaitsUntilBothButtonsAreUp) {
    start();
    mouse.set_button(0, true);
    mouse.set_button(1, true);
    ticks(1);
    // The user lets go of the right button only once the program waits for it.
    struct ReleaseRight : pc98::InputSource {
        BusMouse& mouse;
        int waits = 0;
        explicit ReleaseRight(BusMouse& mo) : mouse(mo) {}
        void on_input_wait(pc98::WaitKind) override {
            ++waits;
            mouse.set_button(1, false);
        }
    } source(mouse);
    m.set_input_source(&source);
    mouse.set_button(0, false);
    ms_wait_release();
    m.set_input_source(nullptr);
    EXPECT_EQ(source.waits, 1);
    EXPECT_EQ(state()[2], 0);
    EXPECT_EQ(state()[3], 0);
}

TEST_F(MouseTest, TheMasterIsEndedOnlyWhenTheSlaveHasNothingElseInService) {
    start();
    ticks(1);
    auto master_eois = [&] { return std::ranges::count(m.trace.port_writes(0x00), 0x20); };
    EXPECT_EQ(master_eois(), 1);
    EXPECT_EQ(pic.master_in_service(), 0);

    // A lower-priority slave interrupt in service, the master already ended by its handler.
    pic.acknowledge(14);
    pc98::outp(0x00, 0x20);
    m.trace.clear();
    ticks(1);
    EXPECT_EQ(ms_tick, 1);
    EXPECT_EQ(m.trace.port_writes(0x08), (std::vector<uint8_t>{0x20, 0x0B}));
    EXPECT_EQ(master_eois(), 0);
    EXPECT_EQ(pic.slave_in_service(), 0x40);
    EXPECT_EQ(pic.master_in_service(), 0x80);
}

// The exclusive-or pointer on planes filled with a pattern.
struct XorCursorTest : MouseTest {
    pc98::video::GraphicsMemory& gm = *[this] {
        pc98::video::install_graphics(m, nullptr, pc98::video::GraphicsOptions{});
        return m.find<pc98::video::GraphicsMemory>();
    }();
    static constexpr uint8_t kFill[4] = {0x5A, 0x0F, 0xC3, 0x99};
    static constexpr int kWindow = pc98::video::kPlaneWindow;

    XorCursorTest() {
        for (int p = 0; p < 4; ++p) std::fill_n(gm.access_plane(p), pc98::video::kPlaneSize, kFill[p]);
    }
    // The whole windows as they should be: the fill, with the arrow's pixels that land on
    // the screen complemented in the first three planes.
    std::array<std::vector<uint8_t>, 4> expected(int x, int y) const {
        std::array<std::vector<uint8_t>, 4> planes;
        for (int p = 0; p < 4; ++p) {
            planes[p].assign(kWindow, 0);
            std::fill_n(planes[p].begin(), pc98::video::kPlaneSize, kFill[p]);
        }
        for (int r = 0; r < 32; ++r)
            for (int col = 0; col < 16; ++col) {
                int bits = ms_cursor_shapes[0][r][0] << 8 | ms_cursor_shapes[0][r][1];
                int px = x + col, py = y + r;
                if (!(bits & (0x8000 >> col)) || px < 0 || px >= 640 || py < 0 || py >= 400) continue;
                for (int p = 0; p < 3; ++p) planes[p][py * 80 + px / 8] ^= uint8_t(0x80 >> (px & 7));
            }
        return planes;
    }
    void expect_planes(const std::array<std::vector<uint8_t>, 4>& want) const {
        for (int p = 0; p < 4; ++p) {
            const uint8_t* got = gm.access_plane(p);
            EXPECT_TRUE(std::equal(want[p].begin(), want[p].end(), got)) << "plane " << p;
        }
    }
};

TEST_F(XorCursorTest, DrawsTheClippedArrowAnywhereAndErasesItExactly) {
    struct Case {
        int x, y;
    };
    const Case cases[] = {{0, 0},       {13, 100},       {636, 50},      {628, 50},
                          {300, 390},   {-5, -7},        {-8, 400},      {-1000, -1000},
                          {30000, 200}, {200, 30000},    {-32768, 399},  {639, 399}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const auto want = expected(c.x, c.y);
        ms_xor_cursor(int16_t(c.x), int16_t(c.y), 1);
        expect_planes(want);
        ms_xor_cursor(int16_t(c.x), int16_t(c.y), 1);  // a repeated show does nothing
        expect_planes(want);
        ms_xor_cursor(int16_t(c.x), int16_t(c.y), 0);
        expect_planes(expected(-1000, -1000));
    }
}

TEST_F(XorCursorTest, ClipsAtTheRightEdgeByByteColumnsAndAtTheBottomByRows) {
    struct Case {
        int x, y;
        std::vector<int> columns;  // byte columns written in any row
        int rows;                  // rows with any byte written
    };
    const Case cases[] = {{636, 0, {79}, 11},         {628, 0, {78, 79}, 18},
                          {624, 0, {78, 79}, 18},     {620, 0, {77, 78, 79}, 18},
                          {322, 390, {40, 41, 42}, 10}, {-13, 0, {0}, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        for (int p = 0; p < 4; ++p) std::fill_n(gm.access_plane(p), kWindow, 0);
        ms_xor_cursor(int16_t(c.x), int16_t(c.y), 1);
        const uint8_t* blue = gm.access_plane(0);
        std::vector<int> columns;
        int rows = 0;
        for (int col = 0; col < 80; ++col) {
            bool any = false;
            for (int r = 0; r < 400; ++r) any = any || blue[r * 80 + col] != 0;
            if (any) columns.push_back(col);
        }
        for (int r = 0; r < 400; ++r)
            rows += std::any_of(blue + r * 80, blue + r * 80 + 80, [](uint8_t b) { return b != 0; });
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
        ms_xor_cursor(int16_t(c.x), int16_t(c.y), 0);
    }
}

}  // namespace
