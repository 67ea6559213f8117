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

// A length read from a text record, brought to the plane count at least and 32 at most.
int16_t bounded_length(int16_t length) {
    if (length < tile_state.planes) return tile_state.planes;
    return length > kTileBytes ? int16_t(kTileBytes) : length;
}

// An empty slot's record is "0000:" and a line end; a record without the line end (as
// earlier writers left it) is taken as well.
void skip_empty_record_end(crt::FILE* f) {
    int c = crt::fgetc(f);
    if (c != '\n' && c != EOF) crt::ungetc(c, f);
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
    std::memset(lengths, 0, kLengthBytes);
    std::memset(tiles, 0, kTileAreaBytes);
    for (int slot = 0; slot < kPatternCount; ++slot) {
        char head[6] = {};
        if (crt::fread(head, 1, 5, f) != 5) return fail(f, kMsgReadError);
        head[4] = '\0';
        int16_t length = parse_length(head);
        if (length <= 0) {
            skip_empty_record_end(f);
            continue;
        }
        length = bounded_length(length);
        lengths[slot] = length;
        for (int16_t i = 0; i < length; ++i) {
            char item[3];
            if (crt::fread(item, 1, 3, f) != 3) return fail(f, kMsgReadError);
            tile_hex_to_byte(item, &tiles[slot][i]);
        }
    }
    crt::fclose(f);
    return 0;
}
