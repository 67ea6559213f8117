// A machine whose drive A: is a fresh host directory, made current for the test.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "pc98/machine.h"
#include "testsupport/temp_drive.h"

namespace sd_test {

class MachineDirTest : public ::testing::Test {
protected:
    MachineDirTest() {
        m_ = std::make_unique<pc98::Machine>(testsupport::drive_config(dir_.root));
        scope_ = std::make_unique<pc98::MachineScope>(*m_);
    }
    ~MachineDirTest() override {
        scope_.reset();
        m_.reset();
    }

    std::string path(const std::string& rel) const { return dir_.path(rel); }
    void put(const std::string& rel, const std::string& bytes) const { dir_.put(rel, bytes); }
    std::string get(const std::string& rel) const { return dir_.get(rel); }
    size_t entries() const { return dir_.entries(); }

private:
    testsupport::TempDir dir_{"screendata"};
    std::unique_ptr<pc98::Machine> m_;
    std::unique_ptr<pc98::MachineScope> scope_;
};

}  // namespace sd_test
