// The window's keyboard: host keys that are PC-9801 keys of their own (the function,
// editing and cursor keys). Printable characters come through the host's text input.
#pragma once

#include <SDL.h>

#include <optional>

#include "pc98/keyboard.h"

namespace pc98::video {

// The PC-9801 key a host key stands for; nullopt for keys typed as text or held
// (SHIFT, CTRL, GRPH). `shift`: SHIFT is down (HOME/CLR is CLR then).
std::optional<Key> pc98_key_for(SDL_Keycode sym, bool shift);

}  // namespace pc98::video
