// Numbers and small text routines shared by every part of the system: decimal and
// hexadecimal parsing and formatting, character case, byte and word fills, far-pointer
// arithmetic, corner ordering, and bounded NUL-terminated strings on buffered streams.
#pragma once

#include <cstdint>

#include "pc98/crt.h"
#include "pc98/memory.h"

// Characters and their case (8-bit; bytes 80h-FFh are never changed).
char txt_to_upper(char ch);
char txt_to_lower(char ch);
int16_t txt_equal_nocase(char a, char b);
// 1 when the low byte of *ch, upper-cased, is a hex digit; *ch then becomes that digit
// (lower case when to_lower is not 0). 0 with *ch unchanged otherwise.
int16_t txt_is_hex_digit(int16_t* ch, int16_t to_lower);

// Decimal parsing from the last character to the first; no character is rejected and
// the arithmetic wraps at the result's width.
int16_t num_parse_short(const char* text);
uint16_t num_parse_ushort(const char* text);
int32_t num_parse_long(const char* text);

// Hexadecimal: n digits (0-8) of value into buf, upper case, with a NUL after them.
void num_to_hex(char* buf, int32_t value, int16_t n);
void num_hex4(int16_t value, char* buf);
// Exactly the n characters text[0] .. text[n - 1], the last the lowest digit.
int32_t num_parse_hex(const char* text, int16_t n);
int32_t num_parse_hex4(const char* text, int16_t* out);

// Formatting: exactly `width` characters (cut to 15), right-aligned, into a static
// 16-byte buffer (one for the signed, one for the unsigned formatters) that stays valid
// until the next call of the same kind. blank 1 turns leading zeros (and commas among
// them) into blanks, the last position excepted.
inline constexpr int kNumBufferSize = 16;
extern char num_signed_buffer[kNumBufferSize];
extern char num_unsigned_buffer[kNumBufferSize];

char* num_format_short(int16_t v, int16_t width, int16_t blank);
char* num_format_long(int32_t v, int16_t width, int16_t blank);  // with commas
char* num_format_ushort(uint16_t v, int16_t width, int16_t blank);
char* num_format_ulong(uint32_t v, int16_t width, int16_t blank);  // with commas

// The two steps of the formatters: every position of the buffer filled with digits
// (zeros once the value is used up), a comma before every third digit when commas is 1,
// the minus sign left of the most significant digit; then the blanking, which returns
// the first position it left alone.
void num_convert_signed(int32_t v, int16_t width, int16_t commas);
void num_convert_unsigned(uint32_t v, int16_t width, int16_t commas);
char* num_blank_signed(int16_t width, int16_t blank);
char* num_blank_unsigned(int16_t width, int16_t blank);

// Far pointers of the 16-bit platform.
uint32_t mem_linear_address(pc98::FarPtr p);
void mem_split_far(pc98::FarPtr p, uint16_t* seg, uint16_t* off);
uint32_t mem_swap_halves(uint32_t v);
void mem_swap_words(int16_t* a, int16_t* b);
// Fills; nothing for a count below 1.
void mem_fill_bytes(void* buf, uint8_t byte, int16_t count);
void mem_fill_words(void* buf, uint16_t word, int16_t count);
// Orders a rectangle's corners so that x1 <= x2 and y1 <= y2.
void gr_order_corners(int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2);

// Reads bytes up to and including a NUL, at most max: -1 when the stream ends or fails
// first (the bytes read stay in buf), else 0. After max bytes without a NUL no NUL is
// added: a caller that uses buf as a string terminates it itself.
int16_t io_read_string(char* buf, int16_t max, pc98::crt::FILE* stream);
// Writes s with its NUL, at most max bytes (a longer string is cut without its NUL);
// -1 when a write fails, else 0.
int16_t io_write_string(const char* s, int16_t max, pc98::crt::FILE* stream);
