// INT 18h by function number.
#include "bios.h"

#include <cstdio>

#include "keyboard.h"

namespace pc98 {

Bios::Bios(Machine& m) : m_(m) {
    m_.install_native(0x18, "BIOS", [this](Regs& r, SRegs& s) { int18(r, s); });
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

}  // namespace pc98
