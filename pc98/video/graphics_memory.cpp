// The graphics planes of both pages and the access-page selector on port A6h.
#include <algorithm>

#include "pc98/video/display.h"

namespace pc98::video {

GraphicsMemory::GraphicsMemory(Machine& m) : m_(m) {}

uint8_t* GraphicsMemory::plane(int page, int p) {
    if (page == state.access_page) return m_.mem.data() + uint32_t(kPlaneSegs[p]) * 16;
    return other_page_[p].data();
}

const uint8_t* GraphicsMemory::plane(int page, int p) const {
    if (page == state.access_page) return m_.mem.data() + uint32_t(kPlaneSegs[p]) * 16;
    return other_page_[p].data();
}

void GraphicsMemory::set_access_page(int page) {
    page &= 1;
    if (page == state.access_page) return;
    // The windows take the newly chosen page; the page they held is kept aside.
    for (int p = 0; p < kPlaneCount; ++p) {
        uint8_t* window = m_.mem.data() + uint32_t(kPlaneSegs[p]) * 16;
        std::swap_ranges(window, window + kPlaneWindow, other_page_[p].begin());
    }
    state.access_page = page;
}

uint8_t GraphicsMemory::in(uint16_t) { return uint8_t(state.access_page); }

void GraphicsMemory::out(uint16_t, uint8_t value) { set_access_page(value & 1); }

}  // namespace pc98::video
