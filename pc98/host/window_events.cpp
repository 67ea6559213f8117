// The window's host events: keys and text for the keyboard, the pointer for the bus
// mouse, focus, exposure and the close request.
#include <algorithm>
#include <string>
#include <string_view>

#include "pc98/devices/bus_mouse.h"
#include "pc98/host/window_impl.h"
#include "pc98/host/window_keys.h"
#include "pc98/host_text.h"
#include "pc98/keyboard.h"

namespace pc98::video {

namespace {
// host_mods_ bits: the left and right keys of each held key.
constexpr uint8_t kHostShift = 0x03, kHostCtrl = 0x0C, kHostAlt = 0x30;

uint8_t host_mod_bit(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_LSHIFT: return 0x01;
        case SDLK_RSHIFT: return 0x02;
        case SDLK_LCTRL: return 0x04;
        case SDLK_RCTRL: return 0x08;
        case SDLK_LALT: return 0x10;
        case SDLK_RALT: return 0x20;
        default: return 0;
    }
}

size_t utf8_length(uint8_t lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}
}  // namespace

bool SdlWindow::pump() {
    input_came_ = pointer_came_ = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    update_capture();
    return input_came_;
}

void SdlWindow::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: confirm_close(); return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                    must_present_ = true;
                    next_present_ns_ = 0;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    release_all();
                    break;
                default: break;
            }
            return;
        default: break;
    }
    if (script_) return;  // a scripted run takes no host input
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: on_key(e.key); break;
        case SDL_TEXTINPUT: on_text(e.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: on_button(e.button); break;
        case SDL_MOUSEMOTION: on_motion(e.motion); break;
        default: break;
    }
}

void SdlWindow::on_key(const SDL_KeyboardEvent& k) {
    bool down = k.type == SDL_KEYDOWN;
    SDL_Keycode sym = k.keysym.sym;
    if (uint8_t side = host_mod_bit(sym)) {
        host_mods_ = down ? uint8_t(host_mods_ | side) : uint8_t(host_mods_ & ~side);
        bool ctrl = host_mods_ & kHostCtrl, alt = host_mods_ & kHostAlt;
        // Ctrl+Alt is the window's own (it releases the pointer): the program never sees
        // CTRL and GRPH held together from it, nor either again until both are up.
        if (ctrl && alt) {
            release_chord_ = true;
            if (down && captured_) {
                released_ = true;
                update_capture();  // motion queued behind the keys is the host's again
            }
        } else if (!ctrl && !alt) {
            release_chord_ = false;
        }
        set_held(kShiftBit, host_mods_ & kHostShift);
        set_held(kCtrlBit, ctrl && !release_chord_);
        set_held(kGrphBit, alt && !release_chord_);
        return;
    }
    if (!down) return;
    if (auto key = pc98_key_for(sym, held_ & kShiftBit)) {
        m_.keyboard().press(*key);
        input_came_ = true;
    } else if ((held_ & (kCtrlBit | kGrphBit)) && sym >= 0x20 && sym <= 0x7E) {
        // The host's text input gives no text for CTRL and GRPH combinations.
        m_.keyboard().press(Key::Char, 0, uint8_t(sym));
        input_came_ = true;
    }
}

void SdlWindow::on_text(const char* utf8) {
    if (held_ & (kCtrlBit | kGrphBit)) return;  // taken as a key press in on_key
    std::string_view text(utf8);
    std::string sjis;
    if (auto all = utf8_to_sjis(text)) {
        sjis = *all;
    } else {
        // Characters without a Shift-JIS form are left out, the rest typed.
        for (size_t i = 0; i < text.size();) {
            size_t n = std::min(utf8_length(uint8_t(text[i])), text.size() - i);
            if (auto one = utf8_to_sjis(text.substr(i, n))) sjis += *one;
            i += n;
        }
    }
    if (sjis.empty()) return;
    m_.keyboard().type(sjis);
    input_came_ = true;
}

void SdlWindow::on_button(const SDL_MouseButtonEvent& b) {
    int button = b.button == SDL_BUTTON_LEFT ? 0 : b.button == SDL_BUTTON_RIGHT ? 1 : -1;
    if (button < 0 || !mouse_) return;
    bool down = b.type == SDL_MOUSEBUTTONDOWN;
    if (down && released_ && mouse_->interrupt_running()) {
        released_ = false;  // this click only takes the pointer back into the window
        return;
    }
    mouse_->set_button(button, down);
    pointer_came_ = true;
}

// The renderer has already scaled the motion to frame pixels: one count each.
void SdlWindow::on_motion(const SDL_MouseMotionEvent& mo) {
    if (!captured_ || !mouse_) return;
    if (mo.xrel || mo.yrel) {
        mouse_->add_motion(mo.xrel, mo.yrel);
        pointer_came_ = true;
    }
}

void SdlWindow::set_held(uint8_t bit, bool down) {
    if (down == bool(held_ & bit)) return;
    if (down) {
        m_.keyboard().hold(bit);
        held_ = uint8_t(held_ | bit);
    } else {
        m_.keyboard().release(bit);
        held_ = uint8_t(held_ & ~bit);
    }
}

// Keys and buttons whose release the window will not see once it has lost the focus.
void SdlWindow::release_all() {
    host_mods_ = 0;
    for (uint8_t bit : {kShiftBit, kCtrlBit, kGrphBit}) set_held(bit, false);
    if (mouse_) {
        mouse_->set_button(0, false);
        mouse_->set_button(1, false);
    }
}

// The pointer is held in the window while the program runs the bus mouse, until the
// user releases it with Ctrl+Alt (a click in the window takes it back).
void SdlWindow::update_capture() {
    bool want = !script_ && mouse_ && mouse_->interrupt_running() && focused_ && !released_;
    if (want == captured_) return;
    captured_ = want;
    SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowTitle(window_, window_title(program_, want).c_str());
}

void SdlWindow::confirm_close() {
    const CloseQuestion q = close_question(program_);
    if (captured_) SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_SetWindowTitle(window_, q.window_title.c_str());
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0,
         q.no},
        {0, 1, q.yes},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, window_, q.box_title, q.text,
                                 SDL_arraysize(buttons), buttons, nullptr};
    int choice = 0;
    if (SDL_ShowMessageBox(&box, &choice) == 0 && choice == 1) throw ProgramExit{kWindowClosedStatus};
    SDL_SetWindowTitle(window_, window_title(program_, captured_).c_str());
    if (captured_) SDL_SetRelativeMouseMode(SDL_TRUE);
}

}  // namespace pc98::video
