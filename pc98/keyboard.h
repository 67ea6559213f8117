// The PC-9801 keyboard: key presses become console bytes through the current key
// definitions; SHIFT, CTRL, GRPH are held keys, CAPS and KANA locks; STOP raises INT 06h.
// The shift state is kept in the BIOS work area byte 0000:053Ah.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "machine.h"

namespace pc98 {

enum class Key {
    Char,  // a printable character, given as its byte
    Return, Esc, Tab, Bs, Space, Del, Ins, Up, Down, Left, Right,
    RollUp, RollDown, Help, Home, Clr,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
    Stop,
};

// Bits of the shift state (INT 18h AH=02h and 0000:053Ah).
enum ShiftBit : uint8_t {
    kShiftBit = 0x01,
    kCapsBit = 0x02,
    kKanaBit = 0x04,
    kGrphBit = 0x08,
    kCtrlBit = 0x10,
};

class Keyboard {
public:
    explicit Keyboard(Machine& m);

    // One key press with `mods` (ShiftBit values of SHIFT, CTRL, GRPH) held for its
    // duration in addition to the held keys. `ch` is the byte of Key::Char.
    void press(Key key, uint8_t mods = 0, uint8_t ch = 0);
    // Typed text: ASCII bytes and Shift-JIS pairs enter the type-ahead as they are.
    void type(std::string_view sjis);
    void hold(uint8_t bit);
    void release(uint8_t bit);
    void toggle_lock(uint8_t bit);  // kCapsBit or kKanaBit
    uint8_t shift_state() const;

    // A script name ("RETURN", "F3", "a" ...) as a key; nullopt when it names none.
    static std::optional<Key> key_from_name(std::string_view name);

private:
    void store_state();
    // The bytes a key delivers with the shift keys `state`.
    std::string bytes_of(Key key, uint8_t state, uint8_t ch) const;

    Machine& m_;
    uint8_t held_ = 0;
    uint8_t locks_ = 0;
    uint8_t momentary_ = 0;  // the mods of the press under way
};

}  // namespace pc98
