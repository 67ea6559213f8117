#include "cpu.h"

#include "machine.h"

namespace pc98 {

uint16_t int86(uint8_t n, const Regs* in, Regs* out) {
    SRegs s = machine().program_sregs();
    return int86x(n, in, out, &s);
}

uint16_t int86x(uint8_t n, const Regs* in, Regs* out, SRegs* sregs) {
    Regs r = *in;
    r.x.cflag = 0;
    machine().interrupt(n, r, *sregs);
    *out = r;
    return out->x.ax;
}

void segread(SRegs* sregs) { *sregs = machine().program_sregs(); }

uint8_t inp(uint16_t port) { return machine().in(port); }
void outp(uint16_t port, uint8_t value) { machine().out(port, value); }
uint16_t inpw(uint16_t port) {
    uint8_t lo = machine().in(port);
    return uint16_t(lo | (machine().in(uint16_t(port + 1)) << 8));
}
void outpw(uint16_t port, uint16_t value) {
    machine().out(port, uint8_t(value));
    machine().out(uint16_t(port + 1), uint8_t(value >> 8));
}

void disable() {
    machine().entry();
    machine().cli();
}
void enable() { machine().sti(); }

FarPtr getvect(uint8_t n) { return machine().get_vector(n); }
void setvect(uint8_t n, FarPtr target) { machine().set_vector(n, target); }
FarPtr far_proc(FarProc fn) { return machine().far_proc(fn); }

void busy_rounds(uint32_t rounds) { machine().busy_rounds(rounds); }
void idle() { machine().idle(); }

Memory& mem() { return machine().mem; }

}  // namespace pc98
