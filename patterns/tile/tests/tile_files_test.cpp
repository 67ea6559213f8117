#include "patterns/tile/tile_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "patterns/tile/tile_model.h"
#include "testsupport/engine_machine.h"
#include "testsupport/line_ends.h"

namespace {

// The engines' machine with drive A: on a fresh host directory, a pattern set whose
// tile k holds bytes k, k + 1, ... with length k % 33, and the editor in `planes` planes.
struct TileFiles : testsupport::TempDir, testsupport::EngineMachine {
    PatternSet set{};

    TileFiles()
        : TempDir(std::string("tilef_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()),
          EngineMachine(testsupport::drive_config(root, true)) {
        tile_state.planes = 3;
        for (int k = 0; k < kPatternCount; ++k) {
            set.tile_lengths[k] = int16_t(k % 33);
            for (int i = 0; i < kTileBytes; ++i) set.tiles[k][i] = uint8_t(k + i);
        }
    }
    std::string host_file(const char* name) {
        std::ifstream in(root / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void put_host_file(const char* name, const std::string& bytes) {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    // Runs a routine; a failure's message is answered with RETURN.
    int call(int16_t (*routine)(const char*, int16_t*, uint8_t (*)[kTileBytes]), const char* name,
             PatternSet* into) {
        return run("key RETURN", [&] { return int(routine(name, into->tile_lengths, into->tiles)); });
    }
    int write(int16_t (*routine)(const char*, const int16_t*, const uint8_t (*)[kTileBytes]),
              const char* name) {
        return run("key RETURN", [&] { return int(routine(name, set.tile_lengths, set.tiles)); });
    }
    bool shows(const char* utf8) { return screen().find(utf8) != std::string::npos; }
};

TEST_F(TileFiles, RawFileIsTheTwoArraysAndReadsBack) {
    set.tile_lengths[7] = 40;  // lengths are stored and read as they are
    ASSERT_EQ(write(tile_write_raw, "T.KTP"), 0);
    const std::string bytes = host_file("T.KTP");
    ASSERT_EQ(bytes.size(), 3400u);
    EXPECT_EQ(std::memcmp(bytes.data(), set.tile_lengths, 200), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 200, set.tiles, 3200), 0);

    PatternSet back{};
    ASSERT_EQ(call(tile_read_raw, "T.KTP", &back), 0);
    EXPECT_EQ(back.tile_lengths[7], 40);
    EXPECT_EQ(std::memcmp(back.tiles, set.tiles, sizeof set.tiles), 0);
}

TEST_F(TileFiles, RawReadingBySize) {
    struct Case {
        size_t size;
        int result;
    } cases[] = {{3399, 1}, {3400, 0}, {3500, 0}, {100, 1}, {0, 1}};
    for (const Case& c : cases) {
        std::string bytes(c.size, '\x01');
        put_host_file("R.KTP", bytes);
        PatternSet back;
        std::memset(&back, 0x5A, sizeof back);
        const PatternSet before = back;
        EXPECT_EQ(call(tile_read_raw, "R.KTP", &back), c.result) << c.size;
        if (c.result) {
            EXPECT_TRUE(shows("ファイルリードエラー")) << c.size;
            EXPECT_EQ(std::memcmp(&back, &before, sizeof back), 0) << c.size << ": the set kept";
        } else {
            EXPECT_EQ(back.tiles[99][31], 1) << c.size;
        }
    }
}

TEST_F(TileFiles, MissingFileShowsMessage3) {
    PatternSet back{};
    EXPECT_EQ(call(tile_read_raw, "NONE.KTP", &back), 1);
    EXPECT_TRUE(shows("ファイルがありません"));
    EXPECT_EQ(call(tile_read_text, "NONE.KTP", &back), 1);
}

TEST_F(TileFiles, WritingOverAReadOnlyFileFailsAndKeepsItByteForByte) {
    const std::string old(3400, 'k');
    put_host_file("LOCKED.KTP", old);
    ASSERT_EQ(::chmod((root / "LOCKED.KTP").c_str(), 0444), 0);
    for (auto writer : {tile_write_raw, tile_write_text}) {
        EXPECT_EQ(write(writer, "LOCKED.KTP"), 1);
        EXPECT_TRUE(shows("ファイルライトエラー"));
        EXPECT_EQ(host_file("LOCKED.KTP"), old);
    }
}

TEST_F(TileFiles, TextRecordsAreHexItemsWithCrLf) {
    std::memset(set.tile_lengths, 0, sizeof set.tile_lengths);
    set.tile_lengths[0] = 3;
    set.tiles[0][0] = 0x11, set.tiles[0][1] = 0x22, set.tiles[0][2] = 0xAB;
    set.tile_lengths[1] = 1;
    set.tile_lengths[2] = 32;
    ASSERT_EQ(write(tile_write_text, "T.KTX"), 0);
    const std::string text = host_file("T.KTX");
    EXPECT_EQ(text.substr(0, 15), "0003:11,22,AB\r\n");
    EXPECT_EQ(text.substr(15, 9), "0001:01\r\n");
    EXPECT_EQ(text.substr(24, 5 + 96 + 1), "0032:02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,"
                                           "12,13,14,15,16,17,18,19,1A,1B,1C,1D,1E,1F,20,21\r\n");
    // An empty slot is a record of its own with a line end.
    EXPECT_EQ(text.substr(126, 7), "0000:\r\n");
}

// Raw file, raw reader, text writer, text reader, raw writer: the lengths a raw file may
// carry in every slot, every byte of the final file as expected. The bytes beyond a
// length, carried in the raw form, are not in the text form and come back 0.
TEST_F(TileFiles, RawTextRawRoundTripsEveryLength) {
    const int16_t lengths[] = {-1, 0, 1, 2, 3, 4, 31, 32, 33, 32767};
    constexpr int kKinds = int(sizeof lengths / sizeof lengths[0]);
    for (int k = 0; k < kPatternCount; ++k) {
        set.tile_lengths[k] = lengths[k % kKinds];
        for (int i = 0; i < kTileBytes; ++i) set.tiles[k][i] = uint8_t(0x80 | (k + i));
    }
    for (int16_t planes : {int16_t(3), int16_t(4)}) {
        tile_state.planes = planes;
        PatternSet expected{};
        for (int k = 0; k < kPatternCount; ++k) {
            const int written = std::clamp(int(set.tile_lengths[k]), 0, int(kTileBytes));
            expected.tile_lengths[k] = int16_t(written == 0 ? 0 : std::max(written, int(planes)));
            for (int i = 0; i < written; ++i) expected.tiles[k][i] = set.tiles[k][i];
        }
        PatternSet raw{}, text{};
        ASSERT_EQ(write(tile_write_raw, "A.KTP"), 0);
        ASSERT_EQ(call(tile_read_raw, "A.KTP", &raw), 0);
        ASSERT_EQ(run("", [&] { return int(tile_write_text("T.KTX", raw.tile_lengths, raw.tiles)); }), 0);
        ASSERT_EQ(call(tile_read_text, "T.KTX", &text), 0) << planes;
        ASSERT_EQ(run("", [&] { return int(tile_write_raw("B.KTP", text.tile_lengths, text.tiles)); }), 0);
        const std::string bytes = host_file("B.KTP");
        ASSERT_EQ(bytes.size(), 3400u);
        for (int k = 0; k < kPatternCount; ++k) {
            EXPECT_EQ(std::memcmp(bytes.data() + 2 * k, &expected.tile_lengths[k], 2), 0)
                << planes << " planes, length " << set.tile_lengths[k];
            EXPECT_EQ(std::memcmp(bytes.data() + 200 + kTileBytes * k, expected.tiles[k], kTileBytes), 0)
                << planes << " planes, length " << set.tile_lengths[k];
        }
    }
}

// Text files as the editor writes them in one colour mode, read in the other: one-row
// tiles of three planes become four bytes with the last 0, those of four planes stay.
TEST_F(TileFiles, TextFilesFromTheOtherColourMode) {
    struct Case {
        int16_t written_length, reading_planes, length;
    } cases[] = {{3, 4, 4}, {24, 4, 24}, {4, 3, 4}, {32, 3, 32}};
    for (const Case& c : cases) {
        for (int k = 0; k < kPatternCount; ++k) set.tile_lengths[k] = c.written_length;
        ASSERT_EQ(write(tile_write_text, "M.KTX"), 0);
        tile_state.planes = c.reading_planes;
        PatternSet back{};
        ASSERT_EQ(call(tile_read_text, "M.KTX", &back), 0) << c.written_length;
        for (int k = 0; k < kPatternCount; ++k) {
            ASSERT_EQ(back.tile_lengths[k], c.length) << c.written_length << " slot " << k;
            for (int i = 0; i < c.length; ++i)
                ASSERT_EQ(back.tiles[k][i], i < c.written_length ? uint8_t(k + i) : 0)
                    << c.written_length << " slot " << k << " byte " << i;
        }
    }
}

// A record's digits give its items: a record of 40 is read whole, its first 32 kept, and
// the next record follows it. Digits of either case.
TEST_F(TileFiles, RecordOfFortyItemsKeepsThirtyTwo) {
    std::string text = "0040:";
    for (int i = 0; i < 40; ++i) {
        char item[4];
        std::snprintf(item, sizeof item, "%02x%c", 0xA0 + i, i < 39 ? ',' : '\n');
        text += item;
    }
    for (int k = 1; k < kPatternCount; ++k) text += "0003:0f,Ab,c1\n";
    put_host_file("F.KTX", text);
    PatternSet back{};
    ASSERT_EQ(call(tile_read_text, "F.KTX", &back), 0);
    EXPECT_EQ(back.tile_lengths[0], 32);
    for (int i = 0; i < kTileBytes; ++i) ASSERT_EQ(back.tiles[0][i], 0xA0 + i) << i;
    for (int k = 1; k < kPatternCount; ++k) {
        ASSERT_EQ(back.tile_lengths[k], 3) << k;
        ASSERT_EQ(back.tiles[k][0], 0x0F) << k;
        ASSERT_EQ(back.tiles[k][1], 0xAB) << k;
        ASSERT_EQ(back.tiles[k][2], 0xC1) << k;
    }
}

// Line ends the reader does without: after the last record, and after an empty record
// (as earlier writers left it). Anything shorter is a read error.
TEST_F(TileFiles, TextWithoutSomeLineEnds) {
    for (int k = 0; k < kPatternCount; ++k) set.tile_lengths[k] = int16_t(k % 2 * 3);
    ASSERT_EQ(write(tile_write_text, "W.KTX"), 0);
    const std::string written = host_file("W.KTX");
    std::string old_empties;
    for (int k = 0; k < kPatternCount; ++k)
        old_empties += k % 2 ? "0003:" + written.substr(k / 2 * 22 + 7 + 5, 10) : std::string("0000:");
    struct Case {
        const char* what;
        std::string text;
        int result;
    } cases[] = {
        {"as written", written, 0},
        {"no line end at the end", written.substr(0, written.size() - 2), 0},
        {"empty records without line ends", old_empties, 0},
        {"half an item at the end", written.substr(0, written.size() - 3), 1},
    };
    for (const Case& c : cases) {
        put_host_file("W.KTX", c.text);
        PatternSet back{};
        ASSERT_EQ(call(tile_read_text, "W.KTX", &back), c.result) << c.what;
        if (c.result) continue;
        for (int k = 0; k < kPatternCount; ++k) {
            ASSERT_EQ(back.tile_lengths[k], set.tile_lengths[k]) << c.what << " " << k;
            ASSERT_EQ(std::memcmp(back.tiles[k], set.tiles[k], size_t(back.tile_lengths[k])), 0)
                << c.what << " " << k;
        }
    }
}

// A file is read only when every record has its shape; any other is damaged, message 4,
// and leaves the arrays byte for byte. Each record of the good file is 15 characters,
// record 10 starting at 150.
TEST_F(TileFiles, TextOutOfShapeIsDamagedAndReplacesNothing) {
    std::string good;
    for (int k = 0; k < kPatternCount; ++k) {
        char record[16];
        std::snprintf(record, sizeof record, "0003:%02X,22,33\r\n", k);
        good += record;
    }
    auto with = [&](size_t at, size_t gone, const std::string& put) {
        return std::string(good).replace(at, gone, put);
    };
    struct Case {
        const char* what;
        std::string text;
        int result;
    } cases[] = {
        {"as written", good, 0},
        {"LF line ends", testsupport::with_lf_line_ends(good), 0},
        {"lower-case items", with(158, 2, "2a"), 0},
        {"a blank line after record 10", with(165, 0, "\r\n"), 1},
        {"a lone CR as a line end", with(163, 2, "\r"), 1},
        {"CR CR LF", with(163, 0, "\r"), 1},
        {"a NUL in a header", with(152, 1, std::string(1, '\0')), 1},
        {"a header of three digits", with(150, 1, ""), 1},
        {"a blank before the length", with(150, 1, " "), 1},
        {"a sign before the length", with(150, 1, "+"), 1},
        {"a hex letter in the length", with(153, 1, "A"), 1},
        {"no colon", with(154, 1, ";"), 1},
        {"a blank for a comma", with(157, 1, " "), 1},
        {"an item of one digit", with(155, 1, ""), 1},
        {"an item that is no hex", with(155, 2, "G1"), 1},
        {"an extra character at a line end", with(163, 0, "x"), 1},
        {"a blank at a line end", with(163, 0, " "), 1},
        {"an item missing", with(158, 3, ""), 1},
        {"a byte above 7Fh", with(156, 1, "\x82"), 1},
    };
    for (const Case& c : cases) {
        put_host_file("D.KTX", c.text);
        PatternSet back, before;
        std::memset(&back, 0x77, sizeof back);
        std::memset(&before, 0x77, sizeof before);
        ASSERT_EQ(call(tile_read_text, "D.KTX", &back), c.result) << c.what;
        if (c.result) {
            EXPECT_TRUE(shows("ファイルリードエラー")) << c.what;
            EXPECT_EQ(std::memcmp(&back, &before, sizeof back), 0) << c.what << ": the set kept";
            continue;
        }
        EXPECT_EQ(back.tile_lengths[10], 3) << c.what;
        EXPECT_EQ(back.tiles[10][0], 0x0A) << c.what;
        EXPECT_EQ(back.tiles[10][1], c.what == std::string("lower-case items") ? 0x2A : 0x22);
        EXPECT_EQ(back.tiles[99][0], 0x63) << c.what;
    }
}

TEST_F(TileFiles, TextEndingEarlyFailsAndLeavesTheArraysAsTheyWere) {
    std::string text;
    for (int k = 0; k < 60; ++k) text += "0003:01,02,03\r\n";
    put_host_file("S.KTX", text);
    PatternSet back{}, before{};
    std::memset(&back, 0x77, sizeof back);
    std::memset(&before, 0x77, sizeof before);
    EXPECT_EQ(call(tile_read_text, "S.KTX", &back), 1);
    EXPECT_TRUE(shows("ファイルリードエラー"));
    EXPECT_EQ(std::memcmp(&back, &before, sizeof back), 0);
}

}  // namespace
