// The PC-9801's control range of the ANK set: 00h blank, the control codes' pictures at
// 01h-1Bh (two letters a cell), which Unicode holds at U+2401-U+241B in the same order,
// and the arrows at 1Ch-1Fh. The glyphs are drawn by these bounds and the text dump
// names the cells by them.
#pragma once

#include <cstdint>

namespace pc98 {

inline constexpr uint8_t kFirstControlPicture = 0x01, kLastControlPicture = 0x1B;
inline constexpr uint32_t kControlPictureCodePoints = 0x2400;  // plus the code
inline constexpr uint8_t kFirstArrow = 0x1C, kLastArrow = 0x1F;

}  // namespace pc98
