// The window as a module of its own, loaded only when a program opens a window: a run
// without one loads neither SDL nor the libraries SDL needs. The machine's code it calls
// is the program's own (the programs export it).
#include <memory>

#include "pc98/host/window.h"

// The window of `m` titled after `program` (with its beeper's sound), or null with the
// reason on standard error.
extern "C" pc98::InputSource* pc98_open_window(pc98::Machine& m, pc98::InputSource* script,
                                               const char* program) {
    return pc98::video::open_window(m, script, program).release();
}
