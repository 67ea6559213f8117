// Loading the glyphs: the two PCF fonts are read through FreeType by their own JIS
// charmap (never through Unicode, so 5Ch stays the yen sign), then the characters the
// fonts lack are drawn and the 8 x 8 set is derived. What the files give is kept between
// runs (font_cache.h): decoding them costs more than the rest of a program's start.
#include "pc98/video/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "pc98/video/font_cache.h"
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

// The font file's bytes, unpacked once when it is gzip-compressed: FreeType reading a
// compressed file itself unpacks it again for every table it seeks back to.
bool file_bytes(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (raw.size() < 2 || raw[0] != 0x1F || raw[1] != 0x8B) {
        out = std::move(raw);
        return true;
    }
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return false;
    z.next_in = raw.data();
    z.avail_in = uInt(raw.size());
    out.assign(raw.size() * 4, 0);
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (z.total_out == out.size()) out.resize(out.size() * 2);
        z.next_out = out.data() + z.total_out;
        z.avail_out = uInt(out.size() - z.total_out);
        rc = inflate(&z, Z_NO_FLUSH);
    }
    out.resize(z.total_out);
    inflateEnd(&z);
    return rc == Z_STREAM_END;
}

// One row of a glyph's bitmap placed at `left` dots into a cell `width` dots wide, as
// the top bits of the result (bit 63 the cell's leftmost dot). Dots beyond the 64th of
// the bitmap's row never land in a cell of 8 or 16.
uint64_t placed_row(const uint8_t* src, unsigned bits, int left, int width) {
    uint64_t row = 0;
    unsigned n = std::min(bits, 64u);
    for (unsigned b = 0; b < (n + 7) / 8; ++b) row |= uint64_t(src[b]) << (56 - 8 * b);
    if (n < 64) row &= ~(~uint64_t(0) >> n);
    if (left >= 64 || left <= -64) return 0;
    row = left >= 0 ? row >> left : row << -left;
    return row & ~(~uint64_t(0) >> width);
}

bool read_font(const std::string& path, int width, const GlyphSink& put, std::string& error) {
    FreeTypeLibrary lib;
    if (!lib.ok()) {
        error = "FreeType could not be started";
        return false;
    }
    std::vector<uint8_t> bytes_of_file;
    FT_Face face = nullptr;
    if (!file_bytes(path, bytes_of_file) ||
        FT_New_Memory_Face(lib.get(), bytes_of_file.data(), FT_Long(bytes_of_file.size()), 0,
                           &face) != 0) {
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
            uint64_t row = placed_row(bm.buffer + int(r) * bm.pitch, bm.width, slot->bitmap_left, width);
            for (int b = 0; b < bytes; ++b) rows[y * bytes + b] = uint8_t(row >> (56 - 8 * b));
        }
        put(code, rows);
    }
    FT_Done_Face(face);
    return true;
}

}  // namespace

std::unique_ptr<FontSet> FontSet::load(std::string& error) {
    const char* dir = std::getenv(kFontDirVariable);
    return load_from(dir && *dir ? dir : kDefaultFontDir, error, default_font_cache());
}

std::unique_ptr<FontSet> FontSet::load_from(const std::string& dir, std::string& error,
                                            const std::string& cache) {
    std::unique_ptr<FontSet> set(new FontSet());
    const std::string ank = dir + "/" + kAnkFontFile, kanji = dir + "/" + kKanjiFontFile;
    std::vector<FontFileStamp> files(2);
    bool stamped = font_file_stamp(ank, files[0]) && font_file_stamp(kanji, files[1]);
    std::vector<uint8_t> glyphs;
    if (stamped && read_font_cache(cache, files, glyphs, kDecodedSize)) {
        set->take_decoded(glyphs);
    } else {
        if (!set->read_ank(ank, error)) return nullptr;
        if (!set->read_kanji(kanji, error)) return nullptr;
        if (stamped) write_font_cache(cache, files, set->decoded());
    }
    set->derive();
    return set;
}

std::vector<uint8_t> FontSet::decoded() const {
    std::vector<uint8_t> out(ank16_.begin(), ank16_.end());
    out.insert(out.end(), kanji_.begin(), kanji_.end());
    for (bool present : kanji_present_) out.push_back(present);
    return out;
}

void FontSet::take_decoded(const std::vector<uint8_t>& bytes) {
    auto at = bytes.begin();
    std::copy_n(at, ank16_.size(), ank16_.begin());
    at += std::ptrdiff_t(ank16_.size());
    std::copy_n(at, kanji_.size(), kanji_.begin());
    at += std::ptrdiff_t(kanji_.size());
    for (size_t i = 0; i < kanji_present_.size(); ++i) kanji_present_[i] = at[std::ptrdiff_t(i)] != 0;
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
