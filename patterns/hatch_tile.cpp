#include "patterns/hatch_tile.h"

#include <cstring>

#include "pc98/cpu.h"
#include "pc98/machine.h"

// Rows top to bottom, one byte a plane per row: only the blue plane is set.
const uint8_t tile_panel_hatch3[12] = {
    0x11, 0, 0, 0x22, 0, 0, 0x44, 0, 0, 0x88, 0, 0,
};
const uint8_t tile_panel_hatch4[16] = {
    0x11, 0, 0, 0, 0x22, 0, 0, 0, 0x44, 0, 0, 0, 0x88, 0, 0, 0,
};

int16_t tile_panel_hatch_length(int16_t planes) { return planes == 4 ? 16 : 12; }

const uint8_t* tile_panel_hatch(int16_t planes) {
    const uint8_t* source = planes == 4 ? tile_panel_hatch4 : tile_panel_hatch3;
    int16_t length = tile_panel_hatch_length(planes);
    uint8_t* copy = pc98::host_of(pc98::machine().reserve_static(
        planes == 4 ? "patterns.hatch4" : "patterns.hatch3", size_t(length)));
    std::memcpy(copy, source, size_t(length));
    return copy;
}
