// The converter's workspace in the machine's static memory.
#include "workspace.h"

#include "pc98/machine.h"

ConverterWorkspace& cnv_workspace() {
    pc98::Machine& m = pc98::machine();
    return m.mem.record<ConverterWorkspace>(m.reserve_static("cnv_workspace", sizeof(ConverterWorkspace)));
}
