// The mode flip-flop's font, kanji-access and brightness bits and the border colour.
#include "pc98/devices/mode_flip_flop.h"

namespace pc98 {

namespace {
constexpr uint16_t kModeFlipFlop = 0x68;
constexpr uint16_t kBorder = 0x6C;
}  // namespace

ModeFlipFlop::ModeFlipFlop(Machine& m) {
    for (uint16_t port : {kModeFlipFlop, kBorder}) m.map_port(port, this);
}

uint8_t ModeFlipFlop::in(uint16_t) {
    return 0xFF;
}

void ModeFlipFlop::out(uint16_t port, uint8_t value) {
    if (port == kBorder) {
        border_ = value;
        return;
    }
    // Bits 3-1 choose the flip-flop, bit 0 is its new value.
    unsigned which = (value >> 1) & 7;
    bool set = value & 1;
    mode_.last[which] = value;
    if (which == 3) mode_.font = set ? 7 : 6;
    if (which == 4) mode_.low_brightness_200 = set;
    if (which == 5) mode_.kanji_dot_access = set;
    if (on_mode_write) on_mode_write(value);
}

}  // namespace pc98
