// Glyph blits into the graphics planes, glyph sizes, graphic strings and glyph fetches.
#include "platform/glyphs.h"

#include <cstring>

#include "pc98/cpu.h"
#include "pc98/run_state.h"
#include "platform/graphics.h"
#include "platform/sjis.h"

namespace {

constexpr int kRowBytes = 80;
constexpr int kPlaneRows = 400;
constexpr int kPlaneBytes = kRowBytes * kPlaneRows;
constexpr int kScreenWidth = 640;

constexpr GlyphRamTables blank_tables() {
    GlyphRamTables t{};
    for (int i = 0; i < 256; ++i) {
        t.small[i].height_units = 1;
        t.small[i].width_bytes = 1;
        t.first[i].height_units = 2;
        t.first[i].width_bytes = 1;
        t.second[i].height_units = 2;
        t.second[i].width_bytes = 1;
    }
    return t;
}

enum class BlitOp { Put, Xor };

// Up to three bytes of one glyph row moved right by s within its byte columns.
struct RowSpan {
    uint8_t t[3];
    int count;
};

RowSpan shifted_row(const uint8_t* row, bool wide, int s) {
    const uint8_t m = gr_glyph_masks[s];
    auto spill = [&](uint8_t b) { return s == 0 ? uint8_t(0) : uint8_t((b << (8 - s)) & ~m); };
    RowSpan r{};
    r.t[0] = uint8_t((row[0] >> s) & m);
    if (!wide) {
        r.t[1] = spill(row[0]);
        r.count = 2;
        return r;
    }
    r.t[1] = uint8_t(spill(row[0]) | ((row[1] >> s) & m));
    r.t[2] = spill(row[1]);
    r.count = 3;
    return r;
}

// Writes one span into the four planes at (row, column c); the bytes off the plane's rows
// or byte columns are left alone, so no position writes outside the planes.
void write_span(int row, int c, const RowSpan& span, int16_t colour, BlitOp op) {
    for (int p = 0; p < 4; ++p) {
        const bool on = (colour >> p) & 1;
        if (op == BlitOp::Xor && !on) continue;
        uint8_t* plane = pc98::mem().span(gr_glyph_planes[p], kPlaneBytes) + row * kRowBytes;
        for (int k = 0; k < span.count; ++k) {
            if (c + k < 0 || c + k >= kRowBytes) continue;
            uint8_t& b = plane[c + k];
            if (op == BlitOp::Xor)
                b ^= span.t[k];
            else if (on)
                b |= span.t[k];
            else
                b &= uint8_t(~span.t[k]);
        }
    }
}

void blit(int16_t x, int16_t y, int16_t colour, const GlyphRecord* glyph, BlitOp op) {
    const bool wide = glyph->width_bytes == 2;
    const int width = wide ? 2 : 1;
    int rows = wide ? 16 : glyph->height_units * 8;
    if (rows * width > int(sizeof glyph->bitmap)) rows = int(sizeof glyph->bitmap) / width;
    const int c = x >> 3, s = x & 7;  // floor division, also for negative x
    for (int r = 0; r < rows; ++r) {
        const int row = y + r;
        if (row >= kPlaneRows) break;
        if (row < 0) continue;
        write_span(row, c, shifted_row(glyph->bitmap + r * width, wide, s), colour, op);
    }
}

}  // namespace

const pc98::FarPtr gr_glyph_planes[4] = {
    pc98::FarPtr(0xA800, 0), pc98::FarPtr(0xB000, 0), pc98::FarPtr(0xB800, 0),
    pc98::FarPtr(0xE000, 0)};
const uint8_t gr_glyph_masks[8] = {0xFF, 0x7F, 0x3F, 0x1F, 0x0F, 0x07, 0x03, 0x01};

GlyphRamTables glyph_ram_tables = blank_tables();
PC98_RUN_STATE(glyph_ram_tables);

