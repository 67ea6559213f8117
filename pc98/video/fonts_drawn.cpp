// The half-width graphic characters, drawn from their shapes on an 8 x 16 cell whose
// lines run through column 3 and row 7, where the 16 x 16 set's ruled lines meet the cell
// edge, so that the pieces join each other and the full-width ruled lines.
#include "pc98/video/fonts_drawn.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "pc98/control_pictures.h"

namespace pc98::video {

namespace {

constexpr int kW = 8, kH = 16;
constexpr int kMidX = 3, kMidY = 7;

struct Cell {
    uint8_t* rows;

    void dot(int x, int y) {
        if (x >= 0 && x < kW && y >= 0 && y < kH) rows[y] |= uint8_t(0x80 >> x);
    }
    void hline(int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x) dot(x, y);
    }
    void vline(int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y) dot(x, y);
    }
    void block(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y) hline(x0, x1, y);
    }
    // Rows of '#' and '.' from row `top`, starting at column `left`.
    template <class Lines>
    void picture_at(int left, int top, const Lines& lines) {
        int y = top;
        for (const char* line : lines) {
            for (int x = 0; line[x] != '\0'; ++x)
                if (line[x] == '#') dot(left + x, y);
            ++y;
        }
    }
    void picture(int top, std::initializer_list<const char*> lines) { picture_at(0, top, lines); }
    // A disc (or a ring of it when `hole` > 0) about the middle of the cell; radii are in
    // tenths of a dot to keep the arithmetic in integers.
    void disc(int radius10, int hole10) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                int dx = (2 * x + 1 - kW) * 5, dy = (2 * y + 1 - kH) * 5;  // tenths
                int d2 = dx * dx + dy * dy;
                if (d2 <= radius10 * radius10 && d2 > hole10 * hole10) dot(x, y);
            }
    }
    // Which half of a diagonal a dot lies in: the cell is 8 wide and 16 high, so one
    // column equals two rows.
    void triangle(bool right, bool bottom) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                int across = right ? x : kW - 1 - x;
                int down = bottom ? y : kH - 1 - y;
                if (2 * across + down >= kH - 1) dot(x, y);
            }
    }
};

// A glyph turned left for right, and upside down.
void mirror_across(uint8_t rows[kH]) {
    for (int y = 0; y < kH; ++y) {
        uint8_t r = 0;
        for (int x = 0; x < kW; ++x)
            if (rows[y] & (0x80 >> x)) r |= uint8_t(0x01 << x);
        rows[y] = r;
    }
}
void mirror_down(uint8_t rows[kH]) {
    for (int y = 0; y < kH / 2; ++y) {
        uint8_t t = rows[y];
        rows[y] = rows[kH - 1 - y];
        rows[kH - 1 - y] = t;
    }
}

// Box pieces: which arms leave the middle point.
void arms(Cell& c, bool up, bool down, bool left, bool right) {
    if (up) c.vline(kMidX, 0, kMidY);
    if (down) c.vline(kMidX, kMidY, kH - 1);
    if (left) c.hline(0, kMidX, kMidY);
    if (right) c.hline(kMidX, kW - 1, kMidY);
}

// Double horizontal lines either side of the middle row, crossing a single vertical.
void double_arms(Cell& c, bool left, bool right) {
    for (int y : {kMidY - 1, kMidY + 1}) c.hline(left ? 0 : kMidX, right ? kW - 1 : kMidX, y);
}

// Rounded corners: a short arm, one diagonal step, then the other arm.
void rounded(Cell& c, bool down, bool right) {
    int step_x = right ? kMidX + 1 : kMidX - 1;
    int step_y = down ? kMidY + 1 : kMidY - 1;
    if (right)
        c.hline(kMidX + 2, kW - 1, kMidY);
    else
        c.hline(0, kMidX - 2, kMidY);
    c.dot(step_x, step_y);
    if (down)
        c.vline(kMidX, kMidY + 2, kH - 1);
    else
        c.vline(kMidX, 0, kMidY - 2);
}

void card_suit(Cell& c, uint8_t code) {
    switch (code) {
        case 0xE8:  // spade
            c.picture(4, {"...#....", "..###...", ".#####..", "#######.", "#######.", ".#.#.#..",
                          "...#....", "..###..."});
            break;
        case 0xE9:  // heart
            c.picture(4, {".##.##..", "#######.", "#######.", "#######.", ".#####..", "..###...",
                          "...#...."});
            break;
        case 0xEA:  // diamond
            c.picture(4, {"...#....", "..###...", ".#####..", "#######.", ".#####..", "..###...",
                          "...#...."});
            break;
        default:  // club
            c.picture(4, {"..###...", "..###...", "##.#.##.", "#######.", "##.#.##.", "...#....",
                          "..###..."});
            break;
    }
}

