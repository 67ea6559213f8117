// Directory listing (subdirectories first, then the plain files of a pattern), a
// quicksort over a far table driven by two callbacks, and the free-memory query.
#pragma once

#include <cstdint>

#include "pc98/memory.h"

// What dir_next delivers.
enum DirEntryKind : int16_t {
    kDirEnd = 0,
    kDirSubdir = 1,  // the name ends in a backslash
    kDirFile = 2,
};
inline constexpr int kDirNameSize = 14;  // an 8.3 name, a backslash and the NUL

// The next entry of the listing of pattern (directory part: where; name part: which
// files). *state is 0 before the first call and 1 after it. Returns 1 with name and kind
// set, or 0 at the end with kind 0. One listing at a time.
int16_t dir_next(const char* pattern, int16_t* state, char* name, int16_t* kind);
// The two phases; state 0 starts a new search, anything else continues it.
int16_t dir_next_subdir(const char* pattern, int16_t state, char* name, int16_t* kind);
int16_t dir_next_file(const char* pattern, int16_t state, char* name, int16_t* kind);

// The largest free block of MS-DOS memory in bytes.
int32_t mem_largest_free();

// Callbacks of sort_table, on far pointers to two elements (possibly the same one):
// compare is negative when a sorts before b; swap exchanges them.
using SortCompare = int16_t (*)(pc98::FarPtr a, pc98::FarPtr b);
using SortSwap = void (*)(pc98::FarPtr a, pc98::FarPtr b);

// Sorts count elements of size bytes at base into ascending order; a count below 2
// calls no callback. One sort at a time: a callback must not start another.
void sort_table(pc98::FarPtr base, uint16_t size, int16_t count, SortCompare compare,
                SortSwap swap);
// The recursive step on element indexes lo to hi of the table sort_table was given.
void sort_range(int16_t lo, int16_t hi);
