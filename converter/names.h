// Names of the converter's files: at most 256 characters, with the extension of each
// file's kind forced on.
#pragma once

#include <cstdint>

inline constexpr int kCnvNameMax = 256;
inline constexpr int kCnvNameBuffer = 258;

// Forces ext onto name in place: 0 when the name now carries it, 1 when the name is
// too long for it (then it is unchanged and must not be opened).
int16_t cnv_force_extension(char* name, const char* ext);
// Whether ext can be forced onto name (name itself is left alone).
bool cnv_name_takes_extension(const char* name, const char* ext);
