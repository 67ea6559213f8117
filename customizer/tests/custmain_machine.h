// The customizer run as a whole program under a script (the library's program machine),
// and the machine's own key definitions to compare before and after a run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "customizer/customizer_main.h"
#include "pc98/console.h"
#include "testsupport/program_machine.h"

namespace custmain_test {

using testsupport::VideoSetup;

// The machine's own key definitions, every slot whole.
inline std::vector<uint8_t> key_definitions(pc98::Machine& m) {
    std::vector<uint8_t> bytes;
    for (int key = 1; key <= 31; ++key) {
        const uint8_t* slot = m.console().definition_slot(key);
        int size = key <= pc98::kFunctionKeyCount ? pc98::kFunctionKeySlot : pc98::kEditKeySlot;
        bytes.insert(bytes.end(), slot, slot + size);
    }
    return bytes;
}

struct CustomizerMachine : testsupport::ProgramMachine {
    int run(const std::vector<std::string>& args, const std::string& script) {
        return ProgramMachine::run({"CUSTOMIZ", cus_main}, args, script);
    }
};

}  // namespace custmain_test
