#include "pc98/host/sound.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <string>

#include "pc98/devices/system_port.h"
#include "pc98/host/host_devices.h"

namespace pc98::video {

namespace {
constexpr int16_t kAmplitude = 6000;  // well below full scale: a beeper is not loud
constexpr int kWantedRate = 48000;

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Whether the host has anything to play sound on: a sound card's playback device or a
// sound server's socket (or a driver the user names). Without one, SDL's audio would
// only probe for devices, and keep a thread that costs its own wait at the end.
bool sound_output_present() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"))
        if (exists(std::string(run) + "/pulse/native") || exists(std::string(run) + "/pipewire-0"))
            return true;
    return host_has_device("/dev/snd", "pcm");
}

void say_nothing(const char*, int, const char*, int, const char*, ...) {}
void log_nothing(int, int, const char*, int, const char*, int, const char*, va_list) {}

// Without a sound card every look of ALSA for a device prints "ALSA lib ..." lines on
// standard error through the library's error handler (its log handler in later
// versions); a missing device is no news here (the beeper is then silent). Both are
// replaced in the library SDL loads, which this keeps loaded for the rest of the process.
void quiet_alsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using LogHandler = void (*)(int, int, const char*, int, const char*, int, const char*, va_list);
    if (auto set =
            reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(say_nothing);
    if (auto set = reinterpret_cast<int (*)(LogHandler)>(dlsym(alsa, "snd_lib_log_set_handler")))
        set(log_nothing);
}
}  // namespace

std::vector<int16_t> beep_samples(uint64_t ns, int rate) {
    if (rate <= 0) return {};
    ns = std::min(ns, kLongestBeepNs);
    std::vector<int16_t> out(size_t(ns * uint64_t(rate) / 1'000'000'000));
    for (size_t i = 0; i < out.size(); ++i) {
        // Which half period sample i falls in.
        bool high = ((uint64_t(i) * 2 * kBeepHz / uint64_t(rate)) & 1) == 0;
        out[i] = high ? kAmplitude : int16_t(-kAmplitude);
    }
    return out;
}

Sound::Sound(Machine& m) : m_(m) {
    m_.system_port().on_beeper = [this](bool on) { on_beeper(on); };
}

// The device is opened at the first beep: a program that never beeps loads no audio.
void Sound::open_device() {
    opened_ = true;
    if (!sound_output_present()) return;
    quiet_alsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    audio_inited_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = kWantedRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) return;
    device_ = dev;
    rate_ = have.freq;
    SDL_PauseAudioDevice(dev, 0);
}

Sound::~Sound() {
    m_.system_port().on_beeper = nullptr;
    if (device_) SDL_CloseAudioDevice(device_);
    if (audio_inited_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound::on_beeper(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on) {
        if (!opened_) open_device();
        on_since_ns_ = m_.now_ns();
        return;
    }
    if (!device_) return;
    std::vector<int16_t> samples = beep_samples(m_.now_ns() - on_since_ns_, rate_);
    if (!samples.empty())
        SDL_QueueAudio(device_, samples.data(), uint32_t(samples.size() * sizeof(int16_t)));
}

}  // namespace pc98::video
