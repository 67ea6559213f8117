#include "pc98/host/window_keys.h"

namespace pc98::video {

std::optional<Key> pc98_key_for(SDL_Keycode sym, bool shift) {
    if (sym >= SDLK_F1 && sym <= SDLK_F10) return Key(int(Key::F1) + (sym - SDLK_F1));
    switch (sym) {
        // ROLL UP moves the text up (on to what follows), as PageDown does on a PC.
        case SDLK_PAGEUP: return Key::RollDown;
        case SDLK_PAGEDOWN: return Key::RollUp;
        case SDLK_INSERT: return Key::Ins;
        case SDLK_DELETE: return Key::Del;
        case SDLK_HOME: return shift ? Key::Clr : Key::Home;
        case SDLK_END: return Key::Help;
        case SDLK_PAUSE: return Key::Stop;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_BACKSPACE: return Key::Bs;
        case SDLK_TAB: return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Esc;
        default: return std::nullopt;
    }
}

}  // namespace pc98::video
