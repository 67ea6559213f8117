// The whole video side of the machine for the interactive programs: fonts, graphics
// planes and package, kanji ROM, bus mouse with its interrupt controllers, the PNG dump
// and the window with its sound.
#pragma once

#include "pc98/video_hooks.h"

namespace pc98::video {

// Installs every video device into `m` and fills the hooks (a pc98::VideoAttach). Stops
// the program with status 1 (kExitStartFault) and a message naming the font package when
// the fonts are missing.
void attach(Machine& m, VideoHooks& hooks);

}  // namespace pc98::video
