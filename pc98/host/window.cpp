// The window's drawing and pacing: frames are composed and presented only when what
// they show changed (at most 60 a second), and the waits of the program sleep until the
// next host event or the real time of the next mouse tick.
#include "pc98/host/window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "pc98/bios.h"
#include "pc98/console.h"
#include "pc98/devices/bus_mouse.h"
#include "pc98/devices/mode_flip_flop.h"
#include "pc98/devices/text_gdc.h"
#include "pc98/host/host_devices.h"
#include "pc98/host/window_impl.h"
#include "pc98/video/composer.h"
#include "pc98/video/display.h"

namespace pc98::video {

namespace {
constexpr int kDefaultScale = 2;
constexpr uint64_t kFrameNs = 1'000'000'000 / 60;
constexpr uint64_t kBlinkNs = 500'000'000;
// Virtual time that ran ahead of real time (a counting loop's beep) is slept off up to
// this much; a program that fell further behind real time is not made to catch up.
constexpr int64_t kMaxAheadNs = 120'000'000;
constexpr int64_t kMaxBehindNs = 50'000'000;
// A wait sleeps tick by tick while the screen is changing or the pointer has work for
// the program's handler; once the screen has stayed the same this long, up to
// kQuietSleepTicks at once (a host event ends the sleep, the ticks are caught up).
constexpr uint64_t kQuietAfterNs = 250'000'000;
constexpr uint64_t kQuietSleepTicks = 30;
constexpr uint32_t kTextMemory = 0xA0000;  // codes A000h, attributes A200h
constexpr size_t kTextMemorySize = 0x4000;

// Whether the host has a GPU to draw with: a render node of the kernel's graphics
// devices. Without one, the accelerated renderers draw through a software GL, far dearer
// to start and to hold than SDL's own software renderer, which shows the same picture.
bool gpu_present() { return host_has_device("/dev/dri", "renderD"); }

uint64_t real_now_ns() {
    using namespace std::chrono;
    return uint64_t(duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
}

void append(std::vector<uint8_t>& out, const uint8_t* bytes, size_t n) {
    out.insert(out.end(), bytes, bytes + n);
}

void append_word(std::vector<uint8_t>& out, int v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
}  // namespace

SdlWindow::SdlWindow(Machine& m, InputSource* script, std::string program, FrameFn compose)
    : m_(m), script_(script), program_(std::move(program)), compose_(std::move(compose)),
      frame_(size_t(kScreenWidth) * kScreenHeight), shown_(frame_.size()) {}

SdlWindow::~SdlWindow() {
    sound_.reset();
    if (captured_) SDL_SetRelativeMouseMode(SDL_FALSE);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
    }
    if (video_inited_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::open() {
    // Ctrl+C in the terminal keeps ending the process instead of asking in the window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "pc98: cannot open the window: %s\n", SDL_GetError());
        return false;
    }
    video_inited_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!shows_a_window(driver ? driver : "", SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        std::fprintf(stderr,
                     "pc98: cannot open the window: no display to show it on (DISPLAY%s%s, "
                     "WAYLAND_DISPLAY%s%s); PC98_VIDEO=none runs without a window\n",
                     display ? "=" : " unset", display ? display : "", wayland ? "=" : " unset",
                     wayland ? wayland : "");
        return false;
    }
    int scale = kDefaultScale;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 &&
        (desktop.w < kScreenWidth * scale || desktop.h < kScreenHeight * scale))
        scale = 1;
    window_ = SDL_CreateWindow(window_title(program_, false).c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, kScreenWidth * scale, kScreenHeight * scale,
                               SDL_WINDOW_RESIZABLE);
    // The renderer scales relative motion to the 640 x 400 frame (one count a frame pixel
    // at every scale), keeping the fractions between events.
    SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_SCALING, "1");
    // Software drawing into the window's own framebuffer, not through a GL one; what the
    // user names (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION) is still taken.
    if (!gpu_present()) {
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    }
    if (!texture_) {
        std::fprintf(stderr, "pc98: cannot open the window: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    SDL_StartTextInput();
    mouse_ = m_.find<BusMouse>();
    sound_ = std::make_unique<Sound>(m_);
    real_anchor_ns_ = real_now_ns();
    virtual_anchor_ns_ = m_.now_ns();
    last_change_ns_ = real_anchor_ns_;
    return true;
}

void SdlWindow::on_input_wait(WaitKind kind) {
    if (script_) {
        pump();
        present_if_due();
        script_->on_input_wait(kind);
        return;
    }
    if (pump()) {
        present_if_due();
        return;
    }
    uint64_t now = m_.now_ns();
    uint64_t target = (now / kNsPerTick + 1) * kNsPerTick;
    if (quiet()) {
        // The sleep ends no later than the blink's next turn, which the screen shows.
        uint64_t real = real_now_ns();
        uint64_t blink_turn = (real / kBlinkNs + 1) * kBlinkNs;
        uint64_t until_turn = (blink_turn - real) / kNsPerTick * kNsPerTick;
        target += std::min((kQuietSleepTicks - 1) * kNsPerTick, until_turn);
    }
    wait_until(real_for(target));  // a key that ends it early is read at once
    // The ticks that real time has reached come now, in order.
    uint64_t reached = std::min(target, virtual_now() / kNsPerTick * kNsPerTick);
    now = m_.now_ns();
    if (reached > now) m_.pass_time(reached - now);
}

bool SdlWindow::quiet() const {
    return real_now_ns() - last_change_ns_ >= kQuietAfterNs && !pointer_came_ &&
           !(mouse_ && mouse_->settling());
}

// Virtual time that matches the real time now.
uint64_t SdlWindow::virtual_now() const {
    uint64_t real = real_now_ns();
    return real < real_anchor_ns_ ? virtual_anchor_ns_
                                  : virtual_anchor_ns_ + (real - real_anchor_ns_);
}

// A key ends the sleep early: the program sees it at once, and the clock's jump ahead
// of real time is slept off at a later wait.
void SdlWindow::before_idle_advance(uint64_t target_ns) {
    wait_until(real_for(target_ns));
}

// The events are taken from the wait itself: every extra look at the host's queue costs
// a round of the display connection, and an idle program would pay it every tick.
bool SdlWindow::wait_until(uint64_t deadline_real_ns) {
    if (real_now_ns() >= deadline_real_ns) {  // behind real time: only a look at the queue
        bool input = pump();
        present_if_due();
        return !input;
    }
    present_if_due();
    while (true) {
        uint64_t now = real_now_ns();
        if (now >= deadline_real_ns) return true;
        int ms = int((deadline_real_ns - now + 999'999) / 1'000'000);
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, ms)) continue;
        input_came_ = pointer_came_ = false;
        handle(e);
        while (SDL_PollEvent(&e)) handle(e);
        update_capture();
        present_if_due();
        if (input_came_) return false;
        // The program's handler reads the pointer at the next tick.
        if (pointer_came_)
            deadline_real_ns = std::min(deadline_real_ns,
                                        real_for((m_.now_ns() / kNsPerTick + 1) * kNsPerTick));
    }
}

uint64_t SdlWindow::real_for(uint64_t virtual_ns) {
    uint64_t real = real_now_ns(), virt = m_.now_ns();
    int64_t ahead = int64_t(virt - virtual_anchor_ns_) - int64_t(real - real_anchor_ns_);
    if (ahead > kMaxAheadNs || ahead < -kMaxBehindNs) {
        real_anchor_ns_ = real;
        virtual_anchor_ns_ = virt;
    }
    if (virtual_ns < virtual_anchor_ns_) return real;
    return real_anchor_ns_ + (virtual_ns - virtual_anchor_ns_);
}

void SdlWindow::present_if_due() {
    uint64_t now = real_now_ns();
    if (now < next_present_ns_) return;
    next_present_ns_ = now + kFrameNs;
    bool blink = (now / kBlinkNs) & 1;
    bool changed = screen_changed();
    if (changed) last_change_ns_ = now;
    if (!changed && blink == blink_ && !must_present_) return;
    blink_ = blink;
    compose_(frame_.data(), blink);
    if (!must_present_ && frame_ == shown_) return;
    must_present_ = false;
    SDL_UpdateTexture(texture_, nullptr, frame_.data(), kScreenWidth * int(sizeof(uint32_t)));
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    shown_.swap(frame_);
}

// What the composer reads, gathered so that an unchanged screen costs a comparison
// instead of a composition.
bool SdlWindow::screen_changed() {
    signature_.clear();
    append(signature_, m_.mem.data() + kTextMemory, kTextMemorySize);
    if (auto* g = m_.find<GraphicsMemory>()) {
        const DisplayState& s = g->state;
        signature_.push_back(uint8_t(s.lines400 | s.graphics_shown << 1));
        signature_.push_back(uint8_t(s.display_page | s.colour_mode << 2));
        for (uint16_t c : s.palette) append_word(signature_, c);
        for (int p = 0; p < kPlaneCount; ++p) append(signature_, g->plane(s.display_page, p), kPlaneSize);
    }
    const Bios& bios = m_.bios();
    signature_.push_back(uint8_t(bios.text_columns()));
    signature_.push_back(uint8_t(bios.text_rows()));
    const TextGdc& gdc = m_.text_gdc();
    append(signature_, gdc.cursor_form().data(), gdc.cursor_form().size());
    const ModeFlipFlop& flip_flop = m_.mode_flip_flop();
    const ModeSettings& mode = flip_flop.mode();
    signature_.push_back(uint8_t(mode.font | mode.kanji_dot_access << 4 | mode.low_brightness_200 << 5));
    signature_.push_back(flip_flop.border());
    const Console& con = m_.console();
    signature_.push_back(uint8_t(con.cursor_shown() | con.fkey_line_shown() << 1));
    append_word(signature_, con.cursor_col());
    append_word(signature_, con.cursor_row());
    bool changed = signature_ != last_signature_;
    signature_.swap(last_signature_);
    return changed;
}

std::unique_ptr<InputSource> open_window(Machine& m, InputSource* script,
                                         const std::string& program, FrameFn compose) {
    auto w = std::make_unique<SdlWindow>(m, script, program, std::move(compose));
    if (!w->open()) return nullptr;
    return w;
}

std::unique_ptr<InputSource> open_window(Machine& m, InputSource* script,
                                         const std::string& program) {
    return open_window(m, script, program,
                       [&m](uint32_t* pixels, bool blink) { compose_frame(m, pixels, blink); });
}

std::string window_title(std::string_view program, bool pointer_held) {
    std::string title = std::string(program) + " \u2014 PC-9801";
    return pointer_held ? title + " (Ctrl+Alt releases the mouse)" : title;
}

CloseQuestion close_question(std::string_view program) {
    return {window_title(program, false), "終了の確認 / End the program?",
            "プログラムを終了しますか? 保存していない変更は失われます。\n"
            "End the program? Changes that are not saved will be lost.",
            "はい / Yes", "いいえ / No"};
}

bool shows_a_window(std::string_view driver, const char* requested) {
    if (driver.empty()) return false;
    if (driver != "offscreen" && driver != "dummy") return true;
    return requested && driver == requested;
}

}  // namespace pc98::video
