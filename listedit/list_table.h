// A list of the main program: up to 22 entries, each a title and a program name. The same
// bytes in memory and in the settings file. Slots at or beyond count keep what they held.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kListEntries = 22;
inline constexpr int kListTitleBytes = 153;    // 152 bytes of Shift-JIS and a NUL
inline constexpr int kListProgramBytes = 257;  // 256 bytes and a NUL

#pragma pack(push, 1)
struct ListTable {
    int16_t count;  // entries in use, 0..22
    char titles[kListEntries][kListTitleBytes];
    char programs[kListEntries][kListProgramBytes];
};
#pragma pack(pop)
static_assert(sizeof(ListTable) == 9022);
static_assert(offsetof(ListTable, count) == 0);
static_assert(offsetof(ListTable, titles) == 2);
static_assert(offsetof(ListTable, programs) == 3368);
