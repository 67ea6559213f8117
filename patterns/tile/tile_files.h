// Tile-pattern files: the raw form (the 100 lengths and the 100 tiles as they lie in
// memory, 3400 bytes) and the text form (one "%04d:" record with its hexadecimal bytes per
// tile). Each routine returns 0, or 1 after showing its numbered message: 3 when the file
// cannot be opened, 4 when it cannot be read whole (the arrays keep what they held), 5 when
// it cannot be written whole (the file keeps what it held).
#pragma once

#include <cstdint>

#include "toolkit/pattern_set.h"

int16_t tile_read_raw(const char* name, int16_t* lengths, uint8_t (*tiles)[kTileBytes]);
int16_t tile_write_raw(const char* name, const int16_t* lengths, const uint8_t (*tiles)[kTileBytes]);
// A text record's length is raised to the editor's plane count and lowered to 32 after
// its items are read; an empty record leaves its slot empty. A file whose records are not
// all in their shape (four decimal digits, ":", the items as two hexadecimal digits of
// either case with "," between them, a line end) is damaged: message 4, nothing replaced.
int16_t tile_read_text(const char* name, int16_t* lengths, uint8_t (*tiles)[kTileBytes]);
int16_t tile_write_text(const char* name, const int16_t* lengths, const uint8_t (*tiles)[kTileBytes]);

// Two upper-case digits and a NUL; two digits of either case to a byte.
void tile_byte_to_hex(uint8_t byte, char* buffer);
void tile_hex_to_byte(const char* text, uint8_t* byte);
