// The machine for the attribute screens' tests: the environment screens' rig (the
// test support's engine rig, the text screen read back as UTF-8 by column, the rows kept at
// each "snap NAME" step) with the settings image at its defaults, whose pattern set and
// path block are what the screens' pickers work on.
#pragma once

#include <cstring>
#include <functional>
#include <string>

#include "customizer/settings_image.h"
#include "customizer/tests/env_screen_machine.h"

namespace customizer_test {

struct AttrScreenMachine : EnvScreenMachine {
    AttrScreenMachine() {
        cfg_set_defaults();
    }
    // Row `row` of snapshot `name` from column col on, trailing blanks dropped.
    std::string at(const std::string& name, int row, int col, int n = 80) {
        return trimmed(snaps.at(name)[size_t(row)], col, n);
    }

    // Runs a screen under the script with SHIFT released first: an accepting script ends
    // with it still held, as the screen returns before a release step could apply.
    int run_screen(const std::string& script, const std::function<int()>& screen) {
        return run("release shift\n" + script, screen);
    }
};

}  // namespace customizer_test
