// The run-state reset of a variable that holds memory of the host's own: each reset gives
// it back before the variable is put back to its starting value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "pc98/machine.h"
#include "pc98/run_state.h"
#include "pc98/runner.h"

namespace pc98 {
namespace {

// A record with a table grown on the host's heap, as the screens' object tables are.
struct HostTable {
    char* table;
};
HostTable host_table = {nullptr};
std::vector<char*> released;  // the tables given back, in order

void release_table(HostTable& t) {
    if (t.table) released.push_back(t.table);
    std::free(t.table);
}
PC98_RUN_STATE(host_table, release_table);

int grow_table(int, char**) {
    host_table.table = static_cast<char*>(std::realloc(host_table.table, 16));
    return 0;
}

TEST(RunState, EachResetGivesBackWhatTheLastRunHeld) {
    Machine m;
    released.clear();
    ASSERT_EQ(run_in_machine(m, ProgramSpec{"grow", grow_table}, {}, ""), 0);
    char* const first = host_table.table;
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(run_in_machine(m, ProgramSpec{"grow", grow_table}, {}, ""), 0);
    char* const second = host_table.table;
    EXPECT_EQ(released, std::vector<char*>{first});  // the second run started afresh
    Machine next;
    EXPECT_EQ(released, (std::vector<char*>{first, second}));
    EXPECT_EQ(host_table.table, nullptr);
}

}  // namespace
}  // namespace pc98
