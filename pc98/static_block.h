// A block of the program's static data in machine memory, declared once (at namespace
// scope, beside the code that uses it) with its type and its tag. Each machine reserves it
// zeroed on first use and gives the same place after; the tag asked for with another size
// is a fault (Machine::reserve_static).
#pragma once

#include <cstdint>
#include <type_traits>

#include "cpu.h"
#include "machine.h"

namespace pc98 {

template <typename T>
class StaticBlock {
    static_assert(std::is_trivially_copyable_v<T>, "static data is plain bytes");

public:
    explicit constexpr StaticBlock(const char* tag) : tag_(tag) {}

    FarPtr far() const { return machine().reserve_static(tag_, sizeof(T)); }
    uint8_t* bytes() const { return host_of(far()); }
    T& get() const { return *reinterpret_cast<T*>(bytes()); }

private:
    const char* tag_;
};

}  // namespace pc98
