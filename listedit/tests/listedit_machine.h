// listedit run as a whole program under a script (the library's program machine), with
// the editor's data segment readable afterwards.
#pragma once

#include <string>
#include <vector>

#include "listedit/list_editor.h"
#include "testsupport/program_machine.h"

namespace listedit_test {

struct ListEditMachine : testsupport::ProgramMachine {
    int run(const std::vector<std::string>& args, const std::string& script) {
        return ProgramMachine::run({"LISTEDIT", lst_main}, args, script);
    }
    // The script's end: the menu's Quit answered "Y".
    static constexpr const char* kQuit = "key ESC\ntype Q\ntype Y\n";

    // The editor's data segment as the run left it.
    const ListSegment& segment() {
        pc98::MachineScope scope(*m);
        return lst_segment();
    }
};

}  // namespace listedit_test
