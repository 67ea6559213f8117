// The display's mode flip-flop (port 68h) and the border colour (6Ch), kept as state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "pc98/machine.h"

namespace pc98 {

// Mode flip-flop settings that are kept as state.
struct ModeSettings {
    uint8_t font = 7;           // 68h 06h/07h: 6 the 6 x 8 font, 7 the 7 x 13 font
    bool kanji_dot_access = false;  // 68h 0Bh on, 0Ah off
    bool low_brightness_200 = false;  // 68h 09h on, 08h off (200-line modes)
    std::array<uint8_t, 8> last{};  // last value written for each flip-flop (bits 3-1)
};

class ModeFlipFlop : public PortDevice {
public:
    explicit ModeFlipFlop(Machine& m);

    uint8_t in(uint16_t port) override;
    void out(uint16_t port, uint8_t value) override;

    const ModeSettings& mode() const { return mode_; }
    uint8_t border() const { return border_; }
    // Port 68h writes are passed on to the attached video devices too.
    std::function<void(uint8_t)> on_mode_write;

private:
    ModeSettings mode_;
    uint8_t border_ = 0;
};

}  // namespace pc98
