// The eight file names that the main program uses, as the settings file carries them and
// as the pattern editors keep them beside their pattern set.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kPathSlotCount = 8;
inline constexpr int kPathSlotSize = 257;  // 256 characters and the NUL

// Slots with a fixed meaning for the pattern picker and the pattern editors.
inline constexpr int kPathSlotLinePatterns = 3;
inline constexpr int kPathSlotTilePatterns = 4;

#pragma pack(push, 1)
struct PathBlock {
    char names[kPathSlotCount][kPathSlotSize];
};
#pragma pack(pop)
static_assert(sizeof(PathBlock) == 2056);
static_assert(offsetof(PathBlock, names[3]) == 771);
