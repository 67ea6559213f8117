#include "patterns/hatch_tile.h"

#include <cstring>

#include "pc98/cpu.h"
#include "pc98/machine.h"
#include "pc98/static_block.h"

// Rows top to bottom, one byte a plane per row: only the blue plane is set.
const uint8_t tile_panel_hatch3[12] = {
    0x11, 0, 0, 0x22, 0, 0, 0x44, 0, 0, 0x88, 0, 0,
};
const uint8_t tile_panel_hatch4[16] = {
    0x11, 0, 0, 0, 0x22, 0, 0, 0, 0x44, 0, 0, 0, 0x88, 0, 0, 0,
};

int16_t tile_panel_hatch_length(int16_t planes) { return planes == 4 ? 16 : 12; }

constexpr pc98::StaticBlock<decltype(tile_panel_hatch3)> kHatch3Block{"patterns.hatch3"};
constexpr pc98::StaticBlock<decltype(tile_panel_hatch4)> kHatch4Block{"patterns.hatch4"};

const uint8_t* tile_panel_hatch(int16_t planes) {
    const uint8_t* source = planes == 4 ? tile_panel_hatch4 : tile_panel_hatch3;
    int16_t length = tile_panel_hatch_length(planes);
    uint8_t* copy = planes == 4 ? kHatch4Block.bytes() : kHatch3Block.bytes();
    std::memcpy(copy, source, size_t(length));
    return copy;
}
