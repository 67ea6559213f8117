// The decoded fonts kept between runs: one file in the user's cache directory holding
// the glyphs as the two font files gave them, with what identified those files (path,
// size, modification time, inode) and the glyphs' checksum. A load takes it only when all
// of that still matches; otherwise the fonts are decoded anew and the file written again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pc98::video {

struct FontFileStamp {
    std::string path;
    uint64_t size = 0, mtime_ns = 0, inode = 0;
    bool operator==(const FontFileStamp&) const = default;
};

// The stamp of a font file; false when it cannot be stat'ed.
bool font_file_stamp(const std::string& path, FontFileStamp& out);

// $XDG_CACHE_HOME/pc98/fonts.bin, else ~/.cache/pc98/fonts.bin; empty without either.
std::string default_font_cache();

// The cached glyph bytes of exactly these files, `size` of them; false when the cache is
// missing, unreadable, of another form, of other files, or damaged.
bool read_font_cache(const std::string& cache, const std::vector<FontFileStamp>& files,
                     std::vector<uint8_t>& glyphs, size_t size);
// Writes the cache (through a temporary file, so a reader never sees half of it); a
// cache that cannot be written is left out silently.
void write_font_cache(const std::string& cache, const std::vector<FontFileStamp>& files,
                      const std::vector<uint8_t>& glyphs);

}  // namespace pc98::video
