// INT 18h AH=47h: a line on one plane of the CPU access page, its dots complemented where
// the 16-bit pattern has 1-bits (bit 15 at the first end point), so that drawing the same
// line again restores the plane.
#include "pc98/video/grpkg.h"
#include "pc98/video/grpkg_canvas.h"

namespace pc98::video {

namespace {

// CH selects the plane.
int plane_of(uint8_t ch) {
    switch (ch) {
        case 0x80: return 0;  // blue
        case 0x90: return 1;  // red
        case 0xA0: return 2;  // green
        default: return -1;
    }
}

}  // namespace

void GraphicsPackage::bios_line(Regs& r, SRegs& s) {
    int p = plane_of(r.h.ch);
    if (p < 0) return;
    grpkg::Block b{m_.mem, FarPtr(s.ds, r.x.bx)};
    uint16_t pattern = b.uw(32);
    Canvas c(gm_, gm_.state.access_page, gm_.state.lines());
    uint8_t* plane = c.plane(p);
    walk_line(b.w(8), b.w(10), b.w(22), b.w(24), [&](int x, int y, int i) {
        if (c.inside(x, y) && pattern_bit(pattern, i))
            plane[y * kPlaneBytesPerRow + x / 8] ^= uint8_t(0x80 >> (x & 7));
    });
}

}  // namespace pc98::video
