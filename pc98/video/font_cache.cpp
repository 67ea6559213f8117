#include "pc98/video/font_cache.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace pc98::video {

namespace {

// The cache's form; it changes whenever what the decoding keeps of a font changes.
constexpr char kMagic[8] = {'P', 'C', '9', '8', 'G', 'L', 'Y', '2'};

void put_u64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(char(v >> (8 * i)));
}

// The bytes that come before the glyphs: the form and the files' stamps.
std::string header(const std::vector<FontFileStamp>& files, size_t glyphs) {
    std::string h(kMagic, sizeof kMagic);
    put_u64(h, files.size());
    for (const FontFileStamp& f : files) {
        put_u64(h, f.path.size());
        h += f.path;
        put_u64(h, f.size);
        put_u64(h, f.mtime_ns);
        put_u64(h, f.inode);
    }
    put_u64(h, glyphs);
    return h;
}

// The glyphs' checksum, written after them: a cache damaged inside is decoded over too.
std::string trailer(const std::vector<uint8_t>& glyphs) {
    std::string t;
    put_u64(t, ::crc32(::crc32(0, nullptr, 0), glyphs.data(), uInt(glyphs.size())));
    return t;
}

void make_dirs(const std::string& path) {
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
        ::mkdir(path.substr(0, at).c_str(), 0755);
}

}  // namespace

bool font_file_stamp(const std::string& path, FontFileStamp& out) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    out.path = path;
    out.size = uint64_t(st.st_size);
    out.mtime_ns = uint64_t(st.st_mtim.tv_sec) * 1'000'000'000 + uint64_t(st.st_mtim.tv_nsec);
    out.inode = uint64_t(st.st_ino);
    return true;
}

std::string default_font_cache() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/pc98/fonts.bin";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::string(home) + "/.cache/pc98/fonts.bin";
    return "";
}

bool read_font_cache(const std::string& cache, const std::vector<FontFileStamp>& files,
                     std::vector<uint8_t>& glyphs, size_t size) {
    if (cache.empty()) return false;
    std::ifstream in(cache, std::ios::binary);
    if (!in) return false;
    std::string want = header(files, size);
    std::string got(want.size(), '\0');
    if (!in.read(got.data(), std::streamsize(got.size())) || got != want) return false;
    glyphs.resize(size);
    std::string sum(8, '\0');
    if (!in.read(reinterpret_cast<char*>(glyphs.data()), std::streamsize(size)) ||
        !in.read(sum.data(), std::streamsize(sum.size())) || sum != trailer(glyphs))
        return false;
    return in.peek() == std::char_traits<char>::eof();
}

void write_font_cache(const std::string& cache, const std::vector<FontFileStamp>& files,
                      const std::vector<uint8_t>& glyphs) {
    if (cache.empty()) return;
    make_dirs(cache);
    std::string temp = cache + "." + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << header(files, glyphs.size());
        out.write(reinterpret_cast<const char*>(glyphs.data()), std::streamsize(glyphs.size()));
        out << trailer(glyphs);
        if (!out.flush()) {
            std::remove(temp.c_str());
            return;
        }
    }
    if (std::rename(temp.c_str(), cache.c_str()) != 0) std::remove(temp.c_str());
}

}  // namespace pc98::video