void gr_put_glyph(int16_t x, int16_t y, int16_t colour, const GlyphRecord* glyph) {
    blit(x, y, colour, glyph, BlitOp::Put);
}

void gr_xor_glyph(int16_t x, int16_t y, int16_t colour, const GlyphRecord* glyph) {
    blit(x, y, colour, glyph, BlitOp::Xor);
}

void glyph_size(uint16_t code, int16_t* width, int16_t* height) {
    *width = 8;
    *height = 16;
    if (code >= 0x0100 && code <= 0x01FF)
        *height = 8;
    else if (code > 0x01FF && !(code >= 0x2920 && code <= 0x2B7F) && code < 0x8000)
        *width = 16;
}

void gr_put_string(int16_t x, int16_t y, const char* text, int16_t draw_mode, int16_t colour_flag,
                   int16_t foreground, int16_t background) {
    const size_t length = std::strlen(text);
    for (size_t i = 0; i < length; ++i) {
        const uint8_t b = uint8_t(text[i]);
        uint16_t code = uint16_t(0x8000 | b);
        // A lead byte cut off by the NUL is drawn as a single byte, as the text layer does.
        if (sj_is_lead(b) && i + 1 < length) {
            code = sj_to_jis(uint16_t(b << 8 | uint8_t(text[i + 1])));
            ++i;
        }
        int16_t w, h;
        glyph_size(code, &w, &h);
        if (x + w > kScreenWidth || y + h > gr_lines()) return;
        gr_put_char(x, y, code, draw_mode, colour_flag, foreground, background);
        x = int16_t(x + w);
    }
}

void glyph_get(uint16_t code, GlyphRecord* out) {
    if (code <= 0x00FF)
        std::memcpy(out, &glyph_ram_tables.first[code], sizeof(Glyph8x16Record));
    else if (code <= 0x01FF)
        std::memcpy(out, &glyph_ram_tables.small[code - 0x100], sizeof(Glyph8x8Record));
    else if (code >= 0x8000 && code <= 0x80FF)
        std::memcpy(out, &glyph_ram_tables.second[code - 0x8000], sizeof(Glyph8x16Record));
    else
        glyph_kanji_rom(uint16_t(code - 0x2000), out);
    if ((code & 0xFF) == 0) std::memset(out->bitmap, 0, sizeof out->bitmap);
}

void glyph_kanji_rom(uint16_t code, GlyphRecord* out) {
    constexpr uint16_t kModePort = 0x68, kFirstPort = 0xA3, kSecondPort = 0xA1,
                       kRowPort = 0xA5, kDataPort = 0xA9;
    constexpr uint8_t kDotAccessOn = 0x0B, kDotAccessOff = 0x0A, kLeftHalf = 0x20;
    out->height_units = 2;
    out->width_bytes = 2;
    pc98::outp(kModePort, kDotAccessOn);
    pc98::outp(kFirstPort, uint8_t(code >> 8));
    pc98::outp(kSecondPort, uint8_t(code));
    for (int r = 0; r < 16; ++r) {
        pc98::outp(kRowPort, uint8_t(r + kLeftHalf));
        out->bitmap[2 * r] = pc98::inp(kDataPort);
        pc98::outp(kRowPort, uint8_t(r));
        out->bitmap[2 * r + 1] = pc98::inp(kDataPort);
    }
    pc98::outp(kModePort, kDotAccessOff);
}

void glyph_ank_rom(int16_t code, GlyphRecord* out) {
    constexpr uint16_t kRomSeg = 0xF990, kTablePointerOff = 0x003A;
    constexpr int kBaseCode = 0x42;
    out->height_units = 2;
    out->width_bytes = 1;
    const uint16_t base = pc98::peekw(pc98::FarPtr(kRomSeg, kTablePointerOff));
    const pc98::FarPtr glyph(kRomSeg, uint16_t(base + (code - kBaseCode) * 16));
    for (int r = 0; r < 16; ++r) out->bitmap[r] = pc98::peekb(glyph + r);
}
