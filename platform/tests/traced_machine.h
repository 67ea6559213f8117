// A machine for the platform layer's tests: its trace on, to read the calls and port writes
// the layer made, and its console output dropped.
#pragma once

#include <gtest/gtest.h>

#include "pc98/machine.h"
#include "testsupport/temp_drive.h"

namespace platform_test {

struct TracedMachine : ::testing::Test {
    pc98::Machine m{testsupport::traced_config()};
    pc98::MachineScope scope{m};
};

}  // namespace platform_test
