#include "patterns/tile/tile_files.h"

#include <cstdio>
#include <cstring>

#include "patterns/tile/tile_model.h"
#include "pc98/crt.h"
#include "platform/numbers.h"
#include "toolkit/message_box.h"

namespace crt = pc98::crt;

namespace {

constexpr size_t kLengthBytes = kPatternCount * sizeof(int16_t);
constexpr size_t kTileAreaBytes = kPatternCount * kTileBytes;

int16_t fail(crt::FILE* f, int16_t message) {
    if (f) crt::fclose(f);
    msg_show(message);
    return 1;
}

// The decimal number at the start of a length field: leading blanks, a sign, then the
// digits up to the first other character.
int16_t parse_length(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    int value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + (*text - '0');
    return int16_t(negative ? -value : value);
}

// The length a non-empty record gives its slot: at least the plane count, so that every
// loaded pattern has a row (the bytes raised into stay 0), and at most 32.
int16_t bounded_length(int16_t count, int16_t planes) {
    if (count < planes) return planes;
    return count > kTileBytes ? int16_t(kTileBytes) : count;
}

// An empty slot's record is "0000:" and a line end; a record without the line end (as
// earlier writers left it) is taken as well.
void skip_empty_record_end(crt::FILE* f) {
    int c = crt::fgetc(f);
    if (c != '\n' && c != EOF) crt::ungetc(c, f);
}

// One item: two digits and the character after them, the comma or the line end. Only the
// file's very last item may go without its line end. False on a short read.
bool read_item(crt::FILE* f, uint8_t* byte, bool last_in_file) {
    char digits[2];
    if (crt::fread(digits, 1, 2, f) != 2) return false;
    tile_hex_to_byte(digits, byte);
    return crt::fgetc(f) != EOF || last_in_file;
}

// The 100 records into lengths and tiles, both cleared first. A record's items are exactly
// the number its digits give, so the next record is found wherever that number lies; the
// first 32 are kept. False on a short read, with the slots before it read.
bool read_text_records(crt::FILE* f, int16_t* lengths, uint8_t (*tiles)[kTileBytes], int16_t planes) {
    std::memset(lengths, 0, kLengthBytes);
    std::memset(tiles, 0, kTileAreaBytes);
    for (int slot = 0; slot < kPatternCount; ++slot) {
        char head[6] = {};
        if (crt::fread(head, 1, 5, f) != 5) return false;
        head[4] = '\0';
        const int16_t count = parse_length(head);
        if (count <= 0) {
            skip_empty_record_end(f);
            continue;
        }
        for (int16_t i = 0; i < count; ++i) {
            uint8_t byte = 0;
            if (!read_item(f, &byte, slot == kPatternCount - 1 && i == count - 1)) return false;
            if (i < kTileBytes) tiles[slot][i] = byte;
        }
        lengths[slot] = bounded_length(count, planes);
    }
    return true;
}

}  // namespace

void tile_byte_to_hex(uint8_t byte, char* buffer) { num_to_hex(buffer, byte, 2); }

void tile_hex_to_byte(const char* text, uint8_t* byte) { *byte = uint8_t(num_parse_hex(text, 2)); }

int16_t tile_read_raw(const char* name, int16_t* lengths, uint8_t (*tiles)[kTileBytes]) {
    crt::FILE* f = crt::fopen(name, "rb");
    if (!f) return fail(nullptr, kMsgNoFile);
    if (crt::fread(lengths, 1, kLengthBytes, f) != kLengthBytes) return fail(f, kMsgReadError);
    if (crt::fread(tiles, 1, kTileAreaBytes, f) != kTileAreaBytes) return fail(f, kMsgReadError);
    crt::fclose(f);
    return 0;
}

int16_t tile_write_raw(const char* name, const int16_t* lengths, const uint8_t (*tiles)[kTileBytes]) {
    crt::FILE* f = crt::fopen(name, "wb");
    if (!f) return fail(nullptr, kMsgNoFile);
    if (crt::fwrite(lengths, 1, kLengthBytes, f) != kLengthBytes) return fail(f, kMsgWriteError);
    if (crt::fwrite(tiles, 1, kTileAreaBytes, f) != kTileAreaBytes) return fail(f, kMsgWriteError);
    crt::fclose(f);
    return 0;
}

int16_t tile_write_text(const char* name, const int16_t* lengths, const uint8_t (*tiles)[kTileBytes]) {
    crt::FILE* f = crt::fopen(name, "wt");
    if (!f) return fail(nullptr, kMsgNoFile);
    for (int slot = 0; slot < kPatternCount; ++slot) {
        // A raw file may carry any length: the record holds the items actually written,
        // so that its four digits always fit and the reader finds the next record.
        int16_t length = lengths[slot] > kTileBytes ? int16_t(kTileBytes) : lengths[slot];
        if (length < 0) length = 0;
        char head[16];
        std::snprintf(head, sizeof head, "%04d:", length);
        if (crt::fwrite(head, 1, 5, f) != 5) return fail(f, kMsgWriteError);
        if (length == 0) {
            if (crt::fputc('\n', f) == EOF) return fail(f, kMsgWriteError);
            continue;
        }
        for (int16_t i = 0; i < length; ++i) {
            char item[3];
            tile_byte_to_hex(tiles[slot][i], item);
            item[2] = i < length - 1 ? ',' : '\n';
            if (crt::fwrite(item, 1, 3, f) != 3) return fail(f, kMsgWriteError);
        }
    }
    crt::fclose(f);
    return 0;
}

int16_t tile_read_text(const char* name, int16_t* lengths, uint8_t (*tiles)[kTileBytes]) {
    crt::FILE* f = crt::fopen(name, "rt");
    if (!f) return fail(nullptr, kMsgNoFile);
    if (!read_text_records(f, lengths, tiles, tile_state.planes)) return fail(f, kMsgReadError);
    crt::fclose(f);
    return 0;
}
