// The character generator as the graphics package and the kanji ROM read it.
#pragma once

#include <cstdint>

namespace pc98::video {

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // 16 x 16 glyph of a JIS X 0208 code (first byte 21h-7Eh, second 21h-7Eh), as 16 rows
    // of 2 bytes, bit 7 of the first byte the leftmost dot. Rows 29h-2Ah hold the
    // half-width set and row 2Bh the narrow line pieces, in the left half. False when the
    // code has no glyph (blank).
    virtual bool kanji16(uint16_t jis, uint8_t out[32]) const = 0;
    // 8 x 16 glyph of a half-width code 00h-FFh (JIS X 0201 and the PC-9801's graphic
    // characters), 16 rows of 1 byte.
    virtual void ank16(uint8_t code, uint8_t out[16]) const = 0;
    // 8 x 8 glyph of a half-width code, 8 rows of 1 byte.
    virtual void ank8(uint8_t code, uint8_t out[8]) const = 0;
};

}  // namespace pc98::video
