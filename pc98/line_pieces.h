// The PC-9801's line pieces of JIS rows 2Bh (one column wide, Shift-JIS 8640h-869Eh) and
// 2Ch (two columns wide, 869Fh-86FCh). Both rows hold the same pieces from column 24h on,
// in the order of Unicode's box-drawing block from U+2500: the light and heavy lines and
// their dashed forms, then the corners, tees and crosses in every mix of light and heavy
// arms, up to U+254B. The glyphs are drawn from this table and the text dump names the
// pieces by it.
#pragma once

#include <cstdint>

namespace pc98 {

inline constexpr uint8_t kNarrowLineRow = 0x2B, kWideLineRow = 0x2C;
inline constexpr uint8_t kFirstLineColumn = 0x24;
inline constexpr uint32_t kFirstLinePieceCodePoint = 0x2500;

// A piece by the weights of the arms that leave its middle point (0 none, 1 light, 2 heavy)
// and, for a dashed line, the number of dashes across the cell (else 0).
struct LinePiece {
    uint8_t up, down, left, right, dashes;
};

// clang-format off
inline constexpr LinePiece kLinePieces[] = {
    // U+2500-250B: the straight lines, whole and dashed.
    {0, 0, 1, 1, 0}, {0, 0, 2, 2, 0}, {1, 1, 0, 0, 0}, {2, 2, 0, 0, 0},
    {0, 0, 1, 1, 3}, {0, 0, 2, 2, 3}, {1, 1, 0, 0, 3}, {2, 2, 0, 0, 3},
    {0, 0, 1, 1, 4}, {0, 0, 2, 2, 4}, {1, 1, 0, 0, 4}, {2, 2, 0, 0, 4},
    // U+250C-251B: the corners.
    {0, 1, 0, 1, 0}, {0, 1, 0, 2, 0}, {0, 2, 0, 1, 0}, {0, 2, 0, 2, 0},
    {0, 1, 1, 0, 0}, {0, 1, 2, 0, 0}, {0, 2, 1, 0, 0}, {0, 2, 2, 0, 0},
    {1, 0, 0, 1, 0}, {1, 0, 0, 2, 0}, {2, 0, 0, 1, 0}, {2, 0, 0, 2, 0},
    {1, 0, 1, 0, 0}, {1, 0, 2, 0, 0}, {2, 0, 1, 0, 0}, {2, 0, 2, 0, 0},
    // U+251C-252B: the tees opening right, then left.
    {1, 1, 0, 1, 0}, {1, 1, 0, 2, 0}, {2, 1, 0, 1, 0}, {1, 2, 0, 1, 0},
    {2, 2, 0, 1, 0}, {2, 1, 0, 2, 0}, {1, 2, 0, 2, 0}, {2, 2, 0, 2, 0},
    {1, 1, 1, 0, 0}, {1, 1, 2, 0, 0}, {2, 1, 1, 0, 0}, {1, 2, 1, 0, 0},
    {2, 2, 1, 0, 0}, {2, 1, 2, 0, 0}, {1, 2, 2, 0, 0}, {2, 2, 2, 0, 0},
    // U+252C-253B: the tees opening down, then up.
    {0, 1, 1, 1, 0}, {0, 1, 2, 1, 0}, {0, 1, 1, 2, 0}, {0, 1, 2, 2, 0},
    {0, 2, 1, 1, 0}, {0, 2, 2, 1, 0}, {0, 2, 1, 2, 0}, {0, 2, 2, 2, 0},
    {1, 0, 1, 1, 0}, {1, 0, 2, 1, 0}, {1, 0, 1, 2, 0}, {1, 0, 2, 2, 0},
    {2, 0, 1, 1, 0}, {2, 0, 2, 1, 0}, {2, 0, 1, 2, 0}, {2, 0, 2, 2, 0},
    // U+253C-254B: the crosses.
    {1, 1, 1, 1, 0}, {1, 1, 2, 1, 0}, {1, 1, 1, 2, 0}, {1, 1, 2, 2, 0},
    {2, 1, 1, 1, 0}, {1, 2, 1, 1, 0}, {2, 2, 1, 1, 0}, {2, 1, 2, 1, 0},
    {2, 1, 1, 2, 0}, {1, 2, 2, 1, 0}, {1, 2, 1, 2, 0}, {2, 1, 2, 2, 0},
    {1, 2, 2, 2, 0}, {2, 2, 2, 1, 0}, {2, 2, 1, 2, 0}, {2, 2, 2, 2, 0},
};
// clang-format on
inline constexpr int kLinePieceCount = int(sizeof kLinePieces / sizeof kLinePieces[0]);
static_assert(kLinePieceCount == 0x4C, "U+2500-254B");

// The index in kLinePieces of a JIS code of rows 2Bh and 2Ch, or -1 for any other code.
constexpr int line_piece_index(uint16_t jis) {
    const unsigned row = jis >> 8, column = jis & 0xFFu;
    if (row != kNarrowLineRow && row != kWideLineRow) return -1;
    if (column < kFirstLineColumn || column >= kFirstLineColumn + unsigned(kLinePieceCount))
        return -1;
    return int(column - kFirstLineColumn);
}

// The index of the piece with these arms and dashes, or -1.
constexpr int line_piece_find(const LinePiece& p) {
    for (int i = 0; i < kLinePieceCount; ++i) {
        const LinePiece& q = kLinePieces[i];
        if (q.up == p.up && q.down == p.down && q.left == p.left && q.right == p.right &&
            q.dashes == p.dashes)
            return i;
    }
    return -1;
}

}  // namespace pc98
