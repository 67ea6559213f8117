// The screen as the monitor shows it: the displayed graphics page under the text layer
// and the hardware cursor, composed into one 640 x 400 frame.
#pragma once

#include <cstdint>

#include "pc98/machine.h"

namespace pc98::video {

// Writes kScreenWidth x kScreenHeight pixels 0xFFRRGGBB, row-major, into `pixels`.
// `blink_phase` true: blinking characters and a blinking cursor are lit; false: they are
// dark (the window alternates it; still images pass true). Graphics come from the
// attached GraphicsMemory (black without one), glyphs from the character generator that
// install_kanji_rom attached (without one, cells show their attributes but no glyphs).
void compose_frame(Machine& m, uint32_t* pixels, bool blink_phase);

}  // namespace pc98::video
