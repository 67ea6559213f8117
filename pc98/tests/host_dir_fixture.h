// A temporary host directory as drive A: of a machine, removed after the test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "pc98/machine.h"

namespace pc98 {

class HostDirTest : public ::testing::Test {
protected:
    HostDirTest() {
        std::string tmpl = std::filesystem::temp_directory_path() / "pc98files.XXXXXX";
        root_ = ::mkdtemp(tmpl.data());
        std::filesystem::create_directory(root_ + "/WORK");
    }
    ~HostDirTest() override {
        scope_.reset();
        machine_.reset();
        std::filesystem::remove_all(root_);
    }

    // Starts the machine with A: on the temporary directory and its WORK as the current
    // directory; `b_root` (relative to it) names B: when not empty.
    Machine& start(const std::string& b_root = "") {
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
        machine_ = std::make_unique<Machine>(c);
        scope_ = std::make_unique<MachineScope>(*machine_);
        return *machine_;
    }

    void put(const std::string& rel, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(root_ + "/" + rel).parent_path());
        std::ofstream(root_ + "/" + rel, std::ios::binary) << bytes;
    }
    void mkdir(const std::string& rel) { std::filesystem::create_directories(root_ + "/" + rel); }
    bool exists(const std::string& rel) const { return std::filesystem::exists(root_ + "/" + rel); }
    std::string get(const std::string& rel) const {
        std::ifstream in(root_ + "/" + rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string root_;
    std::string console_;     // what the console wrote to the host
    std::string console_in_;  // what the host's standard input holds
    std::unique_ptr<Machine> machine_;
    std::unique_ptr<MachineScope> scope_;
};

}  // namespace pc98
