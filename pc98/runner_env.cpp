// The process entry of a program: the run's settings from the environment.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "runner.h"

namespace pc98 {

namespace {

const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

// The runner's variables that take one of a few values. Any other value refuses the run
// before the machine is built, as a refused script does, so that a mistyped setting is
// never taken for its default. An empty value stands for the variable unset.
struct ChoiceVariable {
    const char* name;
    std::array<const char*, 2> values;
};
constexpr ChoiceVariable kChoiceVariables[] = {
    {"PC98_VIDEO", {"window", "none"}},  {"PC98_CONSOLE", {"utf8", "sjis"}},
    {"PC98_16COLOR", {"0", "1"}},        {"PC98_MOUSE", {"0", "1"}},
    {"PC98_GINIT_FAIL", {"0", "1"}},
};

// False, with a message naming the variable and its values, when one has another value.
bool choices_known() {
    for (const ChoiceVariable& var : kChoiceVariables) {
        const char* v = env(var.name);
        if (!v || std::strcmp(v, var.values[0]) == 0 || std::strcmp(v, var.values[1]) == 0)
            continue;
        std::fprintf(stderr, "pc98: %s=%s is refused: it takes %s or %s\n", var.name, v,
                     var.values[0], var.values[1]);
        return false;
    }
    return true;
}

// PC98_VIDEO: window or none; by default a window when there is a display to show it on.
bool want_window() {
    if (const char* v = env("PC98_VIDEO")) return std::strcmp(v, "window") == 0;
    return env("DISPLAY") || env("WAYLAND_DISPLAY");
}

bool read_file(const char* path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream text;
    text << f.rdbuf();
    out = text.str();
    return !f.bad();
}

}  // namespace

int run_program(int argc, char** argv, const ProgramSpec& spec) {
    if (!choices_known()) return kExitBadScript;
    RunSettings settings;
    for (int i = 1; i < argc; ++i) settings.args.emplace_back(argv[i]);
    if (argc > 0) {
        std::string_view host_name = argv[0];
        settings.program_name = host_name.substr(host_name.rfind('/') + 1);
    }
    settings.window = want_window();
    if (const char* path = env("PC98_SCRIPT")) {
        std::string text;
        if (!read_file(path, text)) {
            std::fprintf(stderr, "pc98: cannot read the script %s: %s\n", path,
                         std::strerror(errno));
            return kExitBadScript;
        }
        settings.script = std::move(text);
        settings.script_name = path;
    }
    if (const char* prefix = env("PC98_DUMP")) settings.dump_prefix = prefix;
    if (const char* path = env("PC98_TRACE")) settings.trace_path = path;

    // The machine holds the whole address space: too large for the stack.
    auto m = std::make_unique<Machine>(config_from_environment());
    return run_in_machine(*m, spec, settings) & 0xFF;
}

}  // namespace pc98
