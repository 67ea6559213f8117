// A temporary host directory as drive A: of a machine, removed after the test.
#pragma once

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>

#include "pc98/machine.h"
#include "testsupport/temp_drive.h"

namespace pc98 {

class HostDirTest : public ::testing::Test {
protected:
    HostDirTest() { dir_.make_dir("WORK"); }
    ~HostDirTest() override {
        scope_.reset();
        machine_.reset();
    }

    // Starts the machine with A: on the temporary directory and its WORK as the current
    // directory; `b_root` (relative to it) names B: when not empty. `configure` has the
    // last word on the configuration.
    Machine& start(const std::string& b_root = "") {
        scope_.reset();
        machine_.reset();
        MachineConfig c;
        c.drive_roots[0] = root_;
        if (!b_root.empty()) c.drive_roots[1] = root_ + "/" + b_root;
        c.host_cwd = root_ + "/WORK";
        c.console_out = [this](std::string_view s) { console_.append(s); };
        c.console_in = [this](char* buf, size_t n) {
            size_t k = std::min(n, console_in_.size());
            console_in_.copy(buf, k);
            console_in_.erase(0, k);
            return k;
        };
        if (configure) configure(c);
        machine_ = std::make_unique<Machine>(c);
        scope_ = std::make_unique<MachineScope>(*machine_);
        return *machine_;
    }

    void put(const std::string& rel, const std::string& bytes) { dir_.put(rel, bytes); }
    void mkdir(const std::string& rel) { dir_.make_dir(rel); }
    bool exists(const std::string& rel) const { return dir_.exists(rel); }
    std::string get(const std::string& rel) const { return dir_.get(rel); }

    testsupport::TempDir dir_{"pc98files"};
    std::string root_ = dir_.root.string();
    std::string console_;     // what the console wrote to the host
    std::string console_in_;  // what the host's standard input holds
    std::function<void(MachineConfig&)> configure;
    std::unique_ptr<Machine> machine_;
    std::unique_ptr<MachineScope> scope_;
};

}  // namespace pc98
