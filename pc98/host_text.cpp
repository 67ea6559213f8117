/*
 * Converts a whole string with iconv in one call, and gives either the complete result or nullopt.
 */
#include "host_text.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace pc98 {

namespace {
std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1)) return std::nullopt;
    std::string out;
    // Four bytes per input byte leave room for growth: a one-byte half-width kana becomes three
    // bytes in UTF-8.
    std::vector<char> buf(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    char* dst = buf.data();
    size_t dst_left = buf.size();
    size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
    // Other return values count inexact conversions and are accepted.
    bool ok = rc != size_t(-1) && src_left == 0;
    // A call without input writes out whatever iconv still holds back.
    if (ok) ok = iconv(cd, nullptr, nullptr, &dst, &dst_left) != size_t(-1);
    iconv_close(cd);
    if (!ok) return std::nullopt;
    out.assign(buf.data(), size_t(dst - buf.data()));
    return out;
}
}  // namespace

std::optional<std::string> sjis_to_utf8(std::string_view sjis) {
    return convert("UTF-8", "CP932", sjis);
}

std::optional<std::string> utf8_to_sjis(std::string_view utf8) {
    return convert("CP932", "UTF-8", utf8);
}

}  // namespace pc98
