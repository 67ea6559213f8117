// Numbers and small text routines.
#include "numbers.h"
#include "pc98/run_state.h"

#include <algorithm>
#include <cstring>

char num_signed_buffer[kNumBufferSize];
PC98_RUN_STATE(num_signed_buffer);
char num_unsigned_buffer[kNumBufferSize];
PC98_RUN_STATE(num_unsigned_buffer);

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr int kMaxWidth = kNumBufferSize - 1;

uint8_t byte_of(char c) {
    return static_cast<uint8_t>(c);
}

// A width the buffers can hold: 0 to 15.
int clamp_width(int16_t width) {
    return std::clamp<int>(width, 0, kMaxWidth);
}

// The decimal parsers' scan from the right. The sums are kept in 32-bit unsigned
// arithmetic and cut to the result's width U, so they wrap as the platform's do;
// `minus_negates` gives "-" its sign rule.
template <typename U>
U parse_decimal(const char* text, bool minus_negates) {
    U sum = 0;
    U place = 1;
    for (size_t i = std::strlen(text); i-- > 0;) {
        uint8_t c = byte_of(text[i]);
        if (minus_negates && c == '-') {
            sum = U(0u - uint32_t(sum));
            continue;
        }
        if (c != ' ') sum = U(uint32_t(sum) + (uint32_t(c) - 0x30u) * uint32_t(place));
        place = U(uint32_t(place) * 10u);  // a blank counts as the digit 0
    }
    return sum;
}

// Fills buf[0 .. width - 1] from the right as the formatters' conversion does; digits,
// commas and the sign that would fall before position 0 are dropped.
void convert(char* buf, uint32_t magnitude, bool negative, int16_t width, int16_t commas) {
    int w = clamp_width(width);
    buf[w] = '\0';
    int pos = w;
    for (int count = 0; pos > 0; ++count) {
        --pos;
        if (commas == 1 && (count == 3 || count == 6 || count == 9)) {
            buf[pos] = ',';
            if (--pos < 0) break;
        }
        buf[pos] = char('0' + magnitude % 10);
        magnitude /= 10;
        if (magnitude == 0 && negative) {
            negative = false;
            if (--pos < 0) break;
            buf[pos] = '-';
        }
    }
}

char* blank_zeros(char* buf, int16_t width, int16_t blank) {
    int w = clamp_width(width);
    int i = 0;
    if (blank == 1)
        for (; (buf[i] == '0' || buf[i] == ',') && i < w - 1; ++i) buf[i] = ' ';
    return buf + i;
}

}  // namespace

char txt_to_upper(char ch) {
    return ch >= 'a' && ch <= 'z' ? char(ch - 0x20) : ch;
}

char txt_to_lower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? char(ch + 0x20) : ch;
}

int16_t txt_equal_nocase(char a, char b) {
    return txt_to_upper(a) == txt_to_upper(b) ? 1 : 0;
}

int16_t txt_is_hex_digit(int16_t* ch, int16_t to_lower) {
    char c = txt_to_upper(char(*ch & 0xFF));
    if (c == '\0' || !std::strchr(kHexDigits, c)) return 0;
    *ch = byte_of(to_lower ? txt_to_lower(c) : c);
    return 1;
}

int16_t num_parse_short(const char* text) {
    return int16_t(parse_decimal<uint16_t>(text, true));
}

uint16_t num_parse_ushort(const char* text) {
    return parse_decimal<uint16_t>(text, false);
}

int32_t num_parse_long(const char* text) {
    return int32_t(parse_decimal<uint32_t>(text, true));
}

void num_to_hex(char* buf, int32_t value, int16_t n) {
    int digits = std::clamp<int>(n, 0, 8);
    uint32_t v = uint32_t(value);
    buf[digits] = '\0';
    for (int i = digits - 1; i >= 0; --i, v >>= 4) buf[i] = kHexDigits[v & 0xF];
}

void num_hex4(int16_t value, char* buf) {
    num_to_hex(buf, value, 4);
}

