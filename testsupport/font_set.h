// The system's fonts, read once for the tests of a process that look at glyphs directly.
#pragma once

#include "pc98/video/fonts.h"

namespace testsupport {

// The font set; a test that finds the fonts missing fails with the loader's message.
const pc98::video::FontSet& shared_fonts();

}  // namespace testsupport
