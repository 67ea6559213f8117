// The character generator's glyphs, read from the Shinonome bitmap fonts that Debian ships
// (xfonts-shinonome), with the PC-9801 characters those fonts lack drawn by this project.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pc98/video/glyph_source.h"

namespace pc98::video {

inline constexpr const char* kDefaultFontDir = "/usr/share/fonts/X11/misc";
inline constexpr const char* kAnkFontFile = "shnm8x16r.pcf.gz";  // JIS X 0201, 8 x 16
inline constexpr const char* kKanjiFontFile = "shnmk16.pcf.gz";  // JIS X 0208, 16 x 16
inline constexpr const char* kFontDirVariable = "PC98_FONT_DIR";

class FontSet : public GlyphSource {
  public:
    // The fonts in $PC98_FONT_DIR, else at their Debian place. Null with a message naming
    // the missing file and the package when they cannot be read.
    // The decoded glyphs are kept between runs in the user's cache (font_cache.h).
    static std::unique_ptr<FontSet> load(std::string& error);
    // The fonts in `dir`, with the decoded glyphs kept in the file `cache` (none: "").
    static std::unique_ptr<FontSet> load_from(const std::string& dir, std::string& error,
                                              const std::string& cache = "");

    bool kanji16(uint16_t jis, uint8_t out[32]) const override;
    void ank16(uint8_t code, uint8_t out[16]) const override;
    void ank8(uint8_t code, uint8_t out[8]) const override;

  private:
    FontSet() = default;
    bool read_ank(const std::string& path, std::string& error);
    bool read_kanji(const std::string& path, std::string& error);
    void derive();
    // What the two files gave, as the cache keeps it.
    std::vector<uint8_t> decoded() const;
    void take_decoded(const std::vector<uint8_t>& bytes);

    static constexpr int kRows = 94;  // JIS first and second bytes 21h-7Eh
    static int kanji_index(uint16_t jis);
    static constexpr size_t kDecodedSize = 256 * 16 + kRows * kRows * (32 + 1);

    std::array<uint8_t, 256 * 16> ank16_{};
    std::array<uint8_t, 256 * 8> ank8_{};
    std::vector<uint8_t> kanji_ = std::vector<uint8_t>(kRows * kRows * 32);
    std::vector<bool> kanji_present_ = std::vector<bool>(kRows * kRows);
};

}  // namespace pc98::video
