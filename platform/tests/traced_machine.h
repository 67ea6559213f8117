// A machine for the text-screen tests: its trace on, to read the calls and port writes the
// layer made, and its console output dropped.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "pc98/machine.h"

namespace platform_test {

struct TracedMachine : ::testing::Test {
    static pc98::MachineConfig config() {
        pc98::MachineConfig cfg;
        cfg.trace = true;
        cfg.console_out = [](std::string_view) {};
        return cfg;
    }
    pc98::Machine m{config()};
    pc98::MachineScope scope{m};
};

}  // namespace platform_test
