// The event reader on the machine's keyboard, shift keys and bus mouse (driven by a script
// that acts whenever the program finds nothing to read), and the prompt filter.
#include "platform/events.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "pc98/cpu.h"
#include "pc98/devices/bus_mouse.h"
#include "pc98/keyboard.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/tests/graphics_fixture.h"

namespace {

using platform_test::GraphicsTest;

// Runs one action each time the program waits with nothing to read; a wait past the end of
// the script is a failure.
struct Script : pc98::InputSource {
    std::deque<std::function<void()>> actions;
    void on_input_wait(pc98::WaitKind) override {
        if (actions.empty()) {
            ADD_FAILURE() << "the program waits past the end of the script";
            throw pc98::ProgramExit{3};
        }
        auto act = std::move(actions.front());
        actions.pop_front();
        act();
    }
};

struct EventTest : GraphicsTest {
    pc98::video::BusMouse& mouse = pc98::video::install_mouse(m, true);
    Script script;

    EventTest() {
        EXPECT_EQ(gr_set_screen(3, 0, 0, 1), 0);  // 400 lines: cells of 8 x 16
        EXPECT_EQ(ms_init(), 0);
        m.set_input_source(&script);
    }
    ~EventTest() override {
        ms_term();
        m.set_input_source(nullptr);
    }
    void then(std::function<void()> act) { script.actions.push_back(std::move(act)); }
    void tick() { m.pass_time(pc98::kNsPerTick); }
    size_t clicks() const {
        size_t n = 0;
        for (uint8_t v : m.trace.port_writes(0x37)) n += v == 0x06;
        return n;
    }
};

TEST_F(EventTest, AWaitingKeyComesBeforeAShiftChangeAndEachChangeIsReportedOnce) {
    EventRecord e{};
    e.shift = 7;  // what the record held before
    m.keyboard().press(pc98::Key::Char, 0, 'a');
    m.keyboard().hold(pc98::kShiftBit);
    EXPECT_EQ(ev_read(&e), 'a') << "the waiting key comes on the first pass";
    EXPECT_EQ(e.shift, 7) << "a key pass does not read the shift keys";

    then([] {});  // the next pass finds no key
    EXPECT_EQ(ev_read(&e), kEventShift);
    EXPECT_EQ(e.code, kEventShift);
    EXPECT_EQ(e.shift, 1);
    EXPECT_EQ(ev_last_shifts[0], 1);

    // Holding it longer reports nothing more; the release does.
    then([] {});
    then([] {});
    then([&] { m.keyboard().press(pc98::Key::Char, 0, 'b'); });
    EXPECT_EQ(ev_read(&e), 'b');
    then([&] { m.keyboard().release(pc98::kShiftBit); });
    EXPECT_EQ(ev_read(&e), kEventShift);
    EXPECT_EQ(e.shift, 0);

    then([&] { m.keyboard().toggle_lock(pc98::kCapsBit); });
    then([&] { m.keyboard().press(pc98::Key::Char, 0, 'c'); });
    EXPECT_EQ(ev_read(&e), 'c') << "CAPS is no shift change";

    struct Case {
        uint8_t bit;
        int ctrl, grph;
    };
    const Case cases[] = {{pc98::kCtrlBit, 1, 0}, {pc98::kGrphBit, 1, 1}};
    for (const Case& c : cases) {
        then([&] { m.keyboard().hold(c.bit); });
        EXPECT_EQ(ev_read(&e), kEventShift);
        EXPECT_EQ(e.ctrl, c.ctrl);
        EXPECT_EQ(e.grph, c.grph);
    }
}

// A Shift-JIS character is no single key: both its bytes are read and the key after it
// comes; a lead byte before a byte that cannot follow it is dropped alone.
TEST_F(EventTest, ReadKeyPassesOverWholeShiftJisCharacters) {
    struct Case {
        const char* what;
        std::string typed;
        uint16_t key;
    };
    const Case cases[] = {
        {"81h 48h", "\x81\x48x", 'x'},
        {"81h 4Ch", "\x81\x4Cx", 'x'},
        {"81h 41h", "\x81\x41x", 'x'},
        {"83h 41h", "\x83\x41x", 'x'},
        {"two characters in a row", "\x81\x48\x83\x41\r", '\r'},
        {"a lead byte before ESC", "\x81\x1B", 0x1B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventRecord e{};
        m.keyboard().type(c.typed);
        EXPECT_EQ(ev_read_key(&e), c.key);
        EXPECT_EQ(e.code, c.key);
    }
}

TEST_F(EventTest, AOnePixelMoveIsAMouseEventWithFreshMouseWords) {
    EventRecord e{};
    then([&] {
        mouse.move_to(321, 199);
        tick();
    });
    EXPECT_EQ(ev_read(&e), kEventMouse);
    EXPECT_EQ(e.code, kEventMouse);
    EXPECT_EQ(e.x, 321);
    EXPECT_EQ(e.y, 199);
    EXPECT_EQ(e.left, 0);
}

TEST_F(EventTest, AHeldButtonIsReportedOnceAndTheNextReadWaitsForItsRelease) {
    EventRecord e{};
    then([&] {
        mouse.set_button(0, true);
        tick();
    });
    EXPECT_EQ(ev_read(&e), kEventMouse);
    EXPECT_EQ(e.left, -1);
    EXPECT_EQ(e.right, 0);
    EXPECT_EQ(e.x, 320) << "a press without movement";

    // The next call finds the button still down: it waits, and the key typed meanwhile
    // comes only after the release.
    bool released = false;
    then([&] { m.keyboard().press(pc98::Key::Return); });
    then([&] {
        mouse.set_button(0, false);
        released = true;
    });
    EXPECT_EQ(ev_read(&e), kKeyReturn);
    EXPECT_TRUE(released);
    EXPECT_EQ(e.left, 0);
}

TEST_F(EventTest, AMoveThatComesBackBeforeAPassGivesNoEvent) {
    EventRecord e{};
    then([&] {
        mouse.move_to(330, 199);
        tick();
        mouse.move_to(320, 199);
        tick();
    });
    then([&] { m.keyboard().press(pc98::Key::Esc); });
    EXPECT_EQ(ev_read(&e), kKeyEsc);
}

TEST_F(EventTest, ThePromptFilterTurnsClicksIntoReturnAndEscAndArmsOnTheOkCells) {
    struct Case {
        std::string name;
        uint16_t code;
        int x, y, left, right;
        int ok_col, ok_row;
        int result;
        uint16_t code_after;
        int shift_after;
        size_t clicks;
    };
    // Row 23 is y 368-383; columns 74-77 are x 592-623.
    const Case cases[] = {
        {"move on the first OK cell", kEventMouse, 592, 368, 0, 0, 74, 23, 1, kEventMouse, 1, 0},
        {"move on the last OK cell", kEventMouse, 623, 383, 0, 0, 74, 23, 1, kEventMouse, 1, 0},
        {"move right of the OK cells", kEventMouse, 624, 370, 0, 0, 74, 23, 1, kEventMouse, 0, 0},
        {"move left of the OK cells", kEventMouse, 591, 370, 0, 0, 74, 23, 1, kEventMouse, 0, 0},
        {"move on the row below", kEventMouse, 600, 384, 0, 0, 74, 23, 1, kEventMouse, 0, 0},
        {"no OK cells", kEventMouse, 0, 0, 0, 0, -1, 0, 1, kEventMouse, 0, 0},
        {"left click on OK", kEventMouse, 600, 370, -1, 0, 74, 23, 0, 13, 1, 0},
        {"left click elsewhere", kEventMouse, 10, 10, -1, 0, 74, 23, 0, 13, 0, 0},
        {"right click", kEventMouse, 10, 10, 0, -1, 74, 23, 0, 27, 0, 0},
        {"both buttons: left wins", kEventMouse, 10, 10, -1, -1, -1, 0, 0, 13, 0, 0},
        {"shift change", kEventShift, 600, 370, -1, 0, 74, 23, 1, kEventShift, 0, 0},
        {"key", 'x', 600, 370, -1, 0, 74, 23, 1, 'x', 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.trace.clear();
        EventRecord e{c.code, 0, 0, 0, int16_t(c.x), int16_t(c.y), int16_t(c.left), int16_t(c.right)};
        EXPECT_EQ(ev_prompt_filter(&e, int16_t(c.ok_col), int16_t(c.ok_row)), c.result);
        EXPECT_EQ(e.code, c.code_after);
        EXPECT_EQ(e.shift, c.shift_after);
        EXPECT_EQ(clicks(), c.clicks);
    }
    EventRecord held{kEventMouse, 1, 0, 0, 0, 0, 0, 0};
    ev_prompt_filter(&held, 74, 23);
    EXPECT_EQ(held.shift, 1) << "the filter never clears shift";
}

TEST_F(EventTest, ShiftByteTests) {
    struct Case {
        uint8_t byte;
        int all, shift;
    };
    const Case cases[] = {{0x1F, 1, 1}, {0xFF, 1, 1}, {0x1E, 0, 0}, {0x0F, 0, 1},
                          {0x01, 0, 1}, {0x00, 0, 0}, {0xE0, 0, 0}};
    for (const Case& c : cases) {
        pc98::pokeb(pc98::FarPtr(0, 0x053A), c.byte);
        EXPECT_EQ(kb_all_shift_bits(), c.all) << std::hex << int(c.byte);
        EXPECT_EQ(kb_shift_down(), c.shift) << std::hex << int(c.byte);
    }
}

}  // namespace
