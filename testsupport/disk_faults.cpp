#include "testsupport/disk_faults.h"

namespace testsupport {
namespace {

// One case a place in a file of `size` bytes, the fault's field set to that byte.
std::vector<DiskFaultCase> cases_at(uint64_t size, const std::string& fault,
                                    uint64_t pc98::DiskFaults::*field) {
    const uint64_t last = size > 0 ? size - 1 : 0;
    const std::pair<const char*, uint64_t> places[] = {
        {"at the first byte", 0}, {"half-way", size / 2}, {"at the last byte", last}};
    std::vector<DiskFaultCase> cases;
    for (const auto& [where, at] : places) {
        DiskFaultCase c{fault + " " + where, {}};
        c.faults.*field = at;
        cases.push_back(c);
    }
    return cases;
}

}  // namespace

std::vector<DiskFaultCase> write_fault_cases(uint64_t size) {
    return cases_at(size, "disk full", &pc98::DiskFaults::fill_after);
}

std::vector<DiskFaultCase> read_fault_cases(uint64_t size) {
    return cases_at(size, "read error", &pc98::DiskFaults::read_fail_at);
}

}  // namespace testsupport
