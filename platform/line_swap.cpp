// The two-byte swap.
#include "line_swap.h"

#include <cstdint>

void line_swap_bytes(void* a, void* b) {
    auto* pa = static_cast<uint8_t*>(a);
    auto* pb = static_cast<uint8_t*>(b);
    uint8_t t = *pa;
    *pa = *pb;
    *pb = t;
}
