// The bus mouse and its interrupt, driven the way the system's mouse driver drives them:
// a program handler on vector 15h that reads the buttons and counters, latches, and
// ends the interrupt at both controllers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pc98/cpu.h"
#include "pc98/devices/bus_mouse.h"
#include "pc98/machine.h"

namespace pc98::video {
namespace {

// What the program's handler saw, one entry per interrupt.
struct Seen {
    int dx, dy;
    bool left, right;
    uint8_t slave_isr;  // the slave's in-service register after its end of interrupt
};
std::vector<Seen> g_seen;

uint8_t nibble(uint8_t select) {
    outp(0x7FDD, select);
    return inp(0x7FD9) & 0x0F;
}

void mouse_handler() {
    Seen s{};
    s.left = !(inp(0x7FD9) & 0x80);
    s.right = !(inp(0x7FD9) & 0x20);
    s.dx = int8_t(nibble(0x80) | nibble(0xA0) << 4);
    s.dy = int8_t(nibble(0xD0) | nibble(0xE0) << 4);
    outp(0x7FDF, 0x0F);
    outp(0x7FDF, 0x0E);
    outp(0x08, 0x20);
    outp(0x08, 0x0B);
    s.slave_isr = inp(0x08);
    if (s.slave_isr == 0) outp(0x00, 0x20);
    g_seen.push_back(s);
}

// The driver's initialisation: mode, rate, latch, vector, masks, interrupt on.
void start_driver() {
    outp(0x7FDF, 0x90);
    outp(0xBFDB, 0x00);
    outp(0x7FDF, 0x0F);
    setvect(0x15, far_proc(mouse_handler));
    outp(0x7FDF, 0x0E);
    outp(0x02, inp(0x02) & 0x7F);
    outp(0x0A, inp(0x0A) & 0xDF);
    outp(0x7FDF, 0x08);
}

struct BusMouseTest : ::testing::Test {
    Machine m;
    MachineScope scope{m};
    BusMouse& mouse = install_mouse(m, true);
    InterruptControllers& pic = *m.find<InterruptControllers>();

