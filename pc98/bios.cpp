// INT 18h by function number, and the text display ports and the beeper as state.
#include "bios.h"

#include <cstdio>

#include "keyboard.h"

namespace pc98 {

namespace {
constexpr uint16_t kGdcParam = 0x60;    // write: parameter; read: status
constexpr uint16_t kGdcCommand = 0x62;  // write: command
constexpr uint16_t kModeFlipFlop = 0x68;
constexpr uint16_t kBorder = 0x6C;
constexpr uint16_t kSystemPort = 0x37;

constexpr uint8_t kCsrform = 0x4B;
constexpr uint8_t kGdcFifoEmpty = 0x04;  // status: ready for commands at once
}  // namespace

Bios::Bios(Machine& m) : m_(m) {
    m_.install_native(0x18, "BIOS", [this](Regs& r, SRegs& s) { int18(r, s); });
    for (uint16_t port : {kGdcParam, kGdcCommand, kModeFlipFlop, kBorder, kSystemPort})
        m_.map_port(port, this);
    // Shift state: the same bits as the work-area byte.
    register_function(0x02, [this](Regs& r, SRegs&) { r.h.al = m_.keyboard().shift_state(); });
    // Text mode: bit 0 20 rows, bit 1 40 columns.
    register_function(0x0A, [this](Regs& r, SRegs&) {
        rows20_ = r.h.al & 0x01;
        columns40_ = r.h.al & 0x02;
    });
}

void Bios::register_function(uint8_t ah, NativeService fn) {
    functions_[ah] = std::move(fn);
}

void Bios::int18(Regs& r, SRegs& s) {
    const NativeService& fn = functions_[r.h.ah];
    if (!fn) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "INT 18h: function AH=%02Xh is not provided", r.h.ah);
        m_.fault(buf);
    }
    fn(r, s);
}

uint8_t Bios::in(uint16_t port) {
    return port == kGdcParam ? kGdcFifoEmpty : 0xFF;
}

void Bios::out(uint16_t port, uint8_t value) {
    switch (port) {
        case kGdcCommand:
            gdc_command_ = value;
            gdc_param_index_ = value == kCsrform ? 0 : -1;
            break;
        case kGdcParam:
            // Parameters beyond the command's three, or of other commands, are not kept.
            if (gdc_command_ == kCsrform && gdc_param_index_ >= 0 &&
                gdc_param_index_ < int(csrform_.size()))
                csrform_[size_t(gdc_param_index_++)] = value;
            break;
        case kModeFlipFlop: {
            // Bits 3-1 choose the flip-flop, bit 0 is its new value.
            unsigned which = (value >> 1) & 7;
            bool set = value & 1;
            mode_.last[which] = value;
            if (which == 3) mode_.font = set ? 7 : 6;
            if (which == 4) mode_.low_brightness_200 = set;
            if (which == 5) mode_.kanji_dot_access = set;
            if (on_mode_write) on_mode_write(value);
            break;
        }
        case kBorder:
            border_ = value;
            break;
        case kSystemPort:
            if (value == 0x06) set_beeper(true);
            if (value == 0x07) set_beeper(false);
            break;
    }
}

void Bios::set_beeper(bool on) {
    beeper_on_ = on;
    TraceEvent e{TraceEvent::Kind::Beep, m_.now_ns()};
    e.value = on ? 1 : 0;
    m_.trace.record(std::move(e));
    if (on_beeper) on_beeper(on);
}

void Bios::bell() {
    set_beeper(true);
    m_.pass_time(kBellNs);
    set_beeper(false);
}

}  // namespace pc98
