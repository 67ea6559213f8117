// Number parsing and formatting, character case, fills, corners, strings on streams.
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "pc98/crt.h"
#include "temp_dir_machine.h"

namespace {

TEST(NumParse, DecimalScansFromTheRightWithItsBlankAndMinusRules) {
    struct Case {
        const char* text;
        int16_t short_value;
        uint16_t ushort_value;
    };
    const Case cases[] = {
        {"-12", -12, uint16_t(-3 * 100 + 12)},  // "-" is the digit -3 unsigned
        {" 12", 12, 12},
        {"1 2", 102, 102},  // a blank is a digit 0
        {"", 0, 0},
        {"1-2", 8, uint16_t(100 - 30 + 2)},  // the minus negates the 2, then 10 is added
        {"32767", 32767, 32767},
        {"32768", -32768, 32768},  // wraps at 16 bits
        {"65537", 1, 1},
        {"9:", 100, 100},  // ":" is the digit 10, nothing is rejected
    };
    for (const Case& c : cases) {
        EXPECT_EQ(num_parse_short(c.text), c.short_value) << '"' << c.text << '"';
        EXPECT_EQ(num_parse_ushort(c.text), c.ushort_value) << '"' << c.text << '"';
    }
    EXPECT_EQ(num_parse_long("100000"), 100000);
    EXPECT_EQ(num_parse_long("-2147483648"), INT32_MIN);
    EXPECT_EQ(num_parse_long("1-2"), 8);
}

TEST(NumParse, HexReadsExactlyNCharactersOfEitherCase) {
    struct Case {
        const char* text;
        int16_t n;
        int32_t value;
    };
    const Case cases[] = {
        {"1F", 2, 0x1F}, {"ffff", 4, 0xFFFF}, {"1F", 1, 0x1}, {"12345678", 8, 0x12345678},
        {"aB", 2, 0xAB}, {"G", 1, 0x10},      {"", 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(num_parse_hex(c.text, c.n), c.value) << c.text;

    // The text starts inside a larger buffer: the byte before it is not a digit of it.
    const char buffer[] = "71F";
    EXPECT_EQ(num_parse_hex(buffer + 1, 2), 0x1F);

    int16_t low = 0;
    EXPECT_EQ(num_parse_hex4("ffff", &low), 0xFFFF);
    EXPECT_EQ(low, -1);
}

TEST(NumHex, DigitsFromTheLowestNibbleWithinN) {
    struct Case {
        int32_t value;
        int16_t n;
        const char* text;
    };
    const Case cases[] = {
        {0x1234, 4, "1234"}, {0x1234, 2, "34"},       {0x1234, 0, ""},
        {-1, 8, "FFFFFFFF"}, {0xABCDEF, 6, "ABCDEF"},
    };
    for (const Case& c : cases) {
        char buf[12];
        std::memset(buf, '#', sizeof buf);
        num_to_hex(buf, c.value, c.n);
        EXPECT_STREQ(buf, c.text);
        EXPECT_EQ(buf[c.n + 1], '#') << "wrote past the NUL";
    }
    char buf[8];
    num_hex4(-2, buf);
    EXPECT_STREQ(buf, "FFFE");
    num_hex4(0xAB, buf);
    EXPECT_STREQ(buf, "00AB");
}

enum class Fmt { Short, Long, UShort, ULong };

std::string format(Fmt f, int64_t v, int16_t width, int16_t blank) {
    switch (f) {
        case Fmt::Short:
            return num_format_short(int16_t(v), width, blank);
        case Fmt::Long:
            return num_format_long(int32_t(v), width, blank);
        case Fmt::UShort:
            return num_format_ushort(uint16_t(v), width, blank);
        case Fmt::ULong:
            return num_format_ulong(uint32_t(v), width, blank);
    }
    return {};
}

TEST(NumFormat, ExactlyWidthCharactersRightAligned) {
    struct Case {
        Fmt f;
        int64_t v;
        int16_t width, blank;
        const char* text;
    };
    const Case cases[] = {
        {Fmt::Long, 1234567, 13, 1, "    1,234,567"},
        {Fmt::Long, 640000, 7, 1, "640,000"},
        {Fmt::Long, -1234, 6, 1, "-1,234"},
        {Fmt::Long, 1, 13, 0, "0,000,000,001"},  // filling zeros count as digits
        {Fmt::Short, -5, 4, 1, "  -5"},
        {Fmt::Short, -5, 4, 0, "00-5"},  // the sign sits by the digits, zeros fill the rest
        {Fmt::Short, 0, 3, 1, "  0"},    // the last position is never blanked
        {Fmt::Short, -32768, 6, 1, "-32768"},
        {Fmt::Short, 1234, 6, 1, "  1234"},  // no commas
        {Fmt::UShort, 7, 3, 1, "  7"},
        {Fmt::UShort, 7, 3, 0, "007"},
        {Fmt::UShort, 12345, 3, 1, "345"},  // digits that do not fit are dropped
        {Fmt::UShort, 65535, 5, 1, "65535"},
        {Fmt::ULong, 4294967295u, 13, 1, "4,294,967,295"},
        {Fmt::ULong, 1000, 6, 1, " 1,000"},
        // Beyond the contract, still inside the 16-byte buffer.
        {Fmt::Long, 1, 20, 0, "000,000,000,001"},          // width cut to 15
        {Fmt::Long, INT32_MIN, 15, 1, " -2,147,483,648"},  // the smallest value
        {Fmt::Short, -5, 1, 1, "5"},                       // no room for the sign
        {Fmt::Long, 1000, 4, 0, ",000"},  // no room for the digit left of the comma
        {Fmt::ULong, 0, 0, 1, ""},
        {Fmt::UShort, 5, -3, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format(c.f, c.v, c.width, c.blank), c.text) << c.v << " width " << c.width;
}

TEST(NumFormat, SignedAndUnsignedBuffersAreSeparate) {
    const char* s = num_format_short(-1, 3, 1);
    const char* u = num_format_ushort(42, 3, 1);
    EXPECT_EQ(s, num_signed_buffer);
    EXPECT_EQ(u, num_unsigned_buffer);
    EXPECT_STREQ(s, " -1");
    EXPECT_STREQ(u, " 42");
    // The blanking reports where it stopped.
    num_convert_signed(-5, 4, 0);
    EXPECT_EQ(num_blank_signed(4, 1), num_signed_buffer + 2);
    num_convert_unsigned(0, 3, 0);
    EXPECT_EQ(num_blank_unsigned(3, 0), num_unsigned_buffer);
}

TEST(TextCase, OnlyAsciiLettersChange) {
    struct Case {
        char c, upper, lower;
    };
    const Case cases[] = {
        {'a', 'A', 'a'},
        {'z', 'Z', 'z'},
        {'A', 'A', 'a'},
        {'Z', 'Z', 'z'},
        {'@', '@', '@'},
        {'[', '[', '['},
        {'`', '`', '`'},
        {'{', '{', '{'},
        {'5', '5', '5'},
        {char(0xE1), char(0xE1), char(0xE1)},
        {char(0xC1), char(0xC1), char(0xC1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(txt_to_upper(c.c), c.upper) << int(uint8_t(c.c));
        EXPECT_EQ(txt_to_lower(c.c), c.lower) << int(uint8_t(c.c));
    }
    EXPECT_EQ(txt_equal_nocase('q', 'Q'), 1);
    EXPECT_EQ(txt_equal_nocase('[', '{'), 0);
    EXPECT_EQ(txt_equal_nocase(char(0xC1), char(0xE1)), 0);
}

TEST(TextCase, HexDigitTestStoresTheDigitInTheAskedCase) {
    struct Case {
        int16_t word, to_lower;
        int16_t result, after;
    };
    const Case cases[] = {
        {'g', 0, 0, 'g'},       {'b', 0, 1, 'B'},    {'b', 1, 1, 'b'}, {'F', 1, 1, 'f'},
        {'9', 1, 1, '9'},       {0x4161, 0, 1, 'A'},  // the low byte counts; the word becomes the
                                                      // digit alone
        {0x0000, 0, 0, 0},                            // the NUL is no digit
        {0x00C1, 0, 0, 0x00C1},
    };
    for (const Case& c : cases) {
        int16_t w = c.word;
        EXPECT_EQ(txt_is_hex_digit(&w, c.to_lower), c.result) << std::hex << c.word;
        EXPECT_EQ(w, c.after) << std::hex << c.word;
    }
}

TEST(MemFill, WritesExactlyCountBytesOrWords) {
    for (int16_t count : {5, 4, 1, 0, -1}) {
        std::vector<uint8_t> buf(10, 0xEE);
        mem_fill_bytes(buf.data(), 0x41, count);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(buf[i], i < count ? 0x41 : 0xEE) << "count " << count << " at " << i;
    }
    std::vector<uint8_t> words(8, 0xEE);
    mem_fill_words(words.data(), 0x1234, 3);
    EXPECT_EQ(words, (std::vector<uint8_t>{0x34, 0x12, 0x34, 0x12, 0x34, 0x12, 0xEE, 0xEE}));
    mem_fill_words(words.data(), 0, -2);
    EXPECT_EQ(words[0], 0x34);
}

TEST(MemFar, LinearAddressSplitAndHalves) {
    EXPECT_EQ(mem_linear_address(pc98::FarPtr(0x1234, 0x5678)), 0x179B8u);
    uint16_t seg = 0, off = 0;
    mem_split_far(pc98::FarPtr(0xA200, 0x0010), &seg, &off);
    EXPECT_EQ(seg, 0xA200);
    EXPECT_EQ(off, 0x0010);
    EXPECT_EQ(mem_swap_halves(0x12345678u), 0x56781234u);
}

TEST(Corners, OrderedAsSignedValues) {
    int16_t x1 = 5, y1 = -1, x2 = -3, y2 = 4;
    gr_order_corners(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, -3);
    EXPECT_EQ(x2, 5);
    EXPECT_EQ(y1, -1);
    EXPECT_EQ(y2, 4);
}

struct StreamStrings : platform_test::TempDirMachine {};

TEST_F(StreamStrings, ReadStopsAfterTheNulOrMaxBytes) {
    make_file("FULL.BIN", std::string("AB\0D", 4));
    make_file("SHORT.BIN", "AB");
    struct Case {
        const char* file;
        int16_t max;
        int16_t result;
        std::string buf;  // what the call left in the buffer
        int next;         // the stream's next byte afterwards
    };
    const Case cases[] = {
        {"FULL.BIN", 257, 0, std::string("AB\0", 3), 'D'},
        {"FULL.BIN", 2, 0, "AB", 0},  // no NUL added
        {"SHORT.BIN", 257, -1, "AB", pc98::crt::kEOF},
    };
    for (const Case& c : cases) {
        pc98::crt::FILE* f = pc98::crt::fopen(c.file, "rb");
        ASSERT_NE(f, nullptr);
        char buf[8];
        std::memset(buf, '#', sizeof buf);
        EXPECT_EQ(io_read_string(buf, c.max, f), c.result) << c.file << " " << c.max;
        EXPECT_EQ(std::string(buf, c.buf.size()), c.buf);
        EXPECT_EQ(buf[c.buf.size()], '#') << "wrote past what it read";
        EXPECT_EQ(pc98::crt::fgetc(f), c.next);
        pc98::crt::fclose(f);
    }
}

TEST_F(StreamStrings, WriteCutsAtMaxWithoutTheNul) {
    struct Case {
        int16_t max;
        std::string bytes;
    };
    const Case cases[] = {
        {257, std::string("AB\0", 3)}, {3, std::string("AB\0", 3)}, {2, "AB"}, {0, ""}};
    for (const Case& c : cases) {
        pc98::crt::FILE* f = pc98::crt::fopen("OUT.BIN", "wb");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(io_write_string("AB", c.max, f), 0);
        pc98::crt::fclose(f);
        EXPECT_EQ(host("OUT.BIN"), c.bytes) << "max " << c.max;
    }
    pc98::crt::FILE* read_only = pc98::crt::fopen("OUT.BIN", "rb");
    ASSERT_NE(read_only, nullptr);
    EXPECT_EQ(io_write_string("AB", 257, read_only), -1);
    pc98::crt::fclose(read_only);
}

}  // namespace
