// What the graphics planes show, read straight from graphics memory.
#pragma once

#include "pc98/video/display.h"

namespace testsupport {

// The colour of pixel (x, y) of the access page over the four planes.
inline int access_pixel(const pc98::video::GraphicsMemory& gm, int x, int y) {
    int at = y * pc98::video::kPlaneBytesPerRow + x / 8, c = 0;
    for (int p = 0; p < pc98::video::kPlaneCount; ++p)
        c |= ((gm.plane(gm.state.access_page, p)[at] >> (7 - (x & 7))) & 1) << p;
    return c;
}

}  // namespace testsupport
