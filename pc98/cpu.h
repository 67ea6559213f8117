// The processor surface that the system's code sees: register records, software
// interrupts, ports, the interrupt flag and the vector table. Every call goes to the
// current machine (see machine.h).
#pragma once

#include <cstdint>

#include "memory.h"

namespace pc98 {

struct WordRegs {
    uint16_t ax, bx, cx, dx, si, di, cflag, flags;
};
struct ByteRegs {
    uint8_t al, ah, bl, bh, cl, ch, dl, dh;
};
// The general registers with their 8-bit halves, in the layout of the DOS compilers'
// register union (GCC defines reading one member after writing the other).
union Regs {
    WordRegs x;
    ByteRegs h;
};
struct SRegs {
    uint16_t es, cs, ss, ds;
};
static_assert(sizeof(Regs) == 16 && sizeof(SRegs) == 8);

inline constexpr uint16_t kFlagCarry = 0x0001;
inline constexpr uint16_t kFlagZero = 0x0040;

// A procedure of the program that the vector table can point at (an interrupt handler).
using FarProc = void (*)();

// Issues software interrupt n with the registers in `in`; the results go to `out`
// (which may be `in`). Returns out.x.ax.
uint16_t int86(uint8_t n, const Regs* in, Regs* out);
uint16_t int86x(uint8_t n, const Regs* in, Regs* out, SRegs* sregs);
void segread(SRegs* sregs);

uint8_t inp(uint16_t port);
void outp(uint16_t port, uint8_t value);
uint16_t inpw(uint16_t port);
void outpw(uint16_t port, uint16_t value);

void disable();  // CLI
void enable();   // STI

FarPtr getvect(uint8_t n);
void setvect(uint8_t n, FarPtr target);
// The far address of a program procedure, for setvect and for comparisons.
FarPtr far_proc(FarProc fn);

// Spends `rounds` rounds of an empty counting loop (the beeper's wait).
void busy_rounds(uint32_t rounds);
// The system's spin loops call this where they wait for something only an interrupt or
// the user can change; virtual time moves to the next event and delivers it.
void idle();

// Memory of the current machine.
Memory& mem();
// The far address of a host pointer into the current machine's memory.
inline FarPtr far_of(const void* host) { return mem().far_of(host); }
// A host pointer to the bytes at p (valid while the machine lives).
inline uint8_t* host_of(FarPtr p) { return mem().data() + p.linear(); }
inline uint8_t peekb(FarPtr p) { return mem().peek(p); }
inline void pokeb(FarPtr p, uint8_t v) { mem().poke(p, v); }
inline uint16_t peekw(FarPtr p) { return mem().peekw(p); }
inline void pokew(FarPtr p, uint16_t v) { mem().pokew(p, v); }

}  // namespace pc98
