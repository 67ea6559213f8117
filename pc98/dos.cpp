#include "dos.h"

#include <cstdio>

#include "console.h"

namespace pc98 {

Dos::Dos(Machine& m) : m_(m) {
    m_.install_native(0x21, "MS-DOS", [this](Regs& r, SRegs& s) { dispatch(r, s); });
    dta_ = FarPtr(layout::kStaticSeg, 0x0080);

    // Interrupt vectors.
    register_function(0x25, [this](Regs& r, SRegs& s) {
        m_.set_vector(r.h.al, FarPtr(s.ds, r.x.dx));
    });
    register_function(0x35, [this](Regs& r, SRegs& s) {
        FarPtr v = m_.get_vector(r.h.al);
        s.es = v.seg;
        r.x.bx = v.off;
    });
    // Terminate with a return code.
    register_function(0x4C, [this](Regs& r, SRegs&) {
        m_.console().flush_output();
        throw ProgramExit{r.h.al};
    });
}

void Dos::register_function(uint8_t ah, NativeService fn) { functions_[ah] = std::move(fn); }

void Dos::dispatch(Regs& r, SRegs& s) {
    const NativeService& fn = functions_[r.h.ah];
    if (!fn) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "INT 21h: function AH=%02Xh is not provided", r.h.ah);
        m_.fault(buf);
    }
    fn(r, s);
}

}  // namespace pc98
