// The SDL2 window: shows the composed 640 x 400 screen scaled by a whole number, and as
// the machine's input source turns host keys, text input and the mouse into the PC-9801's
// keyboard and bus mouse. While the program waits, the process sleeps until the next host
// event or mouse tick, keeping virtual time in step with real time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "pc98/machine.h"

namespace pc98::video {

// Composes one frame (0xFFRRGGBB, row-major, 640 x 400).
using FrameFn = std::function<void(uint32_t* pixels, bool blink_phase)>;

// The program's status when the user closes the window and confirms.
inline constexpr int kWindowClosedStatus = 0;

// Opens the window; null (with a message on standard error) when none can be opened.
// With a script, input comes from the script alone and the window only shows the screen.
std::unique_ptr<InputSource> open_window(Machine& m, InputSource* script);
// The same with another frame source (tests).
std::unique_ptr<InputSource> open_window(Machine& m, InputSource* script, FrameFn compose);

}  // namespace pc98::video
