// Opens the window through its module (next to the program), loaded at the first window.
#pragma once

#include <memory>
#include <string>

#include "pc98/machine.h"

namespace pc98::video {

// The window of `m` titled after `program` (input from `script` when there is one); null
// with a message on standard error when the module or the window cannot be had.
std::unique_ptr<InputSource> open_window_module(Machine& m, InputSource* script,
                                                const std::string& program);

}  // namespace pc98::video
