// A machine whose drive A: is a fresh temporary host directory (also the current
// directory), with the trace on and the console output collected; removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pc98/machine.h"
#include "testsupport/temp_drive.h"

namespace platform_test {

struct TempDirMachine : ::testing::Test {
    testsupport::TempDir dir{"platform"};
    std::string root = dir.root.string();
    std::string out;
    std::unique_ptr<pc98::Machine> m;
    std::unique_ptr<pc98::MachineScope> scope;

    TempDirMachine() {
        pc98::MachineConfig cfg = testsupport::drive_config(dir.root, true);
        cfg.console_out = [this](std::string_view s) { out += s; };
        m = std::make_unique<pc98::Machine>(cfg);
        scope = std::make_unique<pc98::MachineScope>(*m);
    }
    ~TempDirMachine() override {
        scope.reset();
        m.reset();
    }

    // Host files and directories under the drive, by host path relative to its root.
    void make_file(const std::string& rel, const std::string& bytes = "x") const { dir.put(rel, bytes); }
    void make_dir(const std::string& rel) const { dir.make_dir(rel); }
    // The bytes of a file on the drive, read back from the host.
    std::string host(const std::string& rel) const { return dir.get(rel); }
};

}  // namespace platform_test
