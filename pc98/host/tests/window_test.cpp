// The window's input and the beeper's tone. The window runs on SDL's dummy video
// driver, so it needs no display; host events are pushed into SDL's queue.
#include <SDL.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "pc98/console.h"
#include "pc98/cpu.h"
#include "pc98/devices/bus_mouse.h"
#include "pc98/devices/system_port.h"
#include "pc98/host/sound.h"
#include "pc98/host/window.h"
#include "pc98/keyboard.h"
#include "pc98/machine.h"

namespace pc98::video {
namespace {

TEST(BeepTest, TheToneIsA2kHzSquareWaveOfTheBeepersTime) {
    const struct {
        uint64_t ns;
        int rate;
        size_t samples;
    } cases[] = {
        {0x5FFF * kNsPerBusyRound, 48000, 4718},  // the opening beep, about 0.1 s
        {0x07FF * kNsPerBusyRound, 44100, 361},   // a key click, about 8 ms
        {5'000'000'000, 8000, 16000},             // held on: cut to the longest beep
        {0, 48000, 0},
    };
    for (const auto& c : cases) {
        std::vector<int16_t> s = beep_samples(c.ns, c.rate);
        ASSERT_EQ(s.size(), c.samples) << c.ns;
        if (s.empty()) continue;
        EXPECT_GT(s[0], 0);
        int changes = 0;
        for (size_t i = 1; i < s.size(); ++i) changes += (s[i] > 0) != (s[i - 1] > 0);
        double seconds = double(s.size()) / c.rate;
        EXPECT_NEAR(changes, seconds * 2 * kBeepHz, 1.0) << c.ns;
    }
}

struct WindowTest : ::testing::Test {
    Machine m;
    MachineScope scope{m};
    BusMouse& mouse = install_mouse(m, true);
    int frames = 0;
    std::unique_ptr<InputSource> window;

    void SetUp() override {
        // Nothing of the host's desktop (a display, its message bus) is touched.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");  // no GL libraries loaded
        window = open_window(m, nullptr, "test", [this](uint32_t* px, bool) {
            ++frames;
            px[0] = 0xFF000000;
        });
        if (!window) GTEST_SKIP() << "no SDL video driver";
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    static void push_key(SDL_Keycode sym, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    }
    static void push_text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        SDL_PushEvent(&e);
    }
    // Motion in the window, as the host reports it in window pixels.
    static void push_motion(int dx, int dy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(sdl_window());
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        SDL_PushEvent(&e);
    }
    static SDL_Window* sdl_window() {
        SDL_Window* w = nullptr;
        for (uint32_t id = 1; id < 64; ++id)
            if (SDL_Window* found = SDL_GetWindowFromID(id)) w = found;
        return w;
    }
    static void push_button(uint8_t button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        SDL_PushEvent(&e);
    }
    // Handles the queued events without waiting: a target already reached.
    void pump() { window->before_idle_advance(m.now_ns()); }

    std::string typeahead(Machine& of) {
        std::string out;
        while (of.console().has_input()) out += char(of.console().poll_byte());
        return out;
    }
    // The counts the mouse has gathered, taken through the latch.
    std::pair<int, int> counts() {
        auto nib = [](uint8_t sel) {
            outp(0x7FDD, sel);
            return inp(0x7FD9) & 0x0F;
        };
        outp(0x7FDD, 0x00);
        int x = int8_t(nib(0x80) | nib(0xA0) << 4);
        int y = int8_t(nib(0xC0) | nib(0xE0) << 4);
        outp(0x7FDD, 0x00);
        return {x, y};
    }
};

TEST_F(WindowTest, HostKeysAndTextReachTheKeyboardAsThePC98sKeys) {
    struct Case {
        const char* name;
        std::function<void()> host;                // events pushed into the window
        std::function<void(Keyboard&)> expected;   // the same input given directly
    };
    const Case cases[] = {
        {"PageDown is ROLL UP", [] { push_key(SDLK_PAGEDOWN, true); },
         [](Keyboard& k) { k.press(Key::RollUp); }},
        {"PageUp is ROLL DOWN", [] { push_key(SDLK_PAGEUP, true); },
         [](Keyboard& k) { k.press(Key::RollDown); }},
        {"Shift+Home is CLR",
         [] { push_key(SDLK_LSHIFT, true), push_key(SDLK_HOME, true), push_key(SDLK_LSHIFT, false); },
         [](Keyboard& k) { k.hold(kShiftBit), k.press(Key::Clr), k.release(kShiftBit); }},
        {"End is HELP, F3 f3, Insert INS", [] {
             push_key(SDLK_END, true), push_key(SDLK_F3, true), push_key(SDLK_INSERT, true);
         },
         [](Keyboard& k) { k.press(Key::Help), k.press(Key::F3), k.press(Key::Ins); }},
        {"text is typed as Shift-JIS", [] { push_text("a\xE4\xBA\x9C"); },
         [](Keyboard& k) { k.type("a\x88\x9F"); }},
        {"Ctrl+K is a key, not text",
         [] { push_key(SDLK_LCTRL, true), push_key(SDLK_k, true), push_text("k"), push_key(SDLK_LCTRL, false); },
         [](Keyboard& k) { k.hold(kCtrlBit), k.press(Key::Char, 0, 'k'), k.release(kCtrlBit); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.host();
        window->on_input_wait(WaitKind::Poll);  // input came: returns without waiting
        Machine direct;
        MachineScope direct_scope(direct);
        c.expected(direct.keyboard());
        std::string want = typeahead(direct);
        EXPECT_FALSE(want.empty());
        EXPECT_EQ(typeahead(m), want);
        EXPECT_EQ(m.keyboard().shift_state(), direct.keyboard().shift_state());
    }
    EXPECT_GE(frames, 1);
}

TEST_F(WindowTest, ThePointerIsHeldWhileTheProgramRunsTheMouseUntilCtrlAltReleasesIt) {
    push_motion(6, 6);
    pump();
    EXPECT_EQ(counts(), std::make_pair(0, 0)) << "no mouse set up: motion is not taken";

    outp(0x02, inp(0x02) & 0x7F);
    outp(0x0A, inp(0x0A) & 0xDF);
    outp(0x7FDF, 0x08);
    pump();  // the window sees the mouse running
    SDL_Window* w = sdl_window();
    ASSERT_NE(w, nullptr);
    SDL_SetWindowSize(w, 1280, 800);
    pump();
    push_motion(100, -40);
    pump();
    EXPECT_EQ(counts(), std::make_pair(50, -20)) << "one count a frame pixel at 2x";
    SDL_SetWindowSize(w, 1920, 1200);
    pump();
    push_motion(2, 2), push_motion(2, 2), push_motion(2, 2);
    pump();
    EXPECT_EQ(counts(), std::make_pair(2, 2)) << "at 3x, fractions of a count carried over";
    SDL_SetWindowSize(w, 1280, 800);
    pump();

    push_key(SDLK_LCTRL, true), push_key(SDLK_LALT, true);
    push_key(SDLK_LALT, false), push_key(SDLK_LCTRL, false);
    push_motion(10, 10);
    push_button(SDL_BUTTON_LEFT, true);  // takes the pointer back, nothing else
    push_button(SDL_BUTTON_LEFT, false);
    pump();
    EXPECT_EQ(counts(), std::make_pair(0, 0));
    push_button(SDL_BUTTON_LEFT, true);
    push_motion(-4, 0);
    pump();
    EXPECT_EQ(inp(0x7FD9) & 0x80, 0) << "the left button is down";
    EXPECT_EQ(counts(), std::make_pair(-2, 0));
}

// The program's mouse handler as the system installs it: the counts latched and taken,
// then the end of the interrupt at both controllers.
std::pair<int, int> g_handler_counts;
void count_taking_handler() {
    auto nib = [](uint8_t sel) {
        outp(0x7FDD, sel);
        return inp(0x7FD9) & 0x0F;
    };
    outp(0x7FDD, 0x00);
    int x = int8_t(nib(0x80) | nib(0xA0) << 4), y = int8_t(nib(0xC0) | nib(0xE0) << 4);
    outp(0x7FDD, 0x00);
    g_handler_counts.first += x;
    g_handler_counts.second += y;
    outp(0x08, 0x20);
    outp(0x00, 0x20);
}

// Once the screen has stayed the same a while, a keyboard poll sleeps many ticks at once;
// motion during such a sleep still reaches the handler at the next tick.
TEST_F(WindowTest, AQuietWaitSleepsManyTicksButMotionEndsItAtTheNextTick) {
    using Clock = std::chrono::steady_clock;
    setvect(0x15, far_proc(count_taking_handler));
    outp(0x02, inp(0x02) & 0x7F);
    outp(0x0A, inp(0x0A) & 0xDF);
    outp(0x7FDF, 0x08);
    uint64_t longest = 0;
    for (Clock::time_point end = Clock::now() + std::chrono::milliseconds(600); Clock::now() < end;) {
        uint64_t before = m.now_ns();
        window->on_input_wait(WaitKind::Poll);
        longest = std::max(longest, m.now_ns() - before);
    }
    EXPECT_GE(longest, 10 * kNsPerTick);

    g_handler_counts = {0, 0};
    std::thread mover([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        push_motion(8, 8);
    });
    // A wait may end before the motion comes (the blink's turn): the next one takes it.
    Clock::time_point start = Clock::now();
    uint64_t before = m.now_ns();
    while (g_handler_counts.first == 0 && Clock::now() - start < std::chrono::seconds(1))
        window->on_input_wait(WaitKind::Poll);
    double waited_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    mover.join();
    EXPECT_GT(g_handler_counts.first, 0);
    EXPECT_EQ(g_handler_counts.first, g_handler_counts.second);
    EXPECT_LT(waited_ms, 120.0) << "the sleep went on past the motion";
    EXPECT_GT(m.now_ns() - before, uint64_t(0));
}

TEST_F(WindowTest, CtrlAltNeverReachesTheProgramAsCtrlAndGrphHeld) {
    const struct {
        SDL_Keycode sym;
        bool down;
        uint8_t held;  // the program's SHIFT, CTRL, GRPH after the key
    } steps[] = {
        {SDLK_LCTRL, true, kCtrlBit},   {SDLK_LALT, true, 0},
        {SDLK_LALT, false, 0},          {SDLK_LALT, true, 0},
        {SDLK_LCTRL, false, 0},         {SDLK_LALT, false, 0},
        {SDLK_RALT, true, kGrphBit},    {SDLK_LSHIFT, true, kGrphBit | kShiftBit},
        {SDLK_RCTRL, true, kShiftBit},  {SDLK_RALT, false, kShiftBit},
        {SDLK_RCTRL, false, kShiftBit}, {SDLK_LCTRL, true, kShiftBit | kCtrlBit},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        push_key(steps[i].sym, steps[i].down);
        pump();
        EXPECT_EQ(m.keyboard().shift_state() & (kShiftBit | kCtrlBit | kGrphBit), steps[i].held)
            << "after step " << i;
    }
}

TEST(WindowTitle, NamesTheProgramAndWhileThePointerIsHeldHowToReleaseIt) {
    EXPECT_EQ(window_title("customizer", false), "customizer \u2014 PC-9801");
    EXPECT_EQ(window_title("tileedit", true),
              "tileedit \u2014 PC-9801 (Ctrl+Alt releases the mouse)");
}

TEST(WindowClose, TheQuestionReadsInJapaneseAndEnglishUnderATitleWithoutThePointersHint) {
    const CloseQuestion q = close_question("tileedit");
    EXPECT_EQ(q.window_title, "tileedit \u2014 PC-9801");
    EXPECT_EQ(std::string(q.text),
              "プログラムを終了しますか? 保存していない変更は失われます。\n"
              "End the program? Changes that are not saved will be lost.");
    EXPECT_EQ(std::string(q.yes), "はい / Yes");
    EXPECT_EQ(std::string(q.no), "いいえ / No");
    EXPECT_EQ(std::string(q.box_title), "終了の確認 / End the program?");
}

TEST(WindowDriver, OnlyADisplaysDriverOrTheOneAskedForShowsAWindow) {
    const struct {
        const char* driver;
        const char* requested;
        bool shows;
    } cases[] = {
        {"x11", nullptr, true},    {"wayland", "x11,wayland", true},
        {"KMSDRM", nullptr, true}, {"offscreen", nullptr, false},
        {"dummy", nullptr, false}, {"offscreen", "x11", false},
        {"dummy", "dummy", true},  {"offscreen", "offscreen", true},
        {"", nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shows_a_window(c.driver, c.requested), c.shows)
            << c.driver << " asked " << (c.requested ? c.requested : "none");
}

TEST(SoundTest, NoSoundDeviceIsSilentOnStandardError) {
    Machine m;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the host's own choice of audio library
    ::testing::internal::CaptureStderr();
    {
        Sound sound(m);  // the device is looked for at the first beep
        m.system_port().on_beeper(true);
        m.system_port().on_beeper(false);
    }
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace pc98::video
