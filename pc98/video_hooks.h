// What the video side of the machine offers the program runner. A console program has
// none of it; the interactive tools attach it before they start.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "machine.h"

namespace pc98 {

struct VideoHooks {
    // Writes the composed screen as a PNG file; null when there is no video.
    std::function<void(const std::string& path)> write_png;
    // Opens the window titled after `program`; null (with a message on standard error)
    // when it cannot. Its input source takes the host's events; when `script` is not
    // null, input comes from the script alone and the window only shows the screen.
    std::function<std::unique_ptr<InputSource>(InputSource* script, const std::string& program)>
        open_window;
};

// Installs the video devices into a machine and fills the hooks.
using VideoAttach = void (*)(Machine& m, VideoHooks& hooks);

}  // namespace pc98
