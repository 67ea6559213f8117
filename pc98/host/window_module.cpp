// The window as a module of its own, loaded only when a program opens a window: a run
// without one loads neither SDL nor the libraries SDL needs. The machine's code it calls
// is the program's own (the programs export it).
#include <memory>

#include "pc98/host/sound.h"
#include "pc98/host/window.h"

namespace {

// The beeper's tone lives as long as the machine.
struct SoundPart : pc98::Component {
    explicit SoundPart(pc98::Machine& m) : sound(m) {}
    pc98::video::Sound sound;
};

}  // namespace

// The window of `m` with its sound, or null (with the reason on standard error).
extern "C" pc98::InputSource* pc98_open_window(pc98::Machine& m, pc98::InputSource* script) {
    std::unique_ptr<pc98::InputSource> window = pc98::video::open_window(m, script);
    if (window) m.attach(std::make_unique<SoundPart>(m));
    return window.release();
}
