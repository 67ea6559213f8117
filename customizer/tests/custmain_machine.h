// A machine for the customizer's own runs: drive A: a fresh temporary directory (also the
// current directory), trace on, console collected; the program run through the runner
// under a script, with its snapshots as text dumps. The video side is the graphics
// package and the bus mouse, with faults injected as a case asks.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "customizer/customizer_main.h"
#include "pc98/console.h"
#include "pc98/devices/bus_mouse.h"
#include "pc98/machine.h"
#include "pc98/runner.h"
#include "pc98/video/grpkg.h"

namespace custmain_test {

// What the next run's video side is like.
struct VideoSetup {
    bool mouse = true;
    bool board16 = true;
    bool ginit_fails = false;
    int fail_vector = -1;  // the next package call through it fails
    uint8_t fail_status = 0;
};
inline VideoSetup video_setup;

inline void attach_test_video(pc98::Machine& m, pc98::VideoHooks&) {
    pc98::video::GraphicsOptions options;
    options.board16 = video_setup.board16;
    options.ginit_fails = video_setup.ginit_fails;
    pc98::video::GraphicsPackage& package = pc98::video::install_graphics(m, nullptr, options);
    if (video_setup.fail_vector >= 0)
        package.fail_next(uint8_t(video_setup.fail_vector), video_setup.fail_status);
    pc98::video::install_mouse(m, video_setup.mouse);
}

inline std::string make_temp_dir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "custmain-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

// The machine's own key definitions, every slot whole.
inline std::vector<uint8_t> key_definitions(pc98::Machine& m) {
    std::vector<uint8_t> bytes;
    for (int key = 1; key <= 31; ++key) {
        const uint8_t* slot = m.console().definition_slot(key);
        int size = key <= pc98::kFunctionKeyCount ? pc98::kFunctionKeySlot : pc98::kEditKeySlot;
        bytes.insert(bytes.end(), slot, slot + size);
    }
    return bytes;
}

struct CustomizerMachine : ::testing::Test {
    std::string root = make_temp_dir();   // drive A:
    std::string dumps = make_temp_dir();  // snapshots, outside the drive
    std::string out;
    std::unique_ptr<pc98::Machine> m;

    CustomizerMachine() {
        video_setup = VideoSetup{};
        renew_machine();
    }
    // A machine as it is before any run, on the same drive; a machine runs one program.
    void renew_machine() {
        m.reset();
        out.clear();
        pc98::MachineConfig cfg;
        cfg.drive_roots[0] = root;
        cfg.host_cwd = root;
        cfg.trace = true;
        cfg.console_out = [this](std::string_view s) { out += s; };
        m = std::make_unique<pc98::Machine>(cfg);
    }
    ~CustomizerMachine() override {
        m.reset();
        std::filesystem::remove_all(root);
        std::filesystem::remove_all(dumps);
    }

    int run(const std::vector<std::string>& args, const std::string& script) {
        return pc98::run_in_machine(*m, {"CUSTOMIZ", cus_main, attach_test_video}, args, script,
                                    dumps + "/snap");
    }

    // The text screen of snapshot `name`, one string per row.
    std::vector<std::string> snap(const std::string& name) const {
        std::ifstream in(dumps + "/snap-" + name + ".txt");
        EXPECT_TRUE(in.good()) << "no snapshot " << name;
        std::vector<std::string> rows;
        for (std::string line; std::getline(in, line);) rows.push_back(line);
        return rows;
    }
    std::string snap_text(const std::string& name) const {
        std::string all;
        for (const std::string& row : snap(name)) all += row + "\n";
        return all;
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

}  // namespace custmain_test