// The date and currency characters F1h-F7h and the JIS codes they are narrowed from.
constexpr uint16_t kNarrowedKanji[] = {
    0x315F,  // yen
    0x472F,  // year
    0x376E,  // month
    0x467C,  // day
    0x3B7E,  // hour
    0x4A2C,  // minute
    0x4943,  // second
};

// The single-line box pieces by the arms that leave the middle point.
struct Piece {
    uint8_t code;
    bool up, down, left, right;
};
constexpr Piece kPieces[] = {
    {0x8F, true, true, true, true},   {0x90, true, false, true, true},
    {0x91, false, true, true, true},  {0x92, true, true, true, false},
    {0x93, true, true, false, true},  {0x95, false, false, true, true},
    {0x96, true, true, false, false}, {0x98, false, true, false, true},
    {0x99, false, true, true, false}, {0x9A, true, false, false, true},
    {0x9B, true, false, true, false},
};

// Rounded corners (9Ch-9Fh) by the arms they turn into.
struct Corner {
    uint8_t code;
    bool down, right;
};
constexpr Corner kRounded[] = {
    {0x9C, true, true}, {0x9D, true, false}, {0x9E, false, true}, {0x9F, false, false}};

// Double horizontal lines (E0h-E3h), alone or crossing a single vertical.
struct DoublePiece {
    uint8_t code;
    bool vertical, left, right;
};
constexpr DoublePiece kDoubles[] = {{0xE0, false, true, true},
                                    {0xE1, true, false, true},
                                    {0xE2, true, true, true},
                                    {0xE3, true, true, false}};

// The triangles E4h-E7h by the corner they fill.
constexpr Corner kTriangles[] = {
    {0xE4, true, true}, {0xE5, true, false}, {0xE6, false, true}, {0xE7, false, false}};

// The diagonals EEh, EFh and F0h, and the backslash at FCh, which 5Ch gives up to the
// yen sign.
void diagonals(Cell& c, uint8_t code) {
    for (int y = 0; y < kH; ++y) {
        if (code == 0xEE || code == 0xF0) c.dot(kW - 1 - y / 2, y);
        if (code == 0xEF || code == 0xF0) c.dot(y / 2, y);
        if (code == 0xFC && y >= 2 && y <= 13) c.dot(1 + (y - 2) / 2, y);
    }
}

// The arrows 1Ch-1Fh (right, left, up, down), drawn from the right and the up arrow.
void arrow(Cell& c, uint8_t code) {
    if (code <= 0x1D)
        c.picture(4, {"....#...", ".....#..", "......#.", "#######.", "......#.", ".....#..",
                      "....#..."});
    else
        c.picture(2, {"...#....", "..###...", ".#.#.#..", "#..#..#.", "...#....", "...#....",
                      "...#....", "...#....", "...#....", "...#....", "...#....", "...#...."});
    if (code == 0x1D) mirror_across(c.rows);
    if (code == 0x1F) mirror_down(c.rows);
}

// The small capitals and digits of the control pictures, four dots wide and six high, so
// that two of them fit a cell's opposite quarters with blank rows between them.
constexpr int kLetterRows = 6;
struct Letter {
    char name;
    std::array<const char*, kLetterRows> rows;
};
constexpr Letter kLetters[] = {
    {'A', {".##.", "#..#", "#..#", "####", "#..#", "#..#"}},
    {'B', {"###.", "#..#", "###.", "#..#", "#..#", "###."}},
    {'C', {".###", "#...", "#...", "#...", "#...", ".###"}},
    {'D', {"###.", "#..#", "#..#", "#..#", "#..#", "###."}},
    {'E', {"####", "#...", "###.", "#...", "#...", "####"}},
    {'F', {"####", "#...", "###.", "#...", "#...", "#..."}},
    {'H', {"#..#", "#..#", "####", "#..#", "#..#", "#..#"}},
    {'I', {"###.", ".#..", ".#..", ".#..", ".#..", "###."}},
    {'K', {"#..#", "#.#.", "##..", "##..", "#.#.", "#..#"}},
    {'L', {"#...", "#...", "#...", "#...", "#...", "####"}},
    {'M', {"#..#", "####", "####", "#..#", "#..#", "#..#"}},
    {'N', {"#..#", "##.#", "##.#", "#.##", "#.##", "#..#"}},
    {'O', {".##.", "#..#", "#..#", "#..#", "#..#", ".##."}},
    {'Q', {".##.", "#..#", "#..#", "#..#", "#.#.", ".#.#"}},
    {'R', {"###.", "#..#", "#..#", "###.", "#.#.", "#..#"}},
    {'S', {".###", "#...", ".##.", "...#", "...#", "###."}},
    {'T', {"###.", ".#..", ".#..", ".#..", ".#..", ".#.."}},
    {'X', {"#..#", "#..#", ".##.", ".##.", "#..#", "#..#"}},
    {'1', {".#..", "##..", ".#..", ".#..", ".#..", "###."}},
    {'2', {".##.", "#..#", "..#.", ".#..", "#...", "####"}},
    {'3', {"###.", "...#", ".##.", "...#", "...#", "###."}},
    {'4', {"..#.", ".##.", "#.#.", "####", "..#.", "..#."}},
};