    void SetUp() override { g_seen.clear(); }
    void ticks(int n) { m.pass_time(uint64_t(n) * kNsPerTick); }
};

TEST_F(BusMouseTest, LargeMovesSpreadOverInterruptsAndSumExactly) {
    struct Case {
        int x, y;
        std::vector<int> dxs, dys;  // per interrupt
    };
    const Case cases[] = {
        {620, 199, {127, 127, 46, 0}, {0, 0, 0, 0}},
        {0, 0, {-128, -128, -64, 0}, {-128, -71, 0, 0}},
        {330, 189, {10, 0, 0, 0}, {-10, 0, 0, 0}},
    };
    start_driver();
    ticks(1);  // the first interrupt finds nothing moved
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        g_seen.clear();
        m.pointer()->move_to(c.x, c.y);
        ticks(int(c.dxs.size()));
        ASSERT_EQ(g_seen.size(), c.dxs.size());
        for (size_t i = 0; i < g_seen.size(); ++i) {
            EXPECT_EQ(g_seen[i].dx, c.dxs[i]) << "interrupt " << i;
            EXPECT_EQ(g_seen[i].dy, c.dys[i]) << "interrupt " << i;
        }
        // Back to the start, so the next case moves from (320, 199).
        m.pointer()->move_to(BusMouse::kStartX, BusMouse::kStartY);
        ticks(4);
    }
}

TEST_F(BusMouseTest, MovesToAPixelAreRelativeToThePointerAndStayOnTheScreen) {
    start_driver();
    m.pointer()->move_to(700, -50);  // clamped to (639, 0)
    m.pointer()->move_to(639, 10);
    ticks(4);
    int sx = 0, sy = 0;
    for (const Seen& s : g_seen) sx += s.dx, sy += s.dy;
    EXPECT_EQ(sx, 639 - 320);
    EXPECT_EQ(sy, 10 - 199);
}

TEST_F(BusMouseTest, ButtonsReadLowWhilePressed) {
    struct Case {
        bool left, right;
        uint8_t bits;  // bits 7 and 5 of 7FD9h
    };
    const Case cases[] = {
        {false, false, 0xA0}, {true, false, 0x20}, {false, true, 0x80}, {true, true, 0x00}};
    start_driver();
    for (const Case& c : cases) {
        m.pointer()->set_button(0, c.left);
        m.pointer()->set_button(1, c.right);
        EXPECT_EQ(inp(0x7FD9) & 0xA0, c.bits) << c.left << c.right;
        g_seen.clear();
        ticks(1);
        ASSERT_EQ(g_seen.size(), 1u);
        EXPECT_EQ(g_seen[0].left, c.left);
        EXPECT_EQ(g_seen[0].right, c.right);
    }
}

TEST_F(BusMouseTest, AClickBetweenTwoInterruptsIsSeenByTheNext) {
    start_driver();
    ticks(1);
    for (int button : {0, 1}) {
        g_seen.clear();
        m.pointer()->set_button(button, true);
        m.pointer()->set_button(button, false);
        ticks(2);
        ASSERT_EQ(g_seen.size(), 2u);
        EXPECT_EQ(button == 0 ? g_seen[0].left : g_seen[0].right, true) << button;
        EXPECT_FALSE(g_seen[1].left || g_seen[1].right) << button;
    }
    // Without the interrupt a program reads the buttons as they are.
    outp(0x7FDF, 0x09);
    m.pointer()->set_button(0, true);
    m.pointer()->set_button(0, false);
    EXPECT_EQ(inp(0x7FD9) & 0x80, 0x80);
}

TEST_F(BusMouseTest, TheLatchFreezesAndClearsTheCounters) {
    mouse.add_motion(5, -3);
    EXPECT_EQ(nibble(0x00), 0) << "nothing latched yet";
    EXPECT_EQ(nibble(0x80), 5) << "the rising latch bit takes the counts";
    EXPECT_EQ(nibble(0xA0), 0);
    EXPECT_EQ(nibble(0xC0), 0xD);
    EXPECT_EQ(nibble(0xE0), 0xF);
    mouse.add_motion(7, 0);
    EXPECT_EQ(nibble(0x80), 5) << "frozen while the latch bit stays set";
    outp(0x7FDD, 0x00);
    EXPECT_EQ(nibble(0x80), 7) << "only what moved since the last latch";
    EXPECT_EQ(nibble(0xC0), 0);
    // The same through the control port's bit set/reset.
    outp(0x7FDD, 0x00);
    mouse.add_motion(9, 0);
    outp(0x7FDF, 0x0F);
    EXPECT_EQ(inp(0x7FD9) & 0x0F, 9);
    outp(0x7FDF, 0x0E);
    outp(0x7FDF, 0x0F);
    EXPECT_EQ(inp(0x7FD9) & 0x0F, 0);
    outp(0x7FDF, 0x90);
    EXPECT_EQ(inp(0x7FDD), 0x00) << "a mode word clears the output port";
}

TEST_F(BusMouseTest, APresentMouseNeverReadsFFAndAnAbsentOneAlways) {
    mouse.add_motion(-1, 0);
    outp(0x7FDD, 0x80);
    EXPECT_EQ(inp(0x7FD9), 0xAF) << "buttons up and a nibble of Fh";
    EXPECT_EQ(m.pointer(), &mouse);

    Machine other;
    MachineScope other_scope(other);
    BusMouse& absent = install_mouse(other, false);
    EXPECT_EQ(inp(0x7FD9), 0xFF);
    EXPECT_EQ(other.pointer(), nullptr);
    start_driver();
    EXPECT_EQ(absent.next_event_ns(), UINT64_MAX);
}

TEST(BusMouseEnvironmentTest, OnlyPC98Mouse0RemovesTheMouse) {
    const struct {
        const char* value;  // null: unset
        bool present;
    } cases[] = {{nullptr, true}, {"0", false}, {"1", true}, {"", true}};
    std::optional<std::string> saved;
    if (const char* v = std::getenv("PC98_MOUSE")) saved = v;
    for (const auto& c : cases) {
        if (c.value)
            setenv("PC98_MOUSE", c.value, 1);
        else
            unsetenv("PC98_MOUSE");
        EXPECT_EQ(mouse_present_from_environment(), c.present) << (c.value ? c.value : "unset");
    }
    if (saved)
        setenv("PC98_MOUSE", saved->c_str(), 1);
    else
        unsetenv("PC98_MOUSE");
}

TEST_F(BusMouseTest, NoInterruptWhileMaskedDisabledOrWithInterruptsOff) {
    struct Case {
        const char* name;
        std::function<void()> stop, resume;
    };
    const Case cases[] = {
        {"master cascade masked", [] { outp(0x02, inp(0x02) | 0x80); },
         [] { outp(0x02, inp(0x02) & 0x7F); }},
        {"slave input 5 masked", [] { outp(0x0A, inp(0x0A) | 0x20); },
         [] { outp(0x0A, inp(0x0A) & 0xDF); }},
        {"interface interrupt off", [] { outp(0x7FDF, 0x09); }, [] { outp(0x7FDF, 0x08); }},
        {"interrupt flag clear", [] { disable(); }, [] { enable(); }},
    };
    start_driver();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.stop();
        g_seen.clear();
        ticks(5);
        EXPECT_TRUE(g_seen.empty());
        c.resume();
        ticks(2);
        EXPECT_FALSE(g_seen.empty());
    }
}

TEST_F(BusMouseTest, TheIdleHookDeliversTheNextTick) {
    start_driver();
    uint64_t start = m.now_ns();
    while (g_seen.empty()) idle();
    EXPECT_LE(m.now_ns() - start, kNsPerTick + 100 * kNsPerEntry);
}

TEST_F(BusMouseTest, NoInterruptInsideANativeService) {
    start_driver();
    size_t inside = 99;
    m.install_native(0x70, "slow service", [&](Regs&, SRegs&) {
        m.pass_time(3 * kNsPerTick);
        inside = g_seen.size();
    });
    Regs r{};
    int86(0x70, &r, &r);
    EXPECT_EQ(inside, 0u);
    EXPECT_EQ(g_seen.size(), 1u) << "the request waiting at the return is taken once";
}

TEST_F(BusMouseTest, TheMasterEndsOnlyWhenTheSlaveHasNothingElseInService) {
    start_driver();
    ticks(1);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].slave_isr, 0);
    EXPECT_EQ(pic.master_in_service(), 0) << "both controllers ended";

    // A lower-priority slave interrupt (IRQ 14) in service whose handler has already
    // ended the master, as a nesting handler does.
    pic.acknowledge(14);
    outp(0x00, 0x20);
    g_seen.clear();
    ticks(1);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].slave_isr, 0x40);
    EXPECT_EQ(pic.master_in_service(), 0x80) << "left for the other handler to end";
    ticks(3);
    EXPECT_EQ(g_seen.size(), 1u) << "the cascade in service holds off the slave";

    outp(0x08, 0x20);  // the other handler ends both
    outp(0x00, 0x20);
    ticks(2);
    EXPECT_EQ(g_seen.size(), 3u);
}

}  // namespace
}  // namespace pc98::video
