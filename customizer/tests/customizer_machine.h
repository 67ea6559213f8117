// The customizer run as a whole program under a script (the library's program machine).
#pragma once

#include <string>
#include <vector>

#include "customizer/customizer_main.h"
#include "testsupport/program_machine.h"

namespace customizer_test {

using testsupport::key_definitions;
using testsupport::VideoSetup;

struct CustomizerMachine : testsupport::ProgramMachine {
    int run(const std::vector<std::string>& args, const std::string& script) {
        return ProgramMachine::run({"CUSTOMIZ", cus_main}, args, script);
    }
};

}  // namespace customizer_test