// The two letters of the control pictures 01h-1Bh, the first drawn in the cell's upper
// left, the second in its lower right.
constexpr const char* kControlNames[] = {
    "SH", "SX", "EX", "ET", "EQ", "AK", "BL", "BS", "HT", "LF", "HM", "CL", "CR", "SO",
    "SI", "DE", "D1", "D2", "D3", "D4", "NK", "SN", "EB", "CN", "EM", "SB", "EC",
};
static_assert(std::size(kControlNames) == kLastControlPicture - kFirstControlPicture + 1);

void letter(Cell& c, int left, int top, char name) {
    for (const Letter& l : kLetters)
        if (l.name == name) c.picture_at(left, top, l.rows);
}

void control_picture(Cell& c, uint8_t code) {
    const char* name = kControlNames[code - kFirstControlPicture];
    letter(c, 0, 1, name[0]);
    letter(c, kW / 2, kH / 2 + 1, name[1]);
}

}  // namespace

// The control range: 00h blank, the two-letter pictures of the control codes at 01h-1Bh
// and the arrows at 1Ch-1Fh.
void draw_control_ank(uint8_t code, uint8_t out[16]) {
    std::memset(out, 0, kH);
    Cell c{out};
    if (code >= kFirstControlPicture && code <= kLastControlPicture) control_picture(c, code);
    if (code >= kFirstArrow && code <= kLastArrow) arrow(c, code);
}

bool is_graphic_ank(uint8_t code) {
    return (code >= 0x80 && code <= 0x9F) || code >= 0xE0;
}

void narrow_glyph(const uint8_t wide[32], uint8_t out[16]) {
    for (int y = 0; y < kH; ++y) {
        unsigned row = unsigned(wide[2 * y]) << 8 | wide[2 * y + 1];
        uint8_t r = 0;
        for (int x = 0; x < kW; ++x)
            if (row & (0xC000u >> (2 * x))) r |= uint8_t(0x80 >> x);
        out[y] = r;
    }
}

void halve_glyph(const uint8_t tall[16], uint8_t out[8]) {
    for (int y = 0; y < 8; ++y) out[y] = tall[2 * y] | tall[2 * y + 1];
}

void draw_graphic_ank(uint8_t code, const GlyphSource& wide, uint8_t out[16]) {
    std::memset(out, 0, kH);
    Cell c{out};
    // Lower blocks 1/8-8/8.
    if (code >= 0x80 && code <= 0x87) c.block(0, kH - 2 * (code - 0x80 + 1), kW - 1, kH - 1);
    if (code >= 0x88 && code <= 0x8E) c.block(0, 0, code - 0x88, kH - 1);  // left 1/8-7/8
    if (code == 0x94) c.block(0, 0, kW - 1, 1);                            // upper 1/8
    if (code == 0x97) c.vline(kW - 1, 0, kH - 1);                          // right 1/8
    for (const Piece& p : kPieces)
        if (p.code == code) arms(c, p.up, p.down, p.left, p.right);
    for (const Corner& r : kRounded)
        if (r.code == code) rounded(c, r.down, r.right);
    for (const DoublePiece& d : kDoubles)
        if (d.code == code) {
            if (d.vertical) arms(c, true, true, false, false);
            double_arms(c, d.left, d.right);
        }
    for (const Corner& t : kTriangles)
        if (t.code == code) c.triangle(t.right, t.down);
    if (code >= 0xE8 && code <= 0xEB) card_suit(c, code);
    if (code == 0xEC) c.disc(36, 0);
    if (code == 0xED) c.disc(36, 25);
    diagonals(c, code);
    if (code >= 0xF1 && code <= 0xF7) {
        uint8_t glyph[32];
        if (wide.kanji16(kNarrowedKanji[code - 0xF1], glyph)) narrow_glyph(glyph, out);
    }
    // F8h-FBh and FDh-FFh stay blank.
}

}  // namespace pc98::video
