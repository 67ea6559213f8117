// The disk faults every reader and writer is tried against, as tables of cases: the
// machine's full disk and failing read (pc98::DiskFaults) placed around a file of a size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc98/machine.h"

namespace testsupport {

struct DiskFaultCase {
    std::string name;
    pc98::DiskFaults faults;
};

// A writer of `size` bytes: the disk full before its first byte, half-way, and at its
// last byte.
std::vector<DiskFaultCase> write_fault_cases(uint64_t size);
// A reader of a `size`-byte file: the read failing at its first byte, half-way, and at
// its last byte.
std::vector<DiskFaultCase> read_fault_cases(uint64_t size);

}  // namespace testsupport
