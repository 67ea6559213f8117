// The text records' digits, separators and line ends.
#include "patterns/text_record.h"

#include "platform/numbers.h"

namespace crt = pc98::crt;

namespace {

constexpr int16_t kMaxDigits = 8;

// n characters that all pass is_digit into digits; false at the first that does not.
template <typename Check>
bool read_digits(crt::FILE* f, int16_t n, char* digits, Check is_digit) {
    if (n < 1 || n > kMaxDigits) return false;
    for (int16_t i = 0; i < n; ++i) {
        const int c = crt::fgetc(f);
        if (c == crt::kEOF || !is_digit(c)) return false;
        digits[i] = char(c);
    }
    return true;
}

}  // namespace

bool trec_hex(crt::FILE* f, int16_t n, int32_t* value) {
    char digits[kMaxDigits];
    const auto is_hex = [](int c) {
        int16_t ch = int16_t(c);
        return txt_is_hex_digit(&ch, 0) != 0;
    };
    if (!read_digits(f, n, digits, is_hex)) return false;
    *value = num_parse_hex(digits, n);
    return true;
}

bool trec_decimal(crt::FILE* f, int16_t n, int32_t* value) {
    char digits[kMaxDigits + 1] = {};
    if (!read_digits(f, n, digits, [](int c) { return c >= '0' && c <= '9'; })) return false;
    *value = num_parse_long(digits);
    return true;
}

bool trec_char(crt::FILE* f, char c) { return crt::fgetc(f) == uint8_t(c); }

bool trec_line_end(crt::FILE* f, bool last) {
    const int c = crt::fgetc(f);
    return c == '\n' || (last && c == crt::kEOF);
}
