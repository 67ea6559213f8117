// The file prompt on row 23 and the full-screen directory browser behind it: the user
// types a name, and an empty answer, a directory or a wildcard pattern opens the browser,
// in which a path is edited, its directory listed, and a subdirectory or a file picked
// until a usable file name is accepted.
#pragma once

#include <cstdint>

#include "pc98/memory.h"

inline constexpr int kFselPathSize = 257;   // 256 characters and the NUL
inline constexpr int kFselSlotSize = 14;    // an 8.3 name, its backslash and the NUL
inline constexpr int kFselMaxEntries = 256;

#pragma pack(push, 1)
// The browser's working path and the names of one listing, in machine memory.
struct FselBuffer {
    char path[kFselPathSize];
    char entries[kFselMaxEntries][kFselSlotSize];
};
#pragma pack(pop)
static_assert(sizeof(FselBuffer) == 257 + 256 * 14);

// The block, reserved once per machine.
FselBuffer& fsel_buffer();
// Names of the last listing in the block, 0-256.
extern int16_t fsel_entry_count;
// Receives each listed name, and holds one name while two are exchanged.
extern char fsel_name_buffer[kFselSlotSize];

// Asks for a file name at (6, 23), 73 columns wide, in path (at least 257 bytes): 0 when
// path now holds an accepted name, 1 when cancelled. A blank answer, a directory or a
// pattern opens the browser; ext is the default extension without its dot.
int16_t fsel_prompt(char* path, const char* ext, const char* title);
// The browser: 13 with path (at least 257 bytes) replaced by the accepted full path, or 27
// with path unchanged.
int16_t fsel_browse(char* path, const char* title);
// Lists the working path's directory into the grid; a chosen entry becomes the new
// working path.
void fsel_list();
// Prints the free space of the drive (a letter, either case) on row 23; blank when the
// drive cannot be asked.
void fsel_show_free(char drive);
// The sort's callbacks on two name slots: unsigned byte order, and the exchange.
int16_t fsel_compare_names(pc98::FarPtr a, pc98::FarPtr b);
void fsel_swap_names(pc98::FarPtr a, pc98::FarPtr b);

// The last whole characters of path that take at most width columns, into dst (width + 1
// bytes); a double-width character cut at the start is shown as a blank.
void fsel_path_tail(char* dst, const char* path, int16_t width);
