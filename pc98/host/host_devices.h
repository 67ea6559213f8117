// What the host has to show and play on, as its device directories tell.
#pragma once

#include <dirent.h>

#include <memory>
#include <string_view>

namespace pc98::video {

// Whether the device directory `dir` holds an entry whose name starts with `prefix` (a
// GPU's render node "renderD" in /dev/dri, a sound card's playback device "pcm" in /dev/snd).
inline bool host_has_device(const char* dir, std::string_view prefix) {
    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir), ::closedir);
    if (!d) return false;
    while (dirent* e = ::readdir(d.get()))
        if (std::string_view(e->d_name).starts_with(prefix)) return true;
    return false;
}

}  // namespace pc98::video
