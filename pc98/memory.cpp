#include "memory.h"

#include <cstdio>

namespace pc98 {

std::string to_string(FarPtr p) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04X:%04X", p.seg, p.off);
    return buf;
}

void Memory::read(FarPtr src, void* dst, size_t n) const {
    auto* out = static_cast<uint8_t*>(dst);
    for (size_t i = 0; i < n; ++i) out[i] = peek(src + int(i));
}

void Memory::write(FarPtr dst, const void* src, size_t n) {
    const auto* in = static_cast<const uint8_t*>(src);
    for (size_t i = 0; i < n; ++i) poke(dst + int(i), in[i]);
}

void Memory::copy(FarPtr dst, FarPtr src, size_t n) {
    for (size_t i = 0; i < n; ++i) poke(dst + int(i), peek(src + int(i)));
}

void Memory::fill(FarPtr dst, uint8_t value, size_t n) {
    for (size_t i = 0; i < n; ++i) poke(dst + int(i), value);
}

const uint8_t* Memory::span(FarPtr p, size_t n) const {
    if (size_t(p.off) + n > 0x10000 || size_t(p.linear()) + n > kSize)
        throw std::out_of_range("far span " + to_string(p) + " +" + std::to_string(n) +
                                " crosses a segment or memory end");
    return bytes_.data() + p.linear();
}

uint8_t* Memory::span(FarPtr p, size_t n) {
    return const_cast<uint8_t*>(static_cast<const Memory*>(this)->span(p, n));
}

FarPtr Memory::far_of(const void* host) const {
    auto* p = static_cast<const uint8_t*>(host);
    if (p < bytes_.data() || p >= bytes_.data() + kSize)
        throw std::out_of_range("host pointer outside the machine's memory");
    return FarPtr::from_linear(uint32_t(p - bytes_.data()));
}

std::string Memory::read_string(FarPtr p, size_t max) const {
    std::string s;
    for (size_t i = 0; i < max; ++i) {
        uint8_t c = peek(p + int(i));
        if (c == 0) break;
        s.push_back(char(c));
    }
    return s;
}

void Memory::write_string(FarPtr p, const std::string& s) {
    write(p, s.data(), s.size());
    poke(p + int(s.size()), 0);
}

}  // namespace pc98
