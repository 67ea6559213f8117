// The pattern set: the 100 line patterns and 100 tiles the main program offers, with the
// line pattern and tile last chosen. The same bytes in memory, in the settings file and in
// the raw pattern files (its two pattern arrays written out). Read from a file, the current
// numbers and the lengths are not checked: users keep their indexing inside the tables.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kPatternCount = 100;
inline constexpr int kTileBytes = 32;

#pragma pack(push, 1)
struct PatternSet {
    // Line styles of the graphics package: bit 15 is the first pixel, repeated along.
    uint16_t line_patterns[kPatternCount];
    int16_t current_line;  // 0..99
    // Bytes in use of each tile, 0..32, counted from its start.
    int16_t tile_lengths[kPatternCount];
    // Rows top to bottom, one byte a plane per row (blue, red, green[, intensity]),
    // bit 7 the leftmost pixel.
    uint8_t tiles[kPatternCount][kTileBytes];
    int16_t current_tile;  // 0..99
};
#pragma pack(pop)
static_assert(sizeof(PatternSet) == 3604);
static_assert(offsetof(PatternSet, line_patterns) == 0);
static_assert(offsetof(PatternSet, current_line) == 200);
static_assert(offsetof(PatternSet, tile_lengths) == 202);
static_assert(offsetof(PatternSet, tiles) == 402);
static_assert(offsetof(PatternSet, current_tile) == 3602);
