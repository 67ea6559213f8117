#include "host_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace pc98 {

namespace {

// One descriptor per direction for the process: opening one costs more than most of the
// conversions it serves (names of a directory listing, one at a time).
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != iconv_t(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::optional<std::string> operator()(std::string_view in) {
        if (cd_ == iconv_t(-1)) return std::nullopt;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // the initial shift state
        std::vector<char> buf(in.size() * 4 + 16);
        char* src = const_cast<char*>(in.data());
        size_t src_left = in.size();
        char* dst = buf.data();
        size_t dst_left = buf.size();
        size_t rc = iconv(cd_, &src, &src_left, &dst, &dst_left);
        bool ok = rc != size_t(-1) && src_left == 0;
        if (ok) ok = iconv(cd_, nullptr, nullptr, &dst, &dst_left) != size_t(-1);
        if (!ok) return std::nullopt;
        return std::string(buf.data(), size_t(dst - buf.data()));
    }

private:
    iconv_t cd_;
};

// ASCII reads the same in both encodings (5Ch and 7Eh included, as CP932 maps them).
bool all_ascii(std::string_view s) {
    for (char c : s)
        if (uint8_t(c) >= 0x80) return false;
    return true;
}

}  // namespace

std::optional<std::string> sjis_to_utf8(std::string_view sjis) {
    if (all_ascii(sjis)) return std::string(sjis);
    static Converter convert("UTF-8", "CP932");
    return convert(sjis);
}

std::optional<std::string> utf8_to_sjis(std::string_view utf8) {
    if (all_ascii(utf8)) return std::string(utf8);
    static Converter convert("CP932", "UTF-8");
    return convert(utf8);
}

}  // namespace pc98
