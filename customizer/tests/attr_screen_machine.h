// The machine for the attribute screens' tests: the toolkit's engine rig with the
// settings image at its defaults (its pattern set and path block are what the screens'
// pickers work on), the text screen read back as UTF-8 by column, and the rows kept at
// each "snap NAME" step of a script.
#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "customizer/settings_image.h"
#include "toolkit/dialog.h"
#include "toolkit/tests/engine_machine.h"

namespace scrattr_test {

// The text of `line` (UTF-8) from column col on, for n columns.
inline std::string columns(const std::string& line, int col, int n) {
    std::string out;
    int at = 0;
    for (size_t i = 0; i < line.size();) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t cp = c < 0x80 ? c : c < 0xE0 ? (c & 0x1F) : c < 0xF0 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < len && i + k < line.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        bool narrow = cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F);
        if (at >= col && at < col + n) out.append(line, i, len);
        at += narrow ? 1 : 2;
        i += len;
    }
    return out;
}

inline std::string trimmed(const std::string& line, int col, int n = 80) {
    std::string s = columns(line, col, n);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

struct AttrScreenMachine : tkengine_test::EngineMachine {
    std::map<std::string, std::vector<std::string>> snaps;

    AttrScreenMachine() {
        dialog_state = DialogState{};
        std::memset(&cfg_settings, 0, sizeof cfg_settings);
        cfg_set_defaults();
        on_snap = [this](const std::string& name) {
            std::vector<std::string> rows;
            for (int r = 0; r < 25; ++r) rows.push_back(row_text(r));
            snaps[name] = rows;
        };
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

    static constexpr const char* kAccept = "hold shift\nkey RETURN\nrelease shift\n";
};

}  // namespace scrattr_test
