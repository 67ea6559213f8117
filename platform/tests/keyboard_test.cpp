// The suite's key table on the machine's console, the raw key reads, the shift state,
// the STOP key and the beeper.
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pc98/console.h"
#include "pc98/cpu.h"
#include "pc98/keyboard.h"
#include "pc98/machine.h"

namespace {

using pc98::Key;

// What a function key delivers: 02h and its code byte.
std::string fn(char code) {
    return std::string("\x02") + code;
}

// Counts the input waits; a read wait is answered with `reply`.
struct CountingInput : pc98::InputSource {
    pc98::Machine* m = nullptr;
    int polls = 0, reads = 0;
    std::string reply;
    void on_input_wait(pc98::WaitKind kind) override {
        if (kind == pc98::WaitKind::Poll) ++polls;
        if (kind != pc98::WaitKind::Read) return;
        ++reads;
        if (reply.empty()) throw pc98::ProgramExit{3};
        m->console().push_input(reply);
        reply.clear();
    }
};

struct KeyboardTest : ::testing::Test {
    std::string out;
    pc98::Machine m{config()};
    pc98::MachineScope scope{m};
    CountingInput input;

    pc98::MachineConfig config() {
        pc98::MachineConfig cfg;
        cfg.trace = true;
        cfg.console_out = [this](std::string_view s) { out += s; };
        return cfg;
    }
    KeyboardTest() {
        input.m = &m;
        m.set_input_source(&input);
    }
    ~KeyboardTest() override { m.set_input_source(nullptr); }

    // The bytes waiting in the type-ahead, read through the layer.
    std::string drain() {
        std::string s;
        while (int16_t b = kb_poll_byte()) s += char(b);
        return s;
    }
    // A slot of the console's own definitions up to and including its NUL.
    std::string slot_string(int dos_key) {
        const uint8_t* slot = m.console().definition_slot(dos_key);
        size_t size = dos_key <= 20 ? 16 : 6;
        size_t n = 0;
        while (n < size && slot[n]) ++n;
        return std::string(reinterpret_cast<const char*>(slot), std::min(n + 1, size));
    }
};

TEST_F(KeyboardTest, InstalledTableGivesTheSuitesCodesAndRestoreBringsBackTheConsoles) {
    std::vector<std::string> before;
    for (int k = 1; k <= 31; ++k) before.push_back(slot_string(k));

    kb_install_keys(1, nullptr);
    struct Case {
        Key key;
        uint8_t mods;
        std::string bytes;
    };
    const Case cases[] = {
        {Key::F1, 0, fn('0')},
        {Key::F3, 0, fn('2')},
        {Key::F10, 0, fn('9')},
        {Key::F1, pc98::kShiftBit, fn(':')},
        {Key::F10, pc98::kShiftBit, fn('C')},
        {Key::RollUp, 0, "\x03"},
        {Key::RollDown, 0, "\x12"},
        {Key::Ins, 0, "\x06"},
        {Key::Del, 0, "\x07"},
        {Key::Up, 0, "\x05"},
        {Key::Left, 0, "\x13"},
        {Key::Right, 0, "\x04"},
        {Key::Down, 0, "\x18"},
        {Key::Help, 0, "\x01"},
        {Key::Home, 0, "\x0A"},
        {Key::Home, pc98::kShiftBit, "\x0C"},
        {Key::Return, 0, "\x0D"},
        {Key::Esc, 0, "\x1B"},
    };
    for (const Case& c : cases) {
        m.keyboard().press(c.key, c.mods);
        EXPECT_EQ(drain(), c.bytes) << "key " << int(c.key) << " mods " << int(c.mods);
    }
    m.keyboard().press(Key::F3);
    EXPECT_EQ(kb_get_byte(), 0x02);
    EXPECT_EQ(kb_get_byte(), '2');

    // The whole table goes through the 386-byte buffer: read all, then write all.
    auto calls = m.trace.interrupts(0xDC);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().regs.h.cl, 0x0C);
    EXPECT_EQ(calls.front().regs.x.ax, 0);
    EXPECT_EQ(calls.back().regs.h.cl, 0x0D);
    EXPECT_EQ(calls.back().regs.x.ax, 0);
    EXPECT_EQ(calls.back().block.size(), 386u);

    kb_restore_keys();
    for (int k = 1; k <= 31; ++k) EXPECT_EQ(slot_string(k), before[k - 1]) << "DOS key " << k;
}

TEST_F(KeyboardTest, LabelsGoIntoTheFunctionKeyEntries) {
    KeyDefTable saved_suite = kb_key_table;
    char labels[60] = {};
    for (int k = 0; k < 10; ++k) std::memcpy(labels + 6 * k, "LOAD ", 6);
    std::memcpy(labels + 6 * 2, "SAVE ", 6);
    kb_install_keys(0, labels);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.console().definition_slot(3)), 9),
              "\xFESAVE " + fn('2') + '\0');
    // Byte 6 is 02h again after the label's NUL.
    m.keyboard().press(Key::F3);
    EXPECT_EQ(drain(), fn('2'));
    kb_key_table = saved_suite;
}

