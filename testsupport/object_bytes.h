// The bytes of a host object as a string, to compare a whole state before and after a run.
#pragma once

#include <string>

namespace testsupport {

template <typename T>
std::string bytes_of(const T& value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace testsupport
