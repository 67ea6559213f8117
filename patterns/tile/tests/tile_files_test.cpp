#include "patterns/tile/tile_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "patterns/tile/tile_model.h"
#include "toolkit/tests/engine_machine.h"

namespace {

// The engines' machine with drive A: on a fresh host directory, a pattern set whose
// tile k holds bytes k, k + 1, ... with length k % 33, and the editor in `planes` planes.
struct TileFiles : tkengine_test::HostDrive, tkengine_test::EngineMachine {
    PatternSet set{};

    TileFiles()
        : TempDir(std::string("tilef_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()),
          EngineMachine(tkengine_test::drive_a_config(root)) {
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
    } cases[] = {{3399, 1}, {3400, 0}, {3500, 0}, {100, 1}};
    for (const Case& c : cases) {
        std::string bytes(c.size, '\x01');
        put_host_file("R.KTP", bytes);
        PatternSet back{};
        EXPECT_EQ(call(tile_read_raw, "R.KTP", &back), c.result) << c.size;
        if (c.result) EXPECT_TRUE(shows("ファイルリードエラー")) << c.size;
        else EXPECT_EQ(back.tiles[99][31], 1) << c.size;
    }
}

TEST_F(TileFiles, MissingFileShowsMessage3) {
    PatternSet back{};
    EXPECT_EQ(call(tile_read_raw, "NONE.KTP", &back), 1);
    EXPECT_TRUE(shows("ファイルがありません"));
    EXPECT_EQ(call(tile_read_text, "NONE.KTP", &back), 1);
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

TEST_F(TileFiles, TextFileWithEmptySlotsReadsBack) {
    // Every eleventh slot empty, the others 3 to 30 bytes long.
    for (int k = 0; k < kPatternCount; ++k) set.tile_lengths[k] = int16_t(k % 11 * 3);
    set.tile_lengths[22] = -1000;  // lengths a raw file may carry: empty, and full
    set.tile_lengths[44] = 20000;
    ASSERT_EQ(write(tile_write_text, "T.KTX"), 0);
    PatternSet back{};
    ASSERT_EQ(call(tile_read_text, "T.KTX", &back), 0);
    for (int k = 0; k < kPatternCount; ++k) {
        int16_t length = k == 44 ? int16_t(32) : int16_t(k % 11 * 3);
        EXPECT_EQ(back.tile_lengths[k], length) << k;
        for (int i = 0; i < length; ++i) ASSERT_EQ(back.tiles[k][i], uint8_t(k + i)) << k << " " << i;
    }
}

TEST_F(TileFiles, TextLengthsAreBoundedAndDigitsOfEitherCase) {
    struct Case {
        const char* record;
        int16_t planes;
        int16_t length;
        uint8_t first;
    } cases[] = {
        {"0040:", 3, 32, 0xAB},
        {"0001:", 4, 4, 0xAB},
        {"0001:", 3, 3, 0xAB},
        {"0005:", 3, 5, 0xAB},
    };
    for (const Case& c : cases) {
        tile_state.planes = c.planes;
        std::string text;
        for (int k = 0; k < kPatternCount; ++k) {
            text += c.record;
            for (int i = 0; i < c.length; ++i) text += i == 0 ? "ab," : "0f,";
        }
        put_host_file("L.KTX", text);
        PatternSet back{};
        ASSERT_EQ(call(tile_read_text, "L.KTX", &back), 0) << c.record;
        EXPECT_EQ(back.tile_lengths[99], c.length) << c.record;
        EXPECT_EQ(back.tiles[99][0], c.first);
        EXPECT_EQ(back.tiles[99][c.length - 1], c.length > 1 ? 0x0F : c.first);
    }
}

TEST_F(TileFiles, TextEndingEarlyFailsAndLeavesTheRestEmpty) {
    std::string text;
    for (int k = 0; k < 60; ++k) text += "0003:01,02,03\r\n";
    put_host_file("S.KTX", text);
    PatternSet back{};
    std::memset(&back, 0x77, sizeof back);
    EXPECT_EQ(call(tile_read_text, "S.KTX", &back), 1);
    EXPECT_TRUE(shows("ファイルリードエラー"));
    EXPECT_EQ(back.tile_lengths[59], 3);
    EXPECT_EQ(back.tiles[59][2], 3);
    for (int k = 60; k < kPatternCount; ++k) {
        EXPECT_EQ(back.tile_lengths[k], 0) << k;
        EXPECT_EQ(back.tiles[k][0], 0) << k;
    }
}

}  // namespace
