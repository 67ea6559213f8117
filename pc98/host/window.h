// The SDL2 window: shows the composed 640 x 400 screen scaled by a whole number, and as
// the machine's input source turns host keys, text input and the mouse into the PC-9801's
// keyboard and bus mouse. While the program waits, the process sleeps until the next host
// event or mouse tick, keeping virtual time in step with real time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "pc98/machine.h"

namespace pc98::video {

// Composes one frame (0xFFRRGGBB, row-major, 640 x 400).
using FrameFn = std::function<void(uint32_t* pixels, bool blink_phase)>;

// The program's status when the user closes the window and confirms.
inline constexpr int kWindowClosedStatus = 0;

// Opens the window titled after `program`; null (with a message on standard error) when
// none can be opened. With a script, input comes from the script alone and the window
// only shows the screen.
std::unique_ptr<InputSource> open_window(Machine& m, InputSource* script,
                                         const std::string& program);
// The same with another frame source (tests).
std::unique_ptr<InputSource> open_window(Machine& m, InputSource* script,
                                         const std::string& program, FrameFn compose);

// The window's title: the program, the machine, and while the pointer is held how to
// release it.
std::string window_title(std::string_view program, bool pointer_held);

// What the window shows while it asks whether to end the program: its title without the
// pointer's hint (the pointer is let go for the question), and the question's box in
// Japanese and English.
struct CloseQuestion {
    std::string window_title;
    const char* box_title;
    const char* text;
    const char* yes;
    const char* no;
};
CloseQuestion close_question(std::string_view program);

// Whether SDL's video driver `driver` shows a window to someone: SDL falls back to its
// offscreen and dummy drivers when no display is there, and those count only when they
// are the driver asked for (`requested`: SDL's video driver hint, or null).
bool shows_a_window(std::string_view driver, const char* requested);

}  // namespace pc98::video
