// The PC-9801 BIOS (INT 18h: shift state, text mode), the text side of the display
// hardware kept as state: the text display controller's cursor form (ports 60h/62h), the
// mode flip-flop (68h), the border colour (6Ch), and the beeper on the system port (37h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "machine.h"

namespace pc98 {

// Mode flip-flop settings that are kept as state.
struct ModeFlipFlop {
    uint8_t font = 7;           // 68h 06h/07h: 6 the 6 x 8 font, 7 the 7 x 13 font
    bool kanji_dot_access = false;  // 68h 0Bh on, 0Ah off
    bool low_brightness_200 = false;  // 68h 09h on, 08h off (200-line modes)
    std::array<uint8_t, 8> last{};  // last value written for each flip-flop (bits 3-1)
};

class Bios : public PortDevice {
public:
    explicit Bios(Machine& m);

    uint8_t in(uint16_t port) override;
    void out(uint16_t port, uint8_t value) override;

    // Text mode (INT 18h AH=0Ah).
    int text_columns() const { return columns40_ ? 40 : 80; }
    int text_rows() const { return rows20_ ? 20 : 25; }
    // The last CSRFORM command's three parameters.
    const std::array<uint8_t, 3>& cursor_form() const { return csrform_; }
    const ModeFlipFlop& mode() const { return mode_; }
    uint8_t border() const { return border_; }

    // Further INT 18h functions (the graphics line of AH=47h, the graphics side's own)
    // are added by the parts that provide them.
    void register_function(uint8_t ah, NativeService fn);
    // Port 68h writes are passed on to the attached video devices too.
    std::function<void(uint8_t)> on_mode_write;

    // The beeper: port 37h 06h on, 07h off. Each switch is traced (Beep 1/0) and passed
    // to on_beeper when set (the window's sound); headless it is only traced.
    bool beeper_on() const { return beeper_on_; }
    std::function<void(bool)> on_beeper;
    void set_beeper(bool on);
    // The console bell: the beeper on for a short span of virtual time, then off.
    void bell();
    static constexpr uint64_t kBellNs = 100'000'000;

private:
    void int18(Regs& r, SRegs& s);

    Machine& m_;
    std::array<NativeService, 256> functions_;
    bool columns40_ = false, rows20_ = false;
    uint8_t gdc_command_ = 0;
    int gdc_param_index_ = -1;
    std::array<uint8_t, 3> csrform_{};
    ModeFlipFlop mode_;
    uint8_t border_ = 0;
    bool beeper_on_ = false;
};

}  // namespace pc98
