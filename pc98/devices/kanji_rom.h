// The character generator: the glyphs the text display shows, and the kanji ROM's dot
// access through ports A1h, A3h, A5h and A9h while the mode flip-flop (port 68h 0Bh/0Ah)
// has it switched on.
#pragma once

#include <array>
#include <cstdint>

#include "pc98/machine.h"
#include "pc98/video/glyph_source.h"

namespace pc98::video {

inline constexpr uint16_t kKanjiSecondPort = 0xA1;  // write: the JIS second byte
inline constexpr uint16_t kKanjiFirstPort = 0xA3;   // write: the JIS first byte - 20h
inline constexpr uint16_t kKanjiRowPort = 0xA5;     // write: row, + 20h for the left byte
inline constexpr uint16_t kKanjiDataPort = 0xA9;    // read: the selected byte

class KanjiRom : public Component, public PortDevice {
  public:
    // `glyphs` must outlive the machine.
    KanjiRom(Machine& m, const GlyphSource& glyphs);

    const GlyphSource& glyphs() const { return glyphs_; }

    // Reads FFh while dot access is off, and from the ports that only take writes.
    uint8_t in(uint16_t port) override;
    void out(uint16_t port, uint8_t value) override;

  private:
    uint16_t code() const { return uint16_t((first_ + 0x20) & 0xFF) << 8 | second_; }
    void fetch_glyph();

    Machine& m_;
    const GlyphSource& glyphs_;
    uint8_t first_ = 0, second_ = 0, row_select_ = 0;
    // The glyph of the selected code, fetched on the first read after a change.
    std::array<uint8_t, 32> glyph_{};
    bool glyph_valid_ = false;
};

// Attaches the character generator to the machine and maps its ports.
void install_kanji_rom(Machine& m, const GlyphSource& glyphs);

}  // namespace pc98::video
