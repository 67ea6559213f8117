#include "run_state.h"

#include <vector>

namespace pc98 {
namespace {

// Built on first use: entries register from other files' static initialisation.
std::vector<RunStateEntry*>& entries() {
    static std::vector<RunStateEntry*> list;
    return list;
}

}  // namespace

RunStateEntry::RunStateEntry() { entries().push_back(this); }

void reset_run_state() {
    for (RunStateEntry* e : entries()) e->reset();
}

}  // namespace pc98
