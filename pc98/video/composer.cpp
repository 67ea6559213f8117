// Composing a frame: the graphics planes through the palette first, then each text cell
// as a one-bit pattern of its dot rows (glyph, underline, vertical line, reverse, cursor)
// whose set dots take the cell's colour and whose clear dots leave the graphics seen.
#include "pc98/video/composer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "pc98/bios.h"
#include "pc98/console.h"
#include "pc98/devices/kanji_rom.h"
#include "pc98/devices/mode_flip_flop.h"
#include "pc98/devices/text_gdc.h"
#include "pc98/video/display.h"

namespace pc98::video {

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kTextCodes = uint32_t(layout::kTextCodeSeg) * 16;
constexpr uint32_t kTextAttrs = uint32_t(layout::kTextAttrSeg) * 16;
constexpr int kTextRowBytes = 160;
constexpr int kMaxCellHeight = 20;
constexpr int kGlyphRows = 16;

// Attribute bits; bits 5-7 are the colour.
constexpr uint8_t kVisible = 0x01, kBlink = 0x02, kReverse = 0x04, kUnderline = 0x08,
                  kVerticalLine = 0x10;

// A digital colour: bit 0 blue, bit 1 red, bit 2 green, each at full intensity.
uint32_t digital_colour(unsigned code) {
    return kBlack | (code & 2 ? 0xFF0000u : 0) | (code & 4 ? 0x00FF00u : 0) |
           (code & 1 ? 0x0000FFu : 0);
}

// A GRB word of 4 bits per gun: blue bits 0-3, red 4-7, green 8-11.
uint32_t analog_colour(uint16_t grb) {
    uint32_t b = grb & 0xF, r = (grb >> 4) & 0xF, g = (grb >> 8) & 0xF;
    return kBlack | (r * 17) << 16 | (g * 17) << 8 | (b * 17);
}

// For a plane byte, its 8 dots as the low bit of 8 nibbles, the leftmost dot in the
// lowest nibble, so that the planes combine into eight colour numbers at once.
constexpr std::array<uint32_t, 256> make_spread() {
    std::array<uint32_t, 256> t{};
    for (unsigned b = 0; b < 256; ++b)
        for (unsigned k = 0; k < 8; ++k) t[b] |= ((b >> (7 - k)) & 1u) << (4 * k);
    return t;
}
constexpr std::array<uint32_t, 256> kSpread = make_spread();

void compose_graphics(const GraphicsMemory* gm, bool low_brightness, uint32_t* pixels) {
    if (!gm || !gm->state.graphics_shown) {
        std::fill_n(pixels, kScreenWidth * kScreenHeight, kBlack);
        return;
    }
    const DisplayState& s = gm->state;
    std::array<uint32_t, 16> colours{};
    for (size_t i = 0; i < colours.size(); ++i)
        colours[i] =
            s.colour_mode == 0 ? digital_colour(s.palette[i]) : analog_colour(s.palette[i]);
    const bool intensity = s.colour_mode == 2;  // plane 3 is shown in 16 colours only
    const uint8_t* planes[kPlaneCount];
    for (int p = 0; p < kPlaneCount; ++p) planes[p] = gm->display_plane(p);

    for (int y = 0; y < kScreenHeight; ++y) {
        uint32_t* line = pixels + y * kScreenWidth;
        // 200 lines: each memory row twice, the second copy dark at low brightness.
        if (!s.lines400 && low_brightness && (y & 1)) {
            std::fill_n(line, kScreenWidth, kBlack);
            continue;
        }
        const int offset = (s.lines400 ? y : y / 2) * kPlaneBytesPerRow;
        for (int x = 0; x < kPlaneBytesPerRow; ++x) {
            const int i = offset + x;
            uint32_t nibbles =
                kSpread[planes[0][i]] | kSpread[planes[1][i]] << 1 | kSpread[planes[2][i]] << 2;
            if (intensity) nibbles |= kSpread[planes[3][i]] << 3;
            uint32_t* out = line + x * 8;
            for (int k = 0; k < 8; ++k) out[k] = colours[(nibbles >> (4 * k)) & 0xF];
        }
    }
}

struct TextMode {
    int rows, columns;
    int cell_height, cell_width;
    int glyph_top;         // the glyph's first dot row within the cell
    int bytes_per_column;  // 2, or 4 when only every second cell is shown
};

TextMode text_mode(const Bios& bios) {
    const bool rows20 = bios.text_rows() == 20;
    const bool cols40 = bios.text_columns() == 40;
    return TextMode{rows20 ? 20 : 25, cols40 ? 40 : 80, rows20 ? 20 : 16,
                    cols40 ? 16 : 8,  rows20 ? 2 : 0,   cols40 ? 4 : 2};
}

// An 8 x 8 glyph stretched over 16 rows.
void ank8_tall(const GlyphSource& g, uint8_t code, uint8_t out[kGlyphRows]) {
    uint8_t rows[8];
    g.ank8(code, rows);
    for (int y = 0; y < kGlyphRows; ++y) out[y] = rows[y / 2];
}

// The 8-dot-wide glyph of one cell as text video memory holds it: a single-byte code
// with 0 in its second byte; E0h/E1h and a byte for the narrow codes of the 8 x 16 and
// 8 x 8 sets; else a JIS code (first byte - 20h) whose right half has bit 7 of the
// second byte set. The rows 29h-2Bh are one cell wide: their glyph is the left half.
void cell_glyph(const GlyphSource& g, uint8_t c0, uint8_t c1, bool small_font,
                uint8_t out[kGlyphRows]) {
    if (c1 == 0) {
        if (small_font)
            ank8_tall(g, c0, out);
        else
            g.ank16(c0, out);
        return;
    }
    if (c0 == 0xE0) return g.ank16(c1, out);
    if (c0 == 0xE1) return ank8_tall(g, c1, out);
    const uint8_t hi = uint8_t(c0 + 0x20);
    const bool narrow = hi >= 0x29 && hi <= 0x2B;
    const int half = !narrow && (c1 & 0x80) ? 1 : 0;
    uint8_t wide[32];
    g.kanji16(uint16_t(hi << 8 | (c1 & 0x7F)), wide);
    for (int y = 0; y < kGlyphRows; ++y) out[y] = wide[2 * y + half];
}

// The cursor's dot rows in a cell, from the CSRFORM parameters: P1 bit 7 displayed;
// P2 bits 0-4 the top line, bit 5 steady (else blinking); P3 bits 3-7 the bottom line.
struct CursorLines {
    int top = 0, bottom = -1;
};

CursorLines cursor_lines(const std::array<uint8_t, 3>& form, const TextMode& t, bool blink_phase) {
    const std::array<uint8_t, 3>& f = form;
    const bool displayed = f[0] & 0x80, steady = f[1] & 0x20;
    if (!displayed || (!steady && !blink_phase)) return {};
    return CursorLines{f[1] & 0x1F, std::min(f[2] >> 3, t.cell_height - 1)};
}

// Set dots take the colour; selects by mask rather than branching on every dot.
void draw_cell_pattern(const uint8_t* pattern, const TextMode& t, uint32_t colour,
                       uint32_t* origin) {
    const bool wide = t.cell_width == 16;  // 40 columns: each dot two pixels wide
    for (int y = 0; y < t.cell_height; ++y) {
        const unsigned bits = pattern[y];
        if (bits == 0) continue;
        uint32_t* out = origin + y * kScreenWidth;
        for (int x = 0; x < 8; ++x) {
            const uint32_t mask = 0u - ((bits >> (7 - x)) & 1u);
            if (wide) {
                out[2 * x] = (colour & mask) | (out[2 * x] & ~mask);
                out[2 * x + 1] = (colour & mask) | (out[2 * x + 1] & ~mask);
            } else {
                out[x] = (colour & mask) | (out[x] & ~mask);
            }
        }
    }
}

void compose_text(Machine& m, bool blink_phase, uint32_t* pixels) {
    const TextMode t = text_mode(m.bios());
    const KanjiRom* rom = m.find<KanjiRom>();
    const bool small_font = m.mode_flip_flop().mode().font == 6;
    const uint8_t* codes = m.mem.data() + kTextCodes;
    const uint8_t* attrs = m.mem.data() + kTextAttrs;

    const Console& console = m.console();
    const int cursor_col = t.columns == 40 ? console.cursor_col() / 2 : console.cursor_col();
    const int cursor_row = console.cursor_row();
    const CursorLines cursor = console.cursor_shown()
                                   ? cursor_lines(m.text_gdc().cursor_form(), t, blink_phase)
                                   : CursorLines{};

    for (int row = 0; row < t.rows; ++row) {
        for (int col = 0; col < t.columns; ++col) {
            const int pos = row * kTextRowBytes + col * t.bytes_per_column;
            const uint8_t c0 = codes[pos], c1 = codes[pos + 1], attr = attrs[pos];
            uint8_t pattern[kMaxCellHeight] = {};
            if (attr & kVisible) {
                if (rom && (blink_phase || !(attr & kBlink)))
                    cell_glyph(rom->glyphs(), c0, c1, small_font, pattern + t.glyph_top);
                if (attr & kUnderline) pattern[t.cell_height - 1] = 0xFF;
                for (int y = 0; y < t.cell_height; ++y) {
                    if (attr & kVerticalLine) pattern[y] |= 0x80;
                    if (attr & kReverse) pattern[y] = uint8_t(~pattern[y]);
                }
            }
            if (row == cursor_row && col == cursor_col)
                for (int y = cursor.top; y <= cursor.bottom; ++y) pattern[y] ^= 0xFF;
            uint32_t* origin = pixels + row * t.cell_height * kScreenWidth + col * t.cell_width;
            draw_cell_pattern(pattern, t, digital_colour(attr >> 5), origin);
        }
    }
}

}  // namespace

void compose_frame(Machine& m, uint32_t* pixels, bool blink_phase) {
    compose_graphics(m.find<GraphicsMemory>(), m.mode_flip_flop().mode().low_brightness_200, pixels);
    compose_text(m, blink_phase, pixels);
}

}  // namespace pc98::video
