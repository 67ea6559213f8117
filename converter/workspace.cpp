// The converter's workspace in the machine's static memory.
#include "workspace.h"

#include "pc98/machine.h"
#include "pc98/static_block.h"

constexpr pc98::StaticBlock<ConverterWorkspace> kWorkspaceBlock{"cnv_workspace"};

ConverterWorkspace& cnv_workspace() { return kWorkspaceBlock.get(); }
