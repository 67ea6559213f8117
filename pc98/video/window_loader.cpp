#include "pc98/video/window_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace pc98::video {

namespace {

constexpr const char* kModuleFile = "libpc98window.so";
constexpr const char* kEntry = "pc98_open_window";

using OpenWindow = InputSource* (*)(Machine&, InputSource*, const char*);

std::string program_dir() {
    char path[4096];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    std::string p(path, size_t(n));
    size_t slash = p.rfind('/');
    return slash == std::string::npos ? "." : p.substr(0, slash);
}

// The module stays loaded for the process: what it made lives on in the machine.
OpenWindow entry() {
    static OpenWindow open = [] {
        std::string path = program_dir() + "/" + kModuleFile;
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            std::fprintf(stderr, "pc98: cannot open the window: %s\n", ::dlerror());
            return OpenWindow(nullptr);
        }
        auto found = reinterpret_cast<OpenWindow>(::dlsym(module, kEntry));
        if (!found) std::fprintf(stderr, "pc98: cannot open the window: %s\n", ::dlerror());
        return found;
    }();
    return open;
}

}  // namespace

std::unique_ptr<InputSource> open_window_module(Machine& m, InputSource* script,
                                                const std::string& program) {
    OpenWindow open = entry();
    return std::unique_ptr<InputSource>(open ? open(m, script, program.c_str()) : nullptr);
}

}  // namespace pc98::video
