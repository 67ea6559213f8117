// The kanji ROM's dot access: a code chosen by its two bytes, then a row and a half.
#include "pc98/devices/kanji_rom.h"

#include <memory>

#include "pc98/devices/mode_flip_flop.h"

namespace pc98::video {

namespace {
constexpr uint8_t kLeftHalf = 0x20;  // row port bit: the left byte of the row
constexpr uint8_t kRowMask = 0x0F;
}  // namespace

KanjiRom::KanjiRom(Machine& m, const GlyphSource& glyphs) : m_(m), glyphs_(glyphs) {}

uint8_t KanjiRom::in(uint16_t port) {
    if (port != kKanjiDataPort || !m_.mode_flip_flop().mode().kanji_dot_access) return 0xFF;
    if (!glyph_valid_) {
        fetch_glyph();
        glyph_valid_ = true;
    }
    int row = row_select_ & kRowMask;
    return glyph_[size_t(2 * row + ((row_select_ & kLeftHalf) ? 0 : 1))];
}

// Codes 00xxh are the 8 x 16 half-width set, in the left byte of each row as the ROM's
// narrow rows hold it; a code without a glyph reads blank.
void KanjiRom::fetch_glyph() {
    glyph_.fill(0);
    if (first_ != 0) {
        glyphs_.kanji16(code(), glyph_.data());
        return;
    }
    uint8_t rows[16];
    glyphs_.ank16(second_, rows);
    for (size_t r = 0; r < 16; ++r) glyph_[2 * r] = rows[r];
}

void KanjiRom::out(uint16_t port, uint8_t value) {
    switch (port) {
        case kKanjiSecondPort:
            second_ = value;
            glyph_valid_ = false;
            break;
        case kKanjiFirstPort:
            first_ = value;
            glyph_valid_ = false;
            break;
        case kKanjiRowPort:
            row_select_ = value;
            break;
    }
}

void install_kanji_rom(Machine& m, const GlyphSource& glyphs) {
    KanjiRom& rom = m.attach(std::make_unique<KanjiRom>(m, glyphs));
    for (uint16_t port : {kKanjiSecondPort, kKanjiFirstPort, kKanjiRowPort, kKanjiDataPort})
        m.map_port(port, &rom);
}

}  // namespace pc98::video
