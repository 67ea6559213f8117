// The window's state, shared by its drawing and pacing half (window.cpp) and its event
// half (window_events.cpp).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pc98/host/sound.h"
#include "pc98/host/window.h"
#include "pc98/machine.h"

namespace pc98::video {

class BusMouse;

class SdlWindow : public InputSource {
public:
    SdlWindow(Machine& m, InputSource* script, std::string program, FrameFn compose);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False when SDL or the window could not be set up (the reason is on stderr).
    bool open();

    void on_input_wait(WaitKind kind) override;
    void before_idle_advance(uint64_t target_ns) override;

private:
    // Drawing and pacing (window.cpp).
    void present_if_due();
    bool screen_changed();
    uint64_t real_for(uint64_t virtual_ns);
    // Handles host events until real time reaches `deadline`; false when keyboard input
    // came first.
    bool wait_until(uint64_t deadline_real_ns);

    // Events (window_events.cpp). pump() handles what is queued and tells whether
    // keyboard input came of it.
    bool pump();
    void handle(const SDL_Event& e);
    void on_key(const SDL_KeyboardEvent& k);
    void on_text(const char* utf8);
    void on_button(const SDL_MouseButtonEvent& b);
    void on_motion(const SDL_MouseMotionEvent& mo);
    void set_held(uint8_t bit, bool down);
    void release_all();
    void update_capture();
    void confirm_close();

    Machine& m_;
    InputSource* script_;
    std::string program_;
    FrameFn compose_;
    BusMouse* mouse_ = nullptr;
    std::unique_ptr<Sound> sound_;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool video_inited_ = false;

    std::vector<uint32_t> frame_, shown_;
    std::vector<uint8_t> signature_, last_signature_;
    uint64_t next_present_ns_ = 0;
    bool blink_ = false;
    bool must_present_ = true;  // exposed, resized or never drawn

    uint64_t real_anchor_ns_ = 0, virtual_anchor_ns_ = 0;

    bool input_came_ = false;
    uint8_t held_ = 0;          // SHIFT, CTRL, GRPH as given to the keyboard
    uint8_t host_mods_ = 0;     // which of the host's left/right modifier keys are down
    bool release_chord_ = false;  // Ctrl+Alt was pressed: CTRL and GRPH stay up until both are
    bool captured_ = false;
    bool released_ = false;     // the user took the pointer back
    bool focused_ = true;
};

}  // namespace pc98::video
