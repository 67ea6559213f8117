// The editors' tests hand their handlers events through the shell's event record.
#pragma once

#include <cstdint>

#include "patterns/editor_shell.h"

namespace shell_test {

// A mouse event at pixel (x, y) with the buttons given, in place of the last event.
inline void put_mouse_event(int16_t x, int16_t y, bool left, bool right) {
    tile_event = EventRecord{};
    tile_event.code = kEventMouse;
    tile_event.x = x;
    tile_event.y = y;
    tile_event.left = left ? -1 : 0;
    tile_event.right = right ? -1 : 0;
}

}  // namespace shell_test
