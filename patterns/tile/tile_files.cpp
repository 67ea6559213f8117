#include "patterns/tile/tile_files.h"

#include <cstdio>
#include <cstring>

#include "patterns/text_record.h"
#include "patterns/tile/tile_model.h"
#include "pc98/crt.h"
#include "platform/numbers.h"
#include "platform/safe_files.h"
#include "toolkit/message_box.h"

namespace crt = pc98::crt;

namespace {

constexpr size_t kLengthBytes = kPatternCount * sizeof(int16_t);
constexpr size_t kTileAreaBytes = kPatternCount * kTileBytes;

// The two arrays as a file is read into them; a load hands them over only once the whole
// file was read, so a failed load leaves the caller's arrays as they were.
struct TileArrays {
    int16_t lengths[kPatternCount];
    uint8_t tiles[kPatternCount][kTileBytes];
};
TileArrays scratch;

// What a writer writes: the caller's two arrays.
struct TileSource {
    const int16_t* lengths;
    const uint8_t (*tiles)[kTileBytes];
};

// The length a non-empty record gives its slot: at least the plane count, so that every
// loaded pattern has a row (the bytes raised into stay 0), and at most 32.
int16_t bounded_length(int32_t count, int16_t planes) {
    if (count < planes) return planes;
    return count > kTileBytes ? int16_t(kTileBytes) : int16_t(count);
}

// An empty slot's record is "0000:" and a line end; earlier writers left it without the
// line end, the next record's digits following at once, which is taken as well.
bool read_empty_record_end(crt::FILE* f, bool last_in_file) {
    const int c = crt::fgetc(f);
    if (c == '\n' || c == crt::kEOF) return c == '\n' || last_in_file;
    crt::ungetc(c, f);
    return true;
}

// One record into its slot: the length as four decimal digits, ":", then that many items
// of two hexadecimal digits with "," between them and a line end after the last. The
// first 32 items are kept. Only the file's last record may end at the file's end.
bool read_record(crt::FILE* f, TileArrays& a, int slot) {
    const bool last = slot == kPatternCount - 1;
    int32_t count = 0;
    if (!trec_decimal(f, 4, &count) || !trec_char(f, ':')) return false;
    if (count == 0) return read_empty_record_end(f, last);
    for (int32_t i = 0; i < count; ++i) {
        int32_t byte = 0;
        if (!trec_hex(f, 2, &byte)) return false;
        if (i < kTileBytes) a.tiles[slot][i] = uint8_t(byte);
        const bool ended = i == count - 1 ? trec_line_end(f, last) : trec_char(f, ',');
        if (!ended) return false;
    }
    a.lengths[slot] = bounded_length(count, tile_state.planes);
    return true;
}

// The 100 records into the scratch arrays, both cleared first; a record out of its shape
// makes the file damaged. What follows the last record is not read.
bool read_text_records(crt::FILE* f, void* into) {
    auto& a = *static_cast<TileArrays*>(into);
    a = TileArrays{};
    for (int slot = 0; slot < kPatternCount; ++slot)
        if (!read_record(f, a, slot)) return false;
    return true;
}

bool read_raw_arrays(crt::FILE* f, void* into) {
    auto& a = *static_cast<TileArrays*>(into);
    return file_read_exact(f, a.lengths, kLengthBytes) &&
           file_read_exact(f, a.tiles, kTileAreaBytes);
}

bool write_raw_arrays(crt::FILE* f, const void* from) {
    const auto& s = *static_cast<const TileSource*>(from);
    return file_write_exact(f, s.lengths, kLengthBytes) &&
           file_write_exact(f, s.tiles, kTileAreaBytes);
}

bool write_text_records(crt::FILE* f, const void* from) {
    const auto& s = *static_cast<const TileSource*>(from);
    for (int slot = 0; slot < kPatternCount; ++slot) {
        // A raw file may carry any length: the record holds the items actually written,
        // so that its four digits always fit and the reader finds the next record.
        int16_t length = s.lengths[slot] > kTileBytes ? int16_t(kTileBytes) : s.lengths[slot];
        if (length < 0) length = 0;
        char head[16];
        std::snprintf(head, sizeof head, "%04d:", length);
        if (!file_write_exact(f, head, 5)) return false;
        if (length == 0) {
            if (crt::fputc('\n', f) == EOF) return false;
            continue;
        }
        for (int16_t i = 0; i < length; ++i) {
            char item[3];
            tile_byte_to_hex(s.tiles[slot][i], item);
            item[2] = i < length - 1 ? ',' : '\n';
            if (!file_write_exact(f, item, 3)) return false;
        }
    }
    return true;
}

// Reads the file whole, then hands the arrays over.
int16_t load(const char* name, const char* mode, FileReader read, int16_t* lengths,
             uint8_t (*tiles)[kTileBytes]) {
    if (msg_file_result(file_load(name, mode, read, &scratch), kMsgReadError)) return 1;
    std::memcpy(lengths, scratch.lengths, kLengthBytes);
    std::memcpy(tiles, scratch.tiles, kTileAreaBytes);
    return 0;
}

int16_t save(const char* name, const char* mode, FileWriter write, const int16_t* lengths,
             const uint8_t (*tiles)[kTileBytes]) {
    const TileSource source{lengths, tiles};
    return msg_file_result(file_save(name, mode, write, &source), kMsgWriteError);
}

}  // namespace

void tile_byte_to_hex(uint8_t byte, char* buffer) { num_to_hex(buffer, byte, 2); }

void tile_hex_to_byte(const char* text, uint8_t* byte) { *byte = uint8_t(num_parse_hex(text, 2)); }

int16_t tile_read_raw(const char* name, int16_t* lengths, uint8_t (*tiles)[kTileBytes]) {
    return load(name, "rb", read_raw_arrays, lengths, tiles);
}

int16_t tile_write_raw(const char* name, const int16_t* lengths, const uint8_t (*tiles)[kTileBytes]) {
    return save(name, "wb", write_raw_arrays, lengths, tiles);
}

int16_t tile_write_text(const char* name, const int16_t* lengths, const uint8_t (*tiles)[kTileBytes]) {
    return save(name, "wt", write_text_records, lengths, tiles);
}

int16_t tile_read_text(const char* name, int16_t* lengths, uint8_t (*tiles)[kTileBytes]) {
    return load(name, "rt", read_text_records, lengths, tiles);
}