TEST_F(KeyboardTest, CopiesStayInsideTheirSlotsWithoutANul) {
    // Console definitions that fill their slots: f1 (16 bytes) and ROLL UP (6 bytes).
    pc98::FarPtr direct = m.reserve_static("test key", 16);
    auto set_console = [&](int dos_key, const char* bytes, size_t n) {
        m.mem.write(direct, bytes, n);
        pc98::Regs r{};
        pc98::SRegs s = m.program_sregs();
        r.h.cl = 0x0D;
        r.x.ax = uint16_t(dos_key);
        s.ds = direct.seg;
        r.x.dx = direct.off;
        pc98::int86x(0xDC, &r, &r, &s);
    };
    set_console(1, "0123456789ABCDEF", 16);
    set_console(21, "abcdef", 6);
    set_console(22, "gh", 3);

    KeyDefTable t;
    std::memset(&t, 0xEE, sizeof t);
    kb_read_key_defs(31, t.entry[0]);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.entry[0]), 16), "0123456789ABCDEF");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.entry[20]), 6), "abcdef");
    for (int i = 6; i < 16; ++i) EXPECT_EQ(t.entry[20][i], 0xEE) << "entry 21 byte " << i;

    uint8_t one[16];
    std::memset(one, 0xEE, sizeof one);
    kb_read_key_defs(20, one);  // DOS key 21 alone
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(one), 6), "abcdef");
    EXPECT_EQ(one[6], 0xEE);

    // Writing: an entry longer than its 6-byte slot does not spill into the next one.
    std::memcpy(t.entry[20], "ABCDEFGHIJ", 11);
    std::memcpy(t.entry[21], "\x12", 2);
    kb_write_key_defs(31, t.entry[0]);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.console().definition_slot(21)), 6),
              "ABCDEF");
    // After the NUL: what the buffer held ("gh", its NUL, and what followed in the slot).
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.console().definition_slot(22)), 6),
              std::string("\x12\0\0def", 6));
}

TEST_F(KeyboardTest, PollReturnsZeroAtOnceAndGetWaits) {
    EXPECT_EQ(kb_poll_byte(), 0);
    EXPECT_EQ(input.polls, 1);
    EXPECT_EQ(input.reads, 0);
    input.reply = "q";
    EXPECT_EQ(kb_get_byte(), 'q');
    EXPECT_EQ(input.reads, 1);

    m.console().push_input("xyz");
    kb_flush();
    EXPECT_EQ(kb_poll_byte(), 0);
    auto flush = m.trace.interrupts(0x21);
    ASSERT_GE(flush.size(), 2u);
    EXPECT_EQ(flush[flush.size() - 2].regs.x.ax, 0x0C00);
}

TEST_F(KeyboardTest, ShiftFlagsSplitTheBiosState) {
    struct Case {
        uint8_t held, locks;
        int16_t state;
        int16_t shift, caps, kana, grph, ctrl;
    };
    const Case cases[] = {
        {pc98::kShiftBit | pc98::kCtrlBit, 0, 0x11, 1, 0, 0, 0, 1},
        {0, pc98::kCapsBit, 0x02, 0, 1, 0, 0, 0},
        {pc98::kGrphBit, pc98::kKanaBit, 0x0C, 0, 0, 1, 1, 0},
        {0, 0, 0x00, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        pc98::Keyboard& kb = m.keyboard();
        kb.hold(c.held);
        if (c.locks) kb.toggle_lock(c.locks);
        int16_t f[5] = {-1, -1, -1, -1, -1};
        EXPECT_EQ(kb_shift_flags(&f[0], &f[1], &f[2], &f[3], &f[4]), c.state);
        EXPECT_EQ(std::vector<int16_t>(f, f + 5),
                  (std::vector<int16_t>{c.shift, c.caps, c.kana, c.grph, c.ctrl}))
            << "state " << c.state;
        kb.release(c.held);
        if (c.locks) kb.toggle_lock(c.locks);
    }
}

TEST_F(KeyboardTest, StopPointsAtAnIretWhileDisabled) {
    pc98::FarPtr original = pc98::getvect(0x06);
    kb_disable_stop();
    pc98::FarPtr inert = pc98::getvect(0x06);
    EXPECT_NE(inert, original);
    EXPECT_EQ(pc98::peekb(inert), 0xCF);
    m.keyboard().press(Key::Stop);
    EXPECT_NO_THROW(kb_poll_byte());  // the STOP interrupt runs and returns at once
    kb_restore_stop();
    EXPECT_EQ(pc98::getvect(0x06), original);
}

TEST_F(KeyboardTest, BeepSwitchesTheBuzzerAroundItsCountingLoop) {
    struct Case {
        uint16_t count;
        int16_t enabled;
    };
    const Case cases[] = {{kBeepOpen, 1}, {kBeepClick, 1}, {0, 1}, {kBeepOpen, 0}};
    for (const Case& c : cases) {
        m.trace.clear();
        bz_set_enabled(c.enabled);
        bz_beep(c.count);
        bz_bell();
        auto writes = m.trace.port_writes(0x37);
        auto bells = m.trace.interrupts(0x21);
        if (c.enabled != 1) {
            EXPECT_TRUE(writes.empty());
            EXPECT_TRUE(bells.empty());
            continue;
        }
        EXPECT_EQ(writes, (std::vector<uint8_t>{0x06, 0x07})) << c.count;
        auto outs = m.trace.of_kind(pc98::TraceEvent::Kind::PortOut);
        ASSERT_EQ(outs.size(), 2u);
        uint64_t spent = outs[1].time_ns - outs[0].time_ns;
        EXPECT_GE(spent, uint64_t(c.count) * pc98::kNsPerBusyRound);
        EXPECT_LT(spent, (uint64_t(c.count) + 2) * pc98::kNsPerBusyRound);
        ASSERT_EQ(bells.size(), 1u);
        EXPECT_EQ(bells[0].regs.h.ah, 0x06);
        EXPECT_EQ(bells[0].regs.h.dl, 0x07);
    }
}

}  // namespace
