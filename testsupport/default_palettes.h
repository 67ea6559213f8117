// The default palettes as the tests expect them, stated once: eight words for the
// eight-colour digital mode (0), eight for the eight-colour analog mode (1), sixteen for
// the sixteen-colour mode (2), in the order of the palette table.
#pragma once

#include <cstdint>

namespace testsupport {

inline constexpr int kPaletteFirst[3] = {0, 8, 16};  // each mode's first word
inline constexpr uint16_t kDefaultPaletteWords[32] = {
    0,     1,     2,     3,     4,     5,     6,     7,
    0x000, 0x00F, 0x0F0, 0x0FF, 0xF00, 0xF0F, 0xFF0, 0xFFF,
    0x000, 0x00F, 0x0F0, 0x0FF, 0xF00, 0xF0F, 0xFF0, 0xFFF,
    0x777, 0x00A, 0x0A0, 0x0AA, 0xA00, 0xA0A, 0xAA0, 0xAAA,
};

}  // namespace testsupport
