// The pieces of the pattern editors' text records, read a character at a time from a text
// stream, so that a file is taken only when every record has its shape: exactly the digits
// a field has, the separator it expects, and a line end. The text stream gives CR LF as
// LF; a lone CR stays a CR and is no line end. Each is false on anything else, the file's
// end included, and the caller then takes the file as damaged.
#pragma once

#include <cstdint>

#include "pc98/crt.h"

// Exactly n (1-8) hexadecimal digits of either case, their value into *value.
bool trec_hex(pc98::crt::FILE* f, int16_t n, int32_t* value);
// Exactly n (1-8) decimal digits, their value into *value.
bool trec_decimal(pc98::crt::FILE* f, int16_t n, int32_t* value);
// The character c.
bool trec_char(pc98::crt::FILE* f, char c);
// A line end; when last is true the file's end stands for the last line's.
bool trec_line_end(pc98::crt::FILE* f, bool last);
