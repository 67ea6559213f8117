// A machine for the platform layer's tests: its trace on, to read the calls and port writes
// the layer made, and its console output dropped.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "pc98/machine.h"

namespace platform_test {

inline pc98::MachineConfig traced_config() {
    pc98::MachineConfig cfg;
    cfg.trace = true;
    cfg.console_out = [](std::string_view) {};
    return cfg;
}

struct TracedMachine : ::testing::Test {
    pc98::Machine m{traced_config()};
    pc98::MachineScope scope{m};
};

}  // namespace platform_test
