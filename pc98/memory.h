// The 1 MiB real-mode address space of the virtual machine and far pointers into it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace pc98 {

// A segment:offset address. Offset arithmetic wraps at 64 KiB as on the 8086;
// the segment never changes through arithmetic.
struct FarPtr {
    uint16_t seg = 0;
    uint16_t off = 0;

    constexpr FarPtr() = default;
    constexpr FarPtr(uint16_t s, uint16_t o) : seg(s), off(o) {}

    // Linear address: segment x 16 + offset, kept to 20 bits (address line 20 masked).
    constexpr uint32_t linear() const { return (uint32_t(seg) * 16u + off) & 0xFFFFFu; }
    constexpr bool is_null() const { return seg == 0 && off == 0; }
    constexpr FarPtr operator+(int delta) const { return FarPtr(seg, uint16_t(off + delta)); }
    constexpr FarPtr operator-(int delta) const { return FarPtr(seg, uint16_t(off - delta)); }
    FarPtr& operator+=(int delta) {
        off = uint16_t(off + delta);
        return *this;
    }
    constexpr bool operator==(const FarPtr&) const = default;
    // The same place in normalised form (offset 0-15).
    static constexpr FarPtr from_linear(uint32_t lin) {
        return FarPtr(uint16_t((lin >> 4) & 0xFFFF), uint16_t(lin & 0xF));
    }
};

std::string to_string(FarPtr p);  // "SSSS:OOOO"

class Memory {
public:
    static constexpr uint32_t kSize = 0x100000;

    Memory() { bytes_.fill(0); }

    uint8_t peek(FarPtr p) const { return bytes_[p.linear()]; }
    void poke(FarPtr p, uint8_t v) { bytes_[p.linear()] = v; }
    // Words are little-endian; the second byte follows the first with the offset wrapping.
    uint16_t peekw(FarPtr p) const { return uint16_t(peek(p) | (peek(p + 1) << 8)); }
    void pokew(FarPtr p, uint16_t v) {
        poke(p, uint8_t(v));
        poke(p + 1, uint8_t(v >> 8));
    }

    uint8_t peek_linear(uint32_t lin) const { return bytes_[lin & 0xFFFFF]; }
    void poke_linear(uint32_t lin, uint8_t v) { bytes_[lin & 0xFFFFF] = v; }

    void read(FarPtr src, void* dst, size_t n) const;
    void write(FarPtr dst, const void* src, size_t n);
    void copy(FarPtr dst, FarPtr src, size_t n);  // byte by byte in ascending order
    void fill(FarPtr dst, uint8_t value, size_t n);

    // A host pointer to n contiguous bytes at p; throws when they would cross the
    // 64 KiB offset wrap or the end of the address space.
    uint8_t* span(FarPtr p, size_t n);
    const uint8_t* span(FarPtr p, size_t n) const;

    // A packed record in machine memory, used in place (the platform's records are
    // plain bytes, so a host reference into the address space is the record itself).
    template <typename T>
    T& record(FarPtr p) {
        static_assert(std::is_trivially_copyable_v<T>, "records must be plain bytes");
        static_assert(alignof(T) == 1, "records must be packed");
        return *reinterpret_cast<T*>(span(p, sizeof(T)));
    }

    // Reads a NUL-terminated string of at most max bytes (not counting the NUL).
    std::string read_string(FarPtr p, size_t max = 0xFFFF) const;
    // Writes s and a NUL.
    void write_string(FarPtr p, const std::string& s);

    // The far address of a host pointer into this address space (normalised: offset 0-15),
    // so that data the program keeps in machine memory can be handed to the platform by
    // segment:offset. Throws for a pointer outside the address space.
    FarPtr far_of(const void* host) const;

    uint8_t* data() { return bytes_.data(); }
    const uint8_t* data() const { return bytes_.data(); }

private:
    std::array<uint8_t, kSize> bytes_;
};

}  // namespace pc98
