// The PC-9801 BIOS's INT 18h by function number: the shift state, the text mode, and
// the functions other parts register (the graphics line of AH=47h).
#pragma once

#include <array>
#include <cstdint>

#include "machine.h"

namespace pc98 {

class Bios {
public:
    explicit Bios(Machine& m);

    // Text mode (INT 18h AH=0Ah).
    int text_columns() const { return columns40_ ? 40 : 80; }
    int text_rows() const { return rows20_ ? 20 : 25; }

    // Further INT 18h functions (the graphics line of AH=47h, the graphics side's own)
    // are added by the parts that provide them.
    void register_function(uint8_t ah, NativeService fn);

private:
    void int18(Regs& r, SRegs& s);

    Machine& m_;
    std::array<NativeService, 256> functions_;
    bool columns40_ = false, rows20_ = false;
};

}  // namespace pc98
