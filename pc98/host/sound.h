// The beeper's sound in the window: a 2 kHz square wave through SDL audio, as long as
// the beeper was on in virtual time. The program's counting loops take no real time, so
// the tone is queued when the beeper goes off and plays after it; without an audio
// device it stays silent.
#pragma once

#include <cstdint>
#include <vector>

#include "pc98/machine.h"

namespace pc98::video {

inline constexpr int kBeepHz = 2000;
inline constexpr uint64_t kLongestBeepNs = 2'000'000'000;

// Mono 16-bit samples of the beeper's tone lasting `ns` at `rate` samples a second.
std::vector<int16_t> beep_samples(uint64_t ns, int rate);

class Sound {
public:
    // Opens the default audio device and takes the system port's beeper hook.
    explicit Sound(Machine& m);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    bool has_device() const { return device_ != 0; }

private:
    void on_beeper(bool on);

    Machine& m_;
    uint32_t device_ = 0;
    int rate_ = 0;
    bool audio_inited_ = false;
    uint64_t on_since_ns_ = 0;
    bool on_ = false;
};

}  // namespace pc98::video
