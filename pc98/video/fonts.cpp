// Loading the glyphs: the two PCF fonts are read through FreeType by their own JIS
// charmap (never through Unicode, so 5Ch stays the yen sign), then the characters the
// fonts lack are drawn and the 8 x 8 set is derived. The whole set is rendered once at
// load; the fonts are bitmaps, so this takes a few milliseconds and needs no cache.
#include "pc98/video/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <cstring>
#include <functional>

#include "pc98/video/fonts_drawn.h"
#include "pc98/video/fonts_lines.h"

namespace pc98::video {

namespace {

constexpr uint8_t kFirstJis = 0x21, kLastJis = 0x7E;
// The narrow rows of the kanji ROM that repeat the half-width set in their left halves.
constexpr uint8_t kNarrowFirstRow = 0x29, kNarrowLastRow = 0x2A;

class FreeTypeLibrary {
  public:
    FreeTypeLibrary() { ok_ = FT_Init_FreeType(&lib_) == 0; }
    ~FreeTypeLibrary() {
        if (ok_) FT_Done_FreeType(lib_);
    }
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
    bool ok() const { return ok_; }
    FT_Library get() const { return lib_; }

  private:
    FT_Library lib_{};
    bool ok_ = false;
};

// Calls `put(code, rows)` for every glyph of a bitmap font whose cells are `width` (8 or
// 16) dots wide and 16 high; rows holds 16 rows of width / 8 bytes, bit 7 leftmost.
using GlyphSink = std::function<void(unsigned long code, const uint8_t* rows)>;

std::string missing_font_message(const std::string& path, const char* why) {
    return "cannot read the font " + path + " (" + why +
           "): install the Debian package xfonts-shinonome, or set " + kFontDirVariable +
           " to a directory holding " + kAnkFontFile + " and " + kKanjiFontFile;
}

bool read_font(const std::string& path, int width, const GlyphSink& put, std::string& error) {
    FreeTypeLibrary lib;
    if (!lib.ok()) {
        error = "FreeType could not be started";
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(lib.get(), path.c_str(), 0, &face) != 0) {
        error = missing_font_message(path, "missing or not a font");
        return false;
    }
    // A PCF font's one charmap carries its registry's own codes (JIS here).
    bool usable = face->num_charmaps > 0 && face->num_fixed_sizes > 0 &&
                  FT_Set_Charmap(face, face->charmaps[0]) == 0 && FT_Select_Size(face, 0) == 0;
    if (!usable) {
        FT_Done_Face(face);
        error = missing_font_message(path, "no bitmap charmap");
        return false;
    }
    const int ascent = int(face->size->metrics.ascender >> 6);
    const int bytes = width / 8;
    uint8_t rows[32];
    FT_UInt index = 0;
    for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0;
         code = FT_Get_Next_Char(face, code, &index)) {
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        if (bm.pixel_mode != FT_PIXEL_MODE_MONO) continue;
        std::memset(rows, 0, sizeof rows);
        for (unsigned r = 0; r < bm.rows; ++r) {
            int y = ascent - slot->bitmap_top + int(r);
            if (y < 0 || y >= 16) continue;
            const uint8_t* src = bm.buffer + int(r) * bm.pitch;
            for (unsigned c = 0; c < bm.width; ++c) {
                int x = slot->bitmap_left + int(c);
                if (x < 0 || x >= width || !(src[c / 8] & (0x80 >> (c % 8)))) continue;
                rows[y * bytes + x / 8] |= uint8_t(0x80 >> (x % 8));
            }
        }
        put(code, rows);
    }
    FT_Done_Face(face);
    return true;
}

}  // namespace

std::unique_ptr<FontSet> FontSet::load(std::string& error) {
    const char* dir = std::getenv(kFontDirVariable);
    return load_from(dir && *dir ? dir : kDefaultFontDir, error);
}

std::unique_ptr<FontSet> FontSet::load_from(const std::string& dir, std::string& error) {
    std::unique_ptr<FontSet> set(new FontSet());
    if (!set->read_ank(dir + "/" + kAnkFontFile, error)) return nullptr;
    if (!set->read_kanji(dir + "/" + kKanjiFontFile, error)) return nullptr;
    set->derive();
    return set;
}

int FontSet::kanji_index(uint16_t jis) {
    unsigned hi = jis >> 8, lo = jis & 0xFF;
    if (hi < kFirstJis || hi > kLastJis || lo < kFirstJis || lo > kLastJis) return -1;
    return int(hi - kFirstJis) * kRows + int(lo - kFirstJis);
}

bool FontSet::read_ank(const std::string& path, std::string& error) {
    return read_font(
        path, 8,
        [this](unsigned long code, const uint8_t* rows) {
            // The control range holds another system's line pieces; the PC-9801 shows its
            // own marks there and its own graphic characters, drawn in derive().
            if (code < 0x20 || code > 0xFF || is_graphic_ank(uint8_t(code))) return;
            std::memcpy(&ank16_[code * 16], rows, 16);
        },
        error);
}

bool FontSet::read_kanji(const std::string& path, std::string& error) {
    return read_font(
        path, 16,
        [this](unsigned long code, const uint8_t* rows) {
            int i = code <= 0xFFFF ? kanji_index(uint16_t(code)) : -1;
            if (i < 0) return;
            std::memcpy(&kanji_[size_t(i) * 32], rows, 32);
            kanji_present_[size_t(i)] = true;
        },
        error);
}

void FontSet::derive() {
    for (int code = 0x00; code < 0x20; ++code)
        draw_control_ank(uint8_t(code), &ank16_[size_t(code) * 16]);
    for (int code = 0x80; code <= 0xFF; ++code)
        if (is_graphic_ank(uint8_t(code)))
            draw_graphic_ank(uint8_t(code), *this, &ank16_[code * 16]);
    for (int code = 0; code < 256; ++code) halve_glyph(&ank16_[code * 16], &ank8_[code * 8]);
    // The line pieces: row 2Bh one column wide, row 2Ch two.
    for (int i = 0; i < kLinePieceCount; ++i)
        for (uint8_t row : {kNarrowLineRow, kWideLineRow}) {
            const size_t at = size_t(kanji_index(uint16_t(row << 8 | (kFirstLineColumn + i))));
            draw_line_piece(kLinePieces[i], row == kWideLineRow ? 16 : 8, &kanji_[at * 32]);
            kanji_present_[at] = true;
        }
}

bool FontSet::kanji16(uint16_t jis, uint8_t out[32]) const {
    std::memset(out, 0, 32);
    unsigned hi = jis >> 8, lo = jis & 0xFF;
    if (hi >= kNarrowFirstRow && hi <= kNarrowLastRow) {
        // Row 29h: 20h-7Fh; row 2Ah: A0h-FFh.
        if (lo < 0x20 || lo > 0x7F) return false;
        int code = hi == 0x29 ? int(lo) : int(lo) + 0x80;
        for (int y = 0; y < 16; ++y) out[2 * y] = ank16_[size_t(code) * 16 + size_t(y)];
        return true;
    }
    int i = kanji_index(jis);
    if (i < 0 || !kanji_present_[size_t(i)]) return false;
    std::memcpy(out, &kanji_[size_t(i) * 32], 32);
    return true;
}

void FontSet::ank16(uint8_t code, uint8_t out[16]) const {
    std::memcpy(out, &ank16_[size_t(code) * 16], 16);
}

void FontSet::ank8(uint8_t code, uint8_t out[8]) const {
    std::memcpy(out, &ank8_[size_t(code) * 8], 8);
}

}  // namespace pc98::video
