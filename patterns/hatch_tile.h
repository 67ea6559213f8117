// The panels' tile of the pattern editors' screens: a blue diagonal hatch of four rows,
// in the three-plane form of the eight-colour modes and the four-plane form of the
// sixteen-colour mode.
#pragma once

#include <cstdint>

extern const uint8_t tile_panel_hatch3[12];
extern const uint8_t tile_panel_hatch4[16];

// The hatch for the plane count (4: the four-plane form, else three), copied into the
// machine's static data, since the graphics package reads its tiles from machine memory.
const uint8_t* tile_panel_hatch(int16_t planes);
int16_t tile_panel_hatch_length(int16_t planes);
