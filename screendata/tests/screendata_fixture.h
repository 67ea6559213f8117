// A machine whose drive A: is a fresh host directory, made current for the test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "pc98/machine.h"

namespace sd_test {

class MachineDirTest : public ::testing::Test {
protected:
    MachineDirTest() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "screendata.XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        root_ = tmpl;
        pc98::MachineConfig cfg;
        cfg.drive_roots[0] = root_;
        cfg.host_cwd = root_;
        cfg.console_out = [](std::string_view) {};
        m_ = std::make_unique<pc98::Machine>(cfg);
        scope_ = std::make_unique<pc98::MachineScope>(*m_);
    }
    ~MachineDirTest() override {
        scope_.reset();
        m_.reset();
        std::filesystem::remove_all(root_);
    }

    std::string path(const std::string& rel) const { return root_ + "/" + rel; }
    void put(const std::string& rel, const std::string& bytes) const {
        std::ofstream(path(rel), std::ios::binary) << bytes;
    }
    std::string get(const std::string& rel) const {
        std::ifstream in(path(rel), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    size_t entries() const {
        size_t n = 0;
        for (auto& e : std::filesystem::directory_iterator(root_)) (void)e, ++n;
        return n;
    }

private:
    std::string root_;
    std::unique_ptr<pc98::Machine> m_;
    std::unique_ptr<pc98::MachineScope> scope_;
};

}  // namespace sd_test
