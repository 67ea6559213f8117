// A machine for listedit's runs: drive A: a fresh temporary directory (also the current
// directory), console collected, the program run through the runner under a script with
// its snapshots as text dumps, and the editor's data segment readable afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "listedit/list_editor.h"
#include "pc98/cpu.h"
#include "pc98/devices/bus_mouse.h"
#include "pc98/machine.h"
#include "pc98/runner.h"
#include "pc98/video/grpkg.h"

namespace listedit_test {

struct VideoSetup {
    bool mouse = true;
    bool board16 = true;
    bool ginit_fails = false;
};
inline VideoSetup video_setup;

inline void attach_test_video(pc98::Machine& m, pc98::VideoHooks&) {
    pc98::video::GraphicsOptions options;
    options.board16 = video_setup.board16;
    options.ginit_fails = video_setup.ginit_fails;
    pc98::video::install_graphics(m, nullptr, options);
    pc98::video::install_mouse(m, video_setup.mouse);
}

inline std::string make_temp_dir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lstedit-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

struct ListEditMachine : ::testing::Test {
    std::string root = make_temp_dir();   // drive A:
    std::string dumps = make_temp_dir();  // snapshots, outside the drive
    std::string out;
    std::unique_ptr<pc98::Machine> m;

    ListEditMachine() { fresh_machine(); }
    // A new machine on the same drive, for a table of runs.
    void fresh_machine() {
        video_setup = VideoSetup{};
        m.reset();
        pc98::MachineConfig cfg;
        cfg.drive_roots[0] = root;
        cfg.host_cwd = root;
        cfg.trace = true;
        cfg.console_out = [this](std::string_view s) { out += s; };
        m = std::make_unique<pc98::Machine>(cfg);
    }
    ~ListEditMachine() override {
        m.reset();
        std::filesystem::remove_all(root);
        std::filesystem::remove_all(dumps);
    }

    int run(const std::vector<std::string>& args, const std::string& script) {
        return pc98::run_in_machine(*m, {"LISTEDIT", lst_main, attach_test_video}, args, script,
                                    dumps + "/snap");
    }
    // The script's end: the menu's Quit answered "Y".
    static constexpr const char* kQuit = "key ESC\ntype Q\ntype Y\n";

    // The editor's data segment as the run left it.
    const ListSegment& segment() {
        pc98::MachineScope scope(*m);
        return lst_segment();
    }

    std::vector<std::string> snap(const std::string& name) const {
        std::ifstream in(dumps + "/snap-" + name + ".txt");
        EXPECT_TRUE(in.good()) << "no snapshot " << name;
        std::vector<std::string> rows;
        for (std::string line; std::getline(in, line);) rows.push_back(line);
        rows.resize(25);
        return rows;
    }

    std::string host(const std::string& rel) const { return root + "/" + rel; }
    bool exists(const std::string& rel) const { return std::filesystem::exists(host(rel)); }
    std::string read(const std::string& rel) const {
        std::ifstream in(host(rel), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write(const std::string& rel, const std::string& bytes) const {
        std::ofstream(host(rel), std::ios::binary) << bytes;
    }
};

// Text from a snapshot row starting at a column (cells of one byte each).
inline std::string at(const std::string& row, size_t column, size_t n) {
    return column < row.size() ? row.substr(column, n) : std::string();
}

}  // namespace listedit_test