int32_t num_parse_hex(const char* text, int16_t n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) {
        uint8_t c = byte_of(text[i]);
        uint32_t digit = c >= 'a' ? c - 0x57u : c >= 'A' ? c - 0x37u : c - 0x30u;
        v = (v << 4) + digit;
    }
    return int32_t(v);
}

int32_t num_parse_hex4(const char* text, int16_t* out) {
    int32_t v = num_parse_hex(text, 4);
    *out = int16_t(uint16_t(v));
    return v;
}

void num_convert_signed(int32_t v, int16_t width, int16_t commas) {
    // The magnitude in unsigned arithmetic, so that the smallest value has one too.
    uint32_t magnitude = v < 0 ? 0u - uint32_t(v) : uint32_t(v);
    convert(num_signed_buffer, magnitude, v < 0, width, commas);
}

void num_convert_unsigned(uint32_t v, int16_t width, int16_t commas) {
    convert(num_unsigned_buffer, v, false, width, commas);
}

char* num_blank_signed(int16_t width, int16_t blank) {
    return blank_zeros(num_signed_buffer, width, blank);
}

char* num_blank_unsigned(int16_t width, int16_t blank) {
    return blank_zeros(num_unsigned_buffer, width, blank);
}

char* num_format_short(int16_t v, int16_t width, int16_t blank) {
    num_convert_signed(v, width, 0);
    num_blank_signed(width, blank);
    return num_signed_buffer;
}

char* num_format_long(int32_t v, int16_t width, int16_t blank) {
    num_convert_signed(v, width, 1);
    num_blank_signed(width, blank);
    return num_signed_buffer;
}

char* num_format_ushort(uint16_t v, int16_t width, int16_t blank) {
    num_convert_unsigned(v, width, 0);
    num_blank_unsigned(width, blank);
    return num_unsigned_buffer;
}

char* num_format_ulong(uint32_t v, int16_t width, int16_t blank) {
    num_convert_unsigned(v, width, 1);
    num_blank_unsigned(width, blank);
    return num_unsigned_buffer;
}

uint32_t mem_linear_address(pc98::FarPtr p) {
    return p.linear();
}

void mem_split_far(pc98::FarPtr p, uint16_t* seg, uint16_t* off) {
    *seg = p.seg;
    *off = p.off;
}

uint32_t mem_swap_halves(uint32_t v) {
    return (v << 16) | (v >> 16);
}

void mem_swap_words(int16_t* a, int16_t* b) {
    std::swap(*a, *b);
}

void mem_fill_bytes(void* buf, uint8_t byte, int16_t count) {
    if (count < 1) return;
    auto* p = static_cast<uint8_t*>(buf);
    // Words first, then the odd byte.
    mem_fill_words(p, uint16_t(byte | (byte << 8)), int16_t(count / 2));
    if (count & 1) p[count - 1] = byte;
}

void mem_fill_words(void* buf, uint16_t word, int16_t count) {
    auto* p = static_cast<uint8_t*>(buf);
    for (int i = 0; i < count; ++i) {
        p[2 * i] = uint8_t(word);
        p[2 * i + 1] = uint8_t(word >> 8);
    }
}

void gr_order_corners(int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2) {
    if (*x2 < *x1) std::swap(*x1, *x2);
    if (*y2 < *y1) std::swap(*y1, *y2);
}

int16_t io_read_string(char* buf, int16_t max, pc98::crt::FILE* stream) {
    for (int i = 0; i < max; ++i) {
        int c = pc98::crt::fgetc(stream);
        if (c == pc98::crt::kEOF) return -1;
        buf[i] = char(c);
        if (c == 0) return 0;
    }
    return 0;
}

int16_t io_write_string(const char* s, int16_t max, pc98::crt::FILE* stream) {
    // The string's bytes with the NUL, but never more than max of them.
    size_t n = 0;
    while (int(n) < max && s[n] != '\0') ++n;
    if (int(n) < max) ++n;
    return pc98::crt::fwrite(s, 1, n, stream) == n ? 0 : -1;
}
