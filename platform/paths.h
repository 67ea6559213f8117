// File names and paths: in-place operations on NUL-terminated MS-DOS paths in the
// caller's buffers. The backslash, the slash and the colon separate a path's directory
// part from its name part; paths are scanned by Shift-JIS characters, so the trail byte
// of a double-byte character (which can be 5Ch) is never taken for a separator.
#pragma once

#include <cstdint>

// Forces the extension ext (without its dot) on the name part when the result stays
// within max characters; otherwise path is unchanged. The buffer holds max + 1 bytes.
// True when the name now has the extension.
bool path_set_extension(char* path, const char* ext, int16_t max);
// Cuts path to its directory part and appends name (no bound).
void path_replace_name(char* path, const char* name);
// Cuts path to its directory part and appends name only when the two lengths add up to
// less than max.
void path_replace_name_max(char* path, const char* name, int16_t max);
// Cuts path after its last separator (which stays); no separator leaves it empty.
void path_dir(char* path);
// Where the name part starts: the index after the last separator, 0 when there is none.
int16_t path_name_start(const char* path);
// Copies the name part with its NUL into dst.
void path_name(const char* path, char* dst);

// What a typed path is.
enum PathKind : int16_t {
    kPathPlain = 0,    // a plain name
    kPathBlank = 1,    // empty, or beginning with a blank
    kPathDir = 2,      // ends in a separator
    kPathPattern = 3,  // holds "*" or "?"
};
int16_t path_kind(const char* path);

// 1 when the file opens for reading in mode "rb" (a directory does not), else 0.
int16_t path_exists(const char* path);

// The file prompt's check; path receives its full form (with "\*.*" for a directory).
enum PathCheck : int16_t {
    kCheckFile = 0,  // an existing file, or a name that may be created
    kCheckList = 1,  // a directory or a pattern to list
    kCheckInvalid = 2,
};
inline constexpr int kFullPathSize = 256;  // the full form with its NUL
int16_t dir_check_path(char* path);

// Byte-by-byte string copies with the NUL.
void txt_copy(char* dst, const char* src);
// A second entry of the library to txt_copy, for callers outside the suite (no tool calls it).
void txt_copy_twin(char* dst, const char* src);
