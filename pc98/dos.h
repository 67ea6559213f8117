// MS-DOS (INT 21h): the dispatcher by function number. Each service of the core
// registers the functions it provides; an unknown function is a fault.
#pragma once

#include <array>
#include <cstdint>

#include "machine.h"

namespace pc98 {

// MS-DOS error codes as the functions return them in AX with the carry flag set.
enum DosError : uint16_t {
    kDosOk = 0,
    kDosInvalidFunction = 1,
    kDosFileNotFound = 2,
    kDosPathNotFound = 3,
    kDosTooManyHandles = 4,
    kDosAccessDenied = 5,
    kDosInvalidHandle = 6,
    kDosArenaTrashed = 7,
    kDosNotEnoughMemory = 8,
    kDosInvalidBlock = 9,
    kDosInvalidAccess = 0x0C,
    kDosInvalidDrive = 0x0F,
    kDosNoMoreFiles = 0x12,
};

// Sets the carry flag and AX to the error, or clears the carry flag.
inline void dos_result(Regs& r, uint16_t error) {
    if (error) {
        r.x.cflag = 1;
        r.x.flags |= kFlagCarry;
        r.x.ax = error;
    } else {
        r.x.cflag = 0;
        r.x.flags &= uint16_t(~kFlagCarry);
    }
}

class Dos {
public:
    explicit Dos(Machine& m);

    void register_function(uint8_t ah, NativeService fn);

    // The disk transfer area (AH=1Ah), where find first/next put their results.
    FarPtr dta() const { return dta_; }
    void set_dta(FarPtr p) { dta_ = p; }

private:
    void dispatch(Regs& r, SRegs& s);

    Machine& m_;
    std::array<NativeService, 256> functions_;
    FarPtr dta_;
};

}  // namespace pc98
