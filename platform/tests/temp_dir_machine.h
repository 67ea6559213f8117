// A machine whose drive A: is a fresh temporary host directory (also the current
// directory), with the trace on and the console output collected; removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "pc98/machine.h"

namespace kbfiles_test {

inline std::string make_temp_dir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kbfiles-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

struct TempDirMachine : ::testing::Test {
    std::string root = make_temp_dir();
    std::string out;
    std::unique_ptr<pc98::Machine> m;
    std::unique_ptr<pc98::MachineScope> scope;

    TempDirMachine() {
        pc98::MachineConfig cfg;
        cfg.drive_roots[0] = root;
        cfg.host_cwd = root;
        cfg.trace = true;
        cfg.console_out = [this](std::string_view s) { out += s; };
        m = std::make_unique<pc98::Machine>(cfg);
        scope = std::make_unique<pc98::MachineScope>(*m);
    }
    ~TempDirMachine() override {
        scope.reset();
        m.reset();
        std::filesystem::remove_all(root);
    }

    // Host files and directories under the drive, by host path relative to its root.
    void make_file(const std::string& rel, const std::string& bytes = "x") const {
        std::ofstream(std::filesystem::path(root) / rel, std::ios::binary) << bytes;
    }
    void make_dir(const std::string& rel) const {
        std::filesystem::create_directories(std::filesystem::path(root) / rel);
    }
};

}  // namespace kbfiles_test
