// The start-up and shut-down every interactive tool shares: the text screen (80 x 25, no
// cursor), the graphics package in the 640 x 400 mode on page 1 with a colour mode, the
// mouse driver with the tool's cursor drawer, the tools' key definitions and STOP off.
#pragma once

#include <cstdint>

#include "platform/mouse.h"

// The colour mode the board allows: 2 (sixteen colours) with the sixteen-colour board,
// else 0.
inline constexpr int16_t kToolBoardColours = -1;
// The status a tool ends with when its start-up fails.
inline constexpr int kToolStartFailed = 1;

// Sets everything up in that order; colour_mode is 0-2 or kToolBoardColours and comes
// back as the mode set. On a failure (the package does not start or refuses the mode or
// the colours, no mouse) what was set up is taken down again, the tool's start-up line is
// printed and kToolStartFailed returned; 0 otherwise.
int tool_start(int16_t* colour_mode, CursorDrawer drawer);
// Gives the machine back: the graphics error hook off, the key definitions restored, the
// mouse driver, the graphics package and the text screen ended, STOP restored.
void tool_shut_down();
