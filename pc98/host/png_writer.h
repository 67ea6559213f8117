// The composed screen as a PNG file.
#pragma once

#include <cstdint>
#include <string>

#include "pc98/machine.h"

namespace pc98::video {

// Writes w x h pixels 0xFFRRGGBB, row-major, as an 8-bit RGB PNG. False when the file
// cannot be written.
bool write_png(const std::string& path, const uint32_t* pixels, int w, int h);

// Composes the screen (blinking parts lit) and writes it.
bool write_screen_png(Machine& m, const std::string& path);

}  // namespace pc98::video
