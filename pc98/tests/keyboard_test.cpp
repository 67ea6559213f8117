// The keyboard: key definitions through INT DCh, what keys deliver, the shift state,
// STOP, and the script's key names.
#include "pc98/keyboard.h"

#include <gtest/gtest.h>

#include <cstring>

#include "pc98/console.h"
#include "pc98/cpu.h"
#include "pc98/machine.h"

namespace pc98 {
namespace {

using Buffer = std::array<uint8_t, kKeyDefBufferSize>;

// Members are built in declaration order and destroyed in reverse, so m comes first: scope makes
// it the machine behind free functions such as int86x, inp and peekb, and block is reserved in its
// memory.
struct KeyboardTest : ::testing::Test {
    Machine m;
    MachineScope scope{m};
    FarPtr block = m.reserve_static("key definitions", kKeyDefBufferSize);

    // INT DCh CL=0Ch (read) or 0Dh (write) of key `key` through the buffer at `block`.
    void key_call(uint8_t cl, uint16_t key) {
        Regs r{};
        SRegs s = m.program_sregs();
        // The key number goes in AX, and 0 selects the whole table. Only DS and DX change for the
        // call, so the other segment registers keep the program's values.
        r.x.ax = key;
        r.h.cl = cl;
        s.ds = block.seg;
        r.x.dx = block.off;
        int86x(0xDC, &r, &r, &s);
    }
    // Key 0 fills all of block. The copy keeps the result intact when a later call reuses the same
    // block.
    Buffer read_all() {
        key_call(0x0C, 0);
        Buffer b;
        m.mem.read(block, b.data(), b.size());
        return b;
    }
    void write_all(const Buffer& b) {
        m.mem.write(block, b.data(), b.size());
        key_call(0x0D, 0);
    }
    // What a key press puts into the type-ahead.
    std::string delivered(Key key, uint8_t mods = 0, uint8_t ch = 0) {
        // The loop drains the type-ahead completely, so bytes queued before the press come out
        // first, and a test that ignores the result still leaves nothing behind.
        m.keyboard().press(key, mods, ch);
        std::string s;
        while (m.console().has_input()) s += char(m.console().poll_byte());
        return s;
    }
};

// The definitions the tools install: f-keys 02h and a code byte with a blank label, the
// editing keys one control code each.
Buffer tool_table() {
    // Zero filling ends each definition: the bytes after the code stay NUL.
    Buffer b{};
    for (int k = 0; k < kFunctionKeyCount; ++k) {
        uint8_t* e = b.data() + k * kFunctionKeySlot;
        // A leading FEh makes the next five bytes a label that is shown and not delivered, so the
        // key's own bytes start at index 6. Slot 2 (F3) gets 02h '2'; slot 19 (SHIFT+F10) gets 02h
        // and 3Ah + 9 = 43h, 'C'.
        e[0] = 0xFE;
        std::memset(e + 1, ' ', 5);
        e[6] = 0x02;
        e[7] = uint8_t(k < 10 ? '0' + k : 0x3A + k - 10);
    }
    // Slot order is ROLLUP, ROLLDOWN, INS, DEL, UP, LEFT, RIGHT, DOWN, CLR, HELP, HOME. A code in
    // the wrong place gives its control byte to another key.
    const uint8_t codes[kEditKeyCount] = {0x03, 0x12, 0x06, 0x07, 0x05, 0x13,
                                          0x04, 0x18, 0x0C, 0x01, 0x0A};
    for (int j = 0; j < kEditKeyCount; ++j)
        b[kFunctionKeyCount * kFunctionKeySlot + j * kEditKeySlot] = codes[j];
    return b;
}

TEST_F(KeyboardTest, WrittenDefinitionsChangeTheKeysAndReadBackByteForByte) {
    // The starting table is saved so it can be written back at the end. It must differ from the
    // tool table, or the round trip would prove nothing.
    Buffer own = read_all();
    Buffer tools = tool_table();
    ASSERT_NE(own, tools) << "the console starts with definitions of its own";
    EXPECT_NE(delivered(Key::F3),
              "\x02"
              "2");

    write_all(tools);
    // The literal is split because a hex escape swallows the hex digits after it: written in one
    // piece, the '2' would become part of the escape.
    EXPECT_EQ(delivered(Key::F3),
              "\x02"
              "2");
    EXPECT_EQ(delivered(Key::F10, kShiftBit),
              "\x02"
              "C");
    EXPECT_EQ(delivered(Key::Up), "\x05");
    EXPECT_EQ(read_all(), tools);

    write_all(own);
    EXPECT_EQ(read_all(), own);
    EXPECT_EQ(delivered(Key::F3), m.console().definition(3));
}

TEST_F(KeyboardTest, SingleKeyDefinitionsStayInTheirSlots) {
    // The full table goes in first so that neighbouring slots hold known values when single slots
    // are overwritten.
    write_all(tool_table());
    // One function key with a label, one without, and an editing key filling its slot.
    const uint8_t f2[16] = {0xFE, 'L', 'A', 'B', 'E', 'L', 'c', 'd', '\r', 0};
    // A single-key call takes its definition from the start of block, not from the key's position
    // in the full table.
    m.mem.write(block, f2, sizeof f2);
    key_call(0x0D, 2);
    const uint8_t f4[16] = {'e', 'x', 'i', 't', '\r', 0};
    m.mem.write(block, f4, sizeof f4);
    key_call(0x0D, 4);
    // Key 21 is the first editing key, ROLLUP, numbered after the 20 function keys. Only "abcdef"
    // may be taken; 'g' and 'h' would otherwise spill into ROLLDOWN's slot.
    m.mem.write(block, "abcdefgh", 8);  // no NUL inside the 6-byte slot
    key_call(0x0D, 21);

    EXPECT_EQ(delivered(Key::F2), "cd\r");
    EXPECT_EQ(delivered(Key::F4), "exit\r");
    EXPECT_EQ(delivered(Key::RollUp), "abcdef");
    EXPECT_EQ(delivered(Key::RollDown), "\x12") << "the next slot is untouched";

    // Clearing block first means that whatever is found there afterwards came from the read call
    // and is not left over from the writes.
    m.mem.fill(block, 0, kKeyDefBufferSize);
    key_call(0x0C, 2);
    EXPECT_EQ(std::memcmp(host_of(block), f2, sizeof f2), 0);
    m.mem.fill(block, 0, kKeyDefBufferSize);
    key_call(0x0C, 21);
    EXPECT_EQ(std::memcmp(host_of(block), "abcdef", 6), 0);
    EXPECT_EQ(peekb(block + 6), 0) << "one editing key reads 6 bytes";
}

TEST_F(KeyboardTest, KeysDeliverTheirBytes) {
    write_all(tool_table());
    struct Case {
        const char* what;
        Key key;
        uint8_t mods, ch;
        std::string bytes;
    };
    // CTRL with a letter keeps the low five bits, in either case: 'K' is 4Bh and gives 0Bh, 'z' is
    // 7Ah and gives 1Ah. SHIFT picks the second ten function key slots, while CTRL+F10 still
    // delivers the plain F10 definition.
    const Case cases[] = {
        {"RETURN", Key::Return, 0, 0, "\r"},
        {"ESC", Key::Esc, 0, 0, "\x1b"},
        {"TAB", Key::Tab, 0, 0, "\t"},
        {"BS", Key::Bs, 0, 0, "\b"},
        {"SPACE", Key::Space, 0, 0, " "},
        {"a", Key::Char, 0, 'a', "a"},
        {"CTRL+K", Key::Char, kCtrlBit, 'K', "\x0b"},
        {"CTRL+z", Key::Char, kCtrlBit, 'z', "\x1a"},
        {"CTRL+[ is no letter", Key::Char, kCtrlBit, '[', "["},
        {"HOME/CLR", Key::Home, 0, 0, "\x0a"},
        {"SHIFT+HOME/CLR", Key::Home, kShiftBit, 0, "\x0c"},
        {"CLR", Key::Clr, 0, 0, "\x0c"},
        {"ROLLUP", Key::RollUp, 0, 0, "\x03"},
        {"ROLLDOWN", Key::RollDown, 0, 0, "\x12"},
        {"INS", Key::Ins, 0, 0, "\x06"},
        {"DEL", Key::Del, 0, 0, "\x07"},
        {"LEFT", Key::Left, 0, 0, "\x13"},
        {"RIGHT", Key::Right, 0, 0, "\x04"},
        {"DOWN", Key::Down, 0, 0, "\x18"},
        {"HELP", Key::Help, 0, 0, "\x01"},
        {"F1", Key::F1, 0, 0,
         "\x02"
         "0"},
        {"SHIFT+F1", Key::F1, kShiftBit, 0, "\x02:"},
        {"CTRL+F10", Key::F10, kCtrlBit, 0,
         "\x02"
         "9"},
    };
    for (const Case& c : cases) EXPECT_EQ(delivered(c.key, c.mods, c.ch), c.bytes) << c.what;

    m.keyboard().hold(kShiftBit);
    // SHIFT+F2 is slot 11, so its code is 3Ah + 1, ';'. The press passes no modifiers itself; the
    // held state supplies the SHIFT.
    EXPECT_EQ(delivered(Key::F2), "\x02;") << "a held SHIFT counts";
    m.keyboard().release(kShiftBit);
    EXPECT_EQ(delivered(Key::F2),
              "\x02"
              "1");

    m.keyboard().type("\x82\xa0z");
    // The typed bytes are still queued, so they come out ahead of the '!' pressed here.
    EXPECT_EQ(delivered(Key::Char, 0, '!'), "\x82\xa0z!") << "typed text enters as it is";
}

// INT 18h with AH=02h returns the shift state in AL, which gives a second route to compare with
// the byte in memory.
uint8_t bios_shift_state() {
    Regs r{};
    r.h.ah = 0x02;
    int86(0x18, &r, &r);
    return r.h.al;
}

TEST_F(KeyboardTest, ShiftByteAndBiosAgreeAtEveryChange) {
    Keyboard& kb = m.keyboard();
    struct Step {
        const char* what;
        void (Keyboard::*change)(uint8_t);
        uint8_t bit;
        uint8_t state;
    };
    // The steps are cumulative, so their order matters. SHIFT is 01h, CAPS 02h, KANA 04h, GRPH 08h
    // and CTRL 10h: after the first three, 01h + 10h + 02h = 13h. Locks change only through
    // toggle_lock, so holding CAPS leaves 1Ch as it was.
    const Step steps[] = {
        {"hold SHIFT", &Keyboard::hold, kShiftBit, 0x01},
        {"hold CTRL", &Keyboard::hold, kCtrlBit, 0x11},
        {"CAPS on", &Keyboard::toggle_lock, kCapsBit, 0x13},
        {"hold GRPH", &Keyboard::hold, kGrphBit, 0x1B},
        {"release SHIFT", &Keyboard::release, kShiftBit, 0x1A},
        {"KANA on", &Keyboard::toggle_lock, kKanaBit, 0x1E},
        {"CAPS off", &Keyboard::toggle_lock, kCapsBit, 0x1C},
        {"a lock is no held key", &Keyboard::hold, kCapsBit, 0x1C},
        {"release CTRL and GRPH", &Keyboard::release, kCtrlBit | kGrphBit, 0x04},
    };
    const FarPtr byte(layout::kBiosWorkSeg, layout::kShiftStateOff);
    EXPECT_EQ(peekb(byte), 0);
    for (const Step& s : steps) {
        (kb.*s.change)(s.bit);
        EXPECT_EQ(peekb(byte), s.state) << s.what;
        EXPECT_EQ(bios_shift_state(), s.state) << s.what;
    }
    // KANA is still locked from the steps above, so 04h has to survive the press.
    kb.press(Key::Char, kShiftBit | kCtrlBit, 'x');
    EXPECT_EQ(peekb(byte), 0x04) << "a press's own mods end with it";
    EXPECT_EQ(bios_shift_state(), 0x04);
}

// An interrupt handler is a plain function without arguments, so it counts in a global that the
// test resets.
int g_stops = 0;
void count_stop() {
    ++g_stops;
}

TEST_F(KeyboardTest, StopRaisesInterrupt06AtTheNextEntry) {
    g_stops = 0;
    setvect(0x06, far_proc(count_stop));
    m.keyboard().press(Key::Stop);
    EXPECT_EQ(g_stops, 0);
    EXPECT_FALSE(m.console().has_input()) << "STOP delivers no byte";
    // Pressing STOP only leaves a request. The next port access runs the handler and uses the
    // request up, which is why the second read does not count again.
    inp(0x60);
    EXPECT_EQ(g_stops, 1);
    inp(0x60);
    EXPECT_EQ(g_stops, 1);
}

TEST(KeyNames, ScriptNamesAndSingleCharacters) {
    // Names match whole: "RET" is no short form of RETURN, and "F" is an ordinary character
    // although F1 to F10 begin with it. A lone space or the byte 82h names no key.
    const std::pair<const char*, std::optional<Key>> cases[] = {
        {"RETURN", Key::Return}, {"ESC", Key::Esc},
        {"BS", Key::Bs},         {"ROLLDOWN", Key::RollDown},
        {"HOME", Key::Home},     {"CLR", Key::Clr},
        {"F1", Key::F1},         {"F10", Key::F10},
        {"STOP", Key::Stop},     {"a", Key::Char},
        {"~", Key::Char},        {"F", Key::Char},
        {"", std::nullopt},      {"F11", std::nullopt},
        {"RET", std::nullopt},   {"ab", std::nullopt},
        {" ", std::nullopt},     {"\x82", std::nullopt},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(Keyboard::key_from_name(name), key) << name;
}

}  // namespace
}  // namespace pc98
