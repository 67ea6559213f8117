// Key presses to console bytes through the console's key definitions, and the shift state.
#include "keyboard.h"

#include <array>
#include <utility>

#include "console.h"

namespace pc98 {

namespace {

// These masks keep the two kinds apart: hold and release cannot touch a lock, and toggle_lock
// cannot touch a held key.
constexpr uint8_t kHeldKeys = kShiftBit | kCtrlBit | kGrphBit;
constexpr uint8_t kLockKeys = kCapsBit | kKanaBit;

constexpr int kFirstShiftedFunctionKey = 11;  // SHIFT+f1
constexpr int kDosKeyClr = 29;
constexpr int kDosKeyHome = 31;

struct KeyValue {
    Key key;
    int value;
};

// Keys whose byte is the console's own, not a definition.
constexpr KeyValue kFixedCodes[] = {
    {Key::Return, 0x0D}, {Key::Esc, 0x1B}, {Key::Tab, 0x09}, {Key::Bs, 0x08}, {Key::Space, 0x20},
};

// DOS key numbers of the editing keys (HOME has its own rule: SHIFT makes it CLR).
constexpr KeyValue kEditingKeys[] = {
    {Key::RollUp, 21},      {Key::RollDown, 22}, {Key::Ins, 23},   {Key::Del, 24},
    {Key::Up, 25},          {Key::Left, 26},     {Key::Right, 27}, {Key::Down, 28},
    {Key::Clr, kDosKeyClr}, {Key::Help, 30},
};

// `none` must be a value the table does not hold, or a missing key would look like a found one.
template <size_t N>
int value_of(const KeyValue (&table)[N], Key key, int none) {
    for (const KeyValue& kv : table)
        if (kv.key == key) return kv.value;
    return none;
}

constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"RETURN", Key::Return},
    {"ESC", Key::Esc},
    {"TAB", Key::Tab},
    {"BS", Key::Bs},
    {"SPACE", Key::Space},
    {"DEL", Key::Del},
    {"INS", Key::Ins},
    {"UP", Key::Up},
    {"DOWN", Key::Down},
    {"LEFT", Key::Left},
    {"RIGHT", Key::Right},
    {"ROLLUP", Key::RollUp},
    {"ROLLDOWN", Key::RollDown},
    {"HELP", Key::Help},
    {"HOME", Key::Home},
    {"CLR", Key::Clr},
    {"F1", Key::F1},
    {"F2", Key::F2},
    {"F3", Key::F3},
    {"F4", Key::F4},
    {"F5", Key::F5},
    {"F6", Key::F6},
    {"F7", Key::F7},
    {"F8", Key::F8},
    {"F9", Key::F9},
    {"F10", Key::F10},
    {"STOP", Key::Stop},
};

}  // namespace

// Gives the BIOS work area byte its first value before a program can read it.
Keyboard::Keyboard(Machine& m) : m_(m) {
    store_state();
}

void Keyboard::press(Key key, uint8_t mods, uint8_t ch) {
    momentary_ = mods & kHeldKeys;
    store_state();  // a program that looks during the press sees the mods held
    if (key == Key::Stop)
        m_.pend_interrupt(0x06);
    else
        m_.console().push_input(bytes_of(key, shift_state(), ch));
    // The mods end with the press, while held keys and locks stay.
    momentary_ = 0;
    store_state();
}

// Tries the fixed codes first, then function keys, HOME and the editing keys, and takes what is
// left as a character. SHIFT changes only the function keys and HOME here; for a character, `ch`
// must already be the shifted byte.
std::string Keyboard::bytes_of(Key key, uint8_t state, uint8_t ch) const {
    const Console& console = m_.console();
    if (int code = value_of(kFixedCodes, key, -1); code >= 0) return std::string(1, char(code));
    if (key >= Key::F1 && key <= Key::F10) {
        // Needs F1 to F10 to stay consecutive in Key. SHIFT with F3 gives n = 3 and definition 3 +
        // 11 - 1 = 13.
        int n = int(key) - int(Key::F1) + 1;
        return console.definition(state & kShiftBit ? n + kFirstShiftedFunctionKey - 1 : n);
    }
    if (key == Key::Home) return console.definition(state & kShiftBit ? kDosKeyClr : kDosKeyHome);
    // Zero can mean "not found" because the table's numbers start at 21.
    if (int n = value_of(kEditingKeys, key, 0)) return console.definition(n);
    // A character; CTRL makes a letter its control code.
    uint8_t letter = ch | 0x20;
    // Setting bit 20h folds upper case into lower, so 'C' and 'c' both become 03h. Other
    // characters pass unchanged.
    if ((state & kCtrlBit) && letter >= 'a' && letter <= 'z') ch = uint8_t(letter - 'a' + 1);
    return std::string(1, char(ch));
}

// Bypasses the key definitions and the shift state.
void Keyboard::type(std::string_view sjis) {
    m_.console().push_input(sjis);
}

void Keyboard::hold(uint8_t bit) {
    held_ |= bit & kHeldKeys;
    store_state();
}

void Keyboard::release(uint8_t bit) {
    held_ &= uint8_t(~(bit & kHeldKeys));
    store_state();
}

void Keyboard::toggle_lock(uint8_t bit) {
    locks_ ^= bit & kLockKeys;
    store_state();
}

uint8_t Keyboard::shift_state() const {
    return held_ | momentary_ | locks_;
}

// Programs may read this byte directly, so each change to held_, locks_ or momentary_ must be
// followed by this call.
void Keyboard::store_state() {
    m_.mem.poke(FarPtr(layout::kBiosWorkSeg, layout::kShiftStateOff), shift_state());
}

// Names are matched in upper case only. For a single printable character the result is just
// Key::Char, and the caller takes the byte from the name itself. A blank has to be written as
// SPACE.
std::optional<Key> Keyboard::key_from_name(std::string_view name) {
    for (const auto& [text, key] : kKeyNames)
        if (text == name) return key;
    if (name.size() == 1 && name[0] > 0x20 && name[0] < 0x7F) return Key::Char;
    return std::nullopt;
}

}  // namespace pc98
