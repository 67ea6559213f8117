// A generator of old three-file data sets (KVE header, KVT cells, KVG objects) as raw
// bytes, and a reader of the screen-data files the converter makes from them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace cnv_test {

inline std::string w16(uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }

// The fields of an old header; size 40, 52 or 62 picks the version (other sizes too).
struct OldHeader {
    uint16_t lines = 25, colour_mode = 0, border = 0;
    uint16_t columns = 80, font = 7, fkey = 1, resolution = 3, brightness = 0;
    uint16_t palette[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    size_t size = 62;

    std::string bytes() const {
        std::string b = w16(lines) + w16(colour_mode);
        for (uint16_t p : palette) b += w16(p);
        b += w16(0xAAAA) + w16(border);  // offset 36 is not used
        b += w16(columns) + w16(font) + w16(fkey) + w16(resolution) + w16(brightness);
        b += w16(0xBBBB) + std::string(10, '\xCC');
        b.resize(size, '\xDD');
        return b;
    }
};

inline std::string old_cell(uint16_t col, uint16_t row, uint8_t first, uint8_t second,
                            uint8_t attr, uint8_t kind) {
    return w16(col) + w16(row) + std::string{char(first), char(second), char(attr), char(kind)};
}

// One 58-byte KVG record: in-use word, old kind, words and bytes at record offsets.
struct OldRecord {
    std::string b = std::string(58, '\0');

    explicit OldRecord(uint16_t kind, uint16_t in_use = 1) {
        word(0, in_use);
        word(2, kind);
    }
    OldRecord& word(int offset, uint16_t v) {
        b.replace(size_t(offset), 2, w16(v));
        return *this;
    }
    OldRecord& words(int offset, std::initializer_list<uint16_t> vs) {
        for (uint16_t v : vs) word(offset, v), offset += 2;
        return *this;
    }
    // Bytes 1, 2, 3 ... counting up from offset for n bytes: a tile whose copied length shows.
    OldRecord& ramp(int offset, int n) {
        for (int i = 0; i < n; ++i) b[size_t(offset + i)] = char(i + 1);
        return *this;
    }
};

struct OldSet {
    OldHeader header;
    std::string cells;
    std::string objects;
    void add(const OldRecord& r) { objects += r.b; }
};

// A screen-data file taken apart.
struct Kvr {
    std::string text_name, graphic_name;
    std::vector<std::pair<uint16_t, uint16_t>> env;
    std::vector<std::string> cells;    // 8-byte records
    std::vector<std::string> objects;  // records without their length
};

inline Kvr parse_kvr(const std::string& f) {
    size_t at = 0;
    auto need = [&](size_t n) {
        if (at + n > f.size()) throw std::runtime_error("screen-data file ends early");
    };
    auto word = [&] {
        need(2);
        uint16_t v = uint16_t(uint8_t(f[at]) | uint8_t(f[at + 1]) << 8);
        at += 2;
        return v;
    };
    auto take = [&](size_t n) {
        need(n);
        std::string s = f.substr(at, n);
        at += n;
        return s;
    };
    auto name = [&] {
        size_t end = f.find('\0', at);
        if (end == std::string::npos) throw std::runtime_error("name without NUL");
        std::string s = f.substr(at, end - at);
        at = end + 1;
        return s;
    };
    Kvr k;
    if (take(8) != "KAVRO001" || take(40) != std::string(40, ' '))
        throw std::runtime_error("bad head");
    k.text_name = name();
    k.graphic_name = name();
    if (take(3) != "ENV") throw std::runtime_error("no ENV");
    for (uint16_t n = word(); n; --n) {
        uint16_t key = word();
        k.env.emplace_back(key, word());
    }
    if (take(3) != "TXT") throw std::runtime_error("no TXT");
    for (uint16_t n = word(); n; --n) k.cells.push_back(take(8));
    if (take(3) != "GRH") throw std::runtime_error("no GRH");
    for (uint16_t n = word(); n; --n) k.objects.push_back(take(word()));
    if (at != f.size()) throw std::runtime_error("bytes after the last object");
    return k;
}

}  // namespace cnv_test
