#include "patterns/tile/tile_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Grid = uint16_t[kTileGridSize][kTileGridSize];

struct PackCase {
    const char* name;
    int16_t planes;
    std::vector<uint16_t> row0;         // colours of row 0, columns from 0
    std::vector<uint8_t> bytes;         // the row's packed bytes
    std::vector<uint16_t> unpacked;     // the colours read back
};

TEST(TilePacking, RowBytesAndBackByPlaneCount) {
    const PackCase cases[] = {
        {"white leftmost", 3, {7}, {0x80, 0x80, 0x80}, {7}},
        {"one colour per plane", 3, {1, 2, 4}, {0x80, 0x40, 0x20}, {1, 2, 4}},
        {"high colours lose bit 3 in three planes", 3, {15, 8, 9}, {0xA0, 0x80, 0x80}, {7, 0, 1}},
        {"intensity plane in four planes", 4, {0, 0, 0, 0, 0, 0, 0, 9}, {0x01, 0, 0, 0x01},
         {0, 0, 0, 0, 0, 0, 0, 9}},
        {"rightmost and leftmost", 4, {12, 0, 0, 0, 0, 0, 0, 3}, {0x01, 0x01, 0x80, 0x80},
         {12, 0, 0, 0, 0, 0, 0, 3}},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        Grid grid{};
        for (size_t i = 0; i < c.row0.size(); ++i) grid[0][i] = c.row0[i];
        uint8_t buffer[kTileBufferBytes];
        std::memset(buffer, 0xEE, sizeof buffer);
        tile_pack_pattern(buffer, grid, c.planes);
        EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + c.planes), c.bytes);
        // The other seven rows were packed too: all zero.
        for (int i = c.planes; i < 8 * c.planes; ++i) EXPECT_EQ(buffer[i], 0) << i;
        Grid back;
        std::memset(back, 0xFF, sizeof back);
        tile_unpack_pattern(back, buffer, c.planes);
        std::vector<uint16_t> expected = c.unpacked;
        expected.resize(kTileGridSize, 0);
        EXPECT_EQ(std::vector<uint16_t>(back[0], back[0] + kTileGridSize), expected);
        for (int r = 1; r < kTileGridSize; ++r)
            for (int col = 0; col < kTileGridSize; ++col) EXPECT_EQ(back[r][col], 0);
    }
}

TEST(TilePacking, ThreePlanesLeaveTheBytesPast24AsTheyWere) {
    Grid grid{};
    for (int r = 0; r < kTileGridSize; ++r)
        for (int c = 0; c < kTileGridSize; ++c) grid[r][c] = uint16_t((r + c) % 8);
    uint8_t buffer[kTileBufferBytes];
    std::memset(buffer, 0x5A, sizeof buffer);
    tile_pack_pattern(buffer, grid, 3);
    for (int i = 24; i < kTileBufferBytes; ++i) EXPECT_EQ(buffer[i], 0x5A) << i;
    Grid back{};
    tile_unpack_pattern(back, buffer, 3);
    EXPECT_EQ(std::memcmp(back, grid, sizeof grid), 0);
}

TEST(TileRows, LastRowForLength) {
    struct Case {
        int16_t length, planes, last_row;
    } cases[] = {
        {0, 3, 0}, {3, 3, 0}, {5, 3, 0}, {6, 3, 1}, {24, 3, 7}, {32, 3, 7}, {4, 4, 0}, {10, 4, 1}, {32, 4, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tile_last_row_for(c.length, c.planes), c.last_row) << c.length << "/" << c.planes;
}

}  // namespace
