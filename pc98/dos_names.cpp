// DOS names: parsing against the current drive and directory, the 8.3 form DOS cuts
// every name to, resolution of that form to the host entry that answers to it (its
// alias), wildcards.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "dos_files_impl.h"
#include "host_text.h"

namespace pc98 {

namespace {

// Ask this only of a byte that starts a character: the second byte of a Shift-JIS pair can also be
// 5Ch and must not split a name.
constexpr bool is_separator(uint8_t b) { return b == '\\' || b == '/'; }

// ASCII case only, whatever the host's locale: other bytes are Shift-JIS or UTF-8.
constexpr uint8_t ascii_upper(uint8_t b) { return b >= 'a' && b <= 'z' ? uint8_t(b - 32) : b; }
constexpr bool ascii_letter(uint8_t b) { return ascii_upper(b) >= 'A' && ascii_upper(b) <= 'Z'; }

// Byte length of the character at s[i]: 2 for a Shift-JIS pair, else 1.
size_t char_len(const std::string& s, size_t i) {
    // A lead byte that ends the string counts as one byte, so loops stepping by this length end
    // exactly at size().
    return sjis_is_lead(uint8_t(s[i])) && i + 1 < s.size() ? 2 : 1;
}

bool has_drive(const std::string& s) {
    return s.size() >= 2 && ascii_letter(uint8_t(s[0])) && s[1] == ':';
}

bool host_is_dir(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, so a link to a directory counts as a directory.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool host_has(const std::string& dir, const std::string& name) {
    struct stat st;
    return ::lstat(join_host(dir, name).c_str(), &st) == 0;
}

// The host entry of `dir` that answers to the 8.3 name `name` (UTF-8): the exact name if
// present, else the entry that answers to its alias (see HostDirTable). The two names
// asked for directly settle most lookups without reading the directory: the exact one,
// and the all-capitals form, which is its own alias and sorts before every other case
// of the same letters.
std::optional<std::string> match_entry(HostDirIndex& index, const std::string& dir,
                                       const std::string& name) {
    if (host_has(dir, name)) return name;
    std::string upper = ascii_capitals(name);
    if (upper != name && host_has(dir, upper)) return upper;
    auto alias = utf8_to_sjis(upper);  // one Shift-JIS form for characters with two
    if (!alias) return std::nullopt;
    return index.find(dir, *alias);
}

// Characters an 8.3 name may not hold, as a table: every host name of a directory's
// reading is tried against it.
constexpr std::array<bool, 256> kForbiddenInName = [] {
    std::array<bool, 256> t{};
    for (int b = 0; b <= 0x20; ++b) t[size_t(b)] = true;
    t[0x7F] = true;
    for (char c : std::string_view("\"*+,/:;<=>?[\\]|")) t[uint8_t(c)] = true;
    return t;
}();

bool forbidden_in_name(uint8_t b) { return kForbiddenInName[b]; }

}  // namespace

std::string join_host(const std::string& dir, const std::string& name) {
    // The root already ends in its slash; a second one would give "//NAME".
    return dir == "/" ? "/" + name : dir + "/" + name;
}

std::string dos_fcb_form(const std::string& s) {
    std::string fcb(11, ' ');
    if (s == "." || s == "..") {
        fcb.replace(0, s.size(), s);
        return fcb;
    }
    size_t pos = 0, field = 0, limit = 8;
    for (size_t i = 0; i < s.size();) {
        uint8_t b = uint8_t(s[i]);
        size_t n = char_len(s, i);
        if (b == '.' && field == 0) {
            field = 8;
            pos = 8;
            limit = 11;
        } else if (b == '*') {
            while (pos < limit) fcb[pos++] = '?';
        } else if (pos + n <= limit) {
            fcb.replace(pos, n, s, i, n);
            pos += n;
        }
        i += n;
    }
    return fcb;
}

namespace {

// The 8.3 form of one component (see dos_stored_name) into `out`, its ASCII letters in
// capitals when `capitals`: its length, or 0 when DOS refuses the component. Without
// allocations, for every host name of a directory's reading goes through it.
size_t eight_dot_three(std::string_view part, bool capitals, char (&out)[kAliasSize]) {
    size_t stem = 0, ext = 0;
    char ext_bytes[3];
    bool dot = false;
    for (size_t i = 0; i < part.size();) {
        const uint8_t b = uint8_t(part[i]);
        const size_t n = sjis_is_lead(b) && i + 1 < part.size() ? 2 : 1;
        if (n == 1 && b == '.') {
            if (dot) return 0;
            dot = true;
        } else if (n == 1 && (forbidden_in_name(b) || sjis_is_lead(b))) {
            return 0;  // includes a lead byte without its trail byte
        } else {
            char* field = dot ? ext_bytes : out;
            size_t& size = dot ? ext : stem;
            if (size + n <= (dot ? 3u : 8u)) {
                field[size] = char(n == 1 && capitals ? ascii_upper(b) : b);
                if (n == 2) field[size + 1] = part[i + 1];
                size += n;
            }
        }
        i += n;
    }
    if (stem == 0) return 0;
    if (ext == 0) return stem;
    out[stem] = '.';
    std::copy(ext_bytes, ext_bytes + ext, out + stem + 1);
    return stem + 1 + ext;
}

}  // namespace

std::optional<std::string> dos_stored_name(const std::string& part) {
    char out[kAliasSize];
    const size_t n = eight_dot_three(part, false, out);
    if (n == 0) return std::nullopt;
    return std::string(out, n);
}

uint16_t DosFileSystem::Impl::cut(DosPath& p) {
    for (size_t i = 0; i < p.parts.size(); ++i) {
        auto stored = dos_stored_name(p.parts[i]);
        if (!stored) return i + 1 == p.parts.size() ? kDosFileNotFound : kDosPathNotFound;
        p.parts[i] = std::move(*stored);
    }
    return kDosOk;
}

size_t host_alias_into(std::string_view host_name, char (&out)[kAliasSize], bool& whole) {
    std::optional<std::string> converted;
    std::string_view sjis = host_name;  // an ASCII name is its own Shift-JIS form
    if (std::any_of(host_name.begin(), host_name.end(), [](char c) { return uint8_t(c) >= 0x80; })) {
        converted = utf8_to_sjis(host_name);
        if (!converted) return 0;
        sjis = *converted;
    }
    const size_t n = eight_dot_three(sjis, true, out);
    whole = n == sjis.size();
    return n;
}

// Both arguments must be 11-byte forms from dos_fcb_form. A question mark also matches padding, so
// "A?.TXT" finds "A.TXT". The comparison is by byte, so a double-byte character takes two question
// marks.
bool fcb_match(const std::string& pattern, const std::string& name) {
    for (size_t i = 0; i < 11; ++i)
        if (pattern[i] != '?' && pattern[i] != name[i]) return false;
    return true;
}

// The result has at least one element, and separators at the start, at the end or in a row give
// empty ones: "\A\\B" yields "", "A", "", "B". parse skips the empties.
std::vector<std::string> split_dos_components(const std::string& s) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < s.size();) {
        size_t n = char_len(s, i);
        if (n == 1 && is_separator(uint8_t(s[i])))
            parts.emplace_back();
        else
            parts.back().append(s, i, n);
        i += n;
    }
    return parts;
}

std::string sjis_upper(const std::string& s) {
    std::string out = s;
    for (size_t i = 0; i < out.size();) {
        size_t n = char_len(out, i);
        // Second bytes of pairs can lie in the range of 'a' to 'z'; changing one would turn it
        // into another character.
        if (n == 1) out[i] = char(ascii_upper(uint8_t(out[i])));
        i += n;
    }
    return out;
}

// Index of the last component: 7 for "B:\DIR\X.DAT", 2 for "B:", and size() when the name ends in
// a separator.
size_t dos_name_start(const std::string& s) {
    size_t start = has_drive(s) ? 2 : 0;
    for (size_t i = start; i < s.size();) {
        size_t n = char_len(s, i);
        if (n == 1 && is_separator(uint8_t(s[i]))) start = i + 1;
        i += n;
    }
    return start;
}

// Works on the text alone and does not look at the host. With GAME as the current directory,
// "..\DATA\.\F.DAT" becomes the parts DATA and F.DAT.
uint16_t DosFileSystem::Impl::parse(const std::string& name, int current_drive,
                                    DosPath& out) const {
    std::string rest = name;
    out.drive = current_drive;
    if (has_drive(name)) {
        out.drive = ascii_upper(uint8_t(name[0])) - 'A';
        rest = name.substr(2);
    }
    // Must come before the lookup below, which uses the drive as an index into cwd.
    if (!valid_drive(out.drive)) return kDosInvalidDrive;
    bool absolute = !rest.empty() && is_separator(uint8_t(rest[0]));
    // A relative name starts from the directory of the drive it names, so "B:X" uses drive B's
    // even while A is current.
    out.parts = absolute ? std::vector<std::string>{} : cwd[out.drive];
    for (const std::string& part : split_dos_components(rest)) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!out.parts.empty()) out.parts.pop_back();  // never above the root
            continue;
        }
        out.parts.push_back(part);
    }
    return kDosOk;
}

uint16_t DosFileSystem::Impl::resolve(const DosPath& p, HostName& out) const {
    out = HostName{roots[p.drive], true, true};
    for (size_t i = 0; i < p.parts.size(); ++i) {
        bool last = i + 1 == p.parts.size();
        auto utf8 = sjis_to_utf8(p.parts[i]);
        if (!utf8) return last ? kDosFileNotFound : kDosPathNotFound;
        std::optional<std::string> found = match_entry(names, out.path, *utf8);
        out.path = join_host(out.path, found ? *found : *utf8);
        out.exists = found.has_value();
        out.is_dir = found && host_is_dir(out.path);
        if (!last && !out.is_dir) return kDosPathNotFound;
    }
    return kDosOk;
}

uint16_t DosFileSystem::Impl::resolve_name(const std::string& name, int current_drive,
                                           HostName& out) const {
    DosPath p;
    if (uint16_t err = parse(name, current_drive, p)) return err;
    if (uint16_t err = cut(p)) return err;
    return resolve(p, out);
}

uint16_t DosFileSystem::Impl::resolve_created(const std::string& name, int current_drive,
                                              DosPath& p, HostName& out) const {
    if (uint16_t err = parse(name, current_drive, p)) return err;
    if (cut(p) != kDosOk) return kDosPathNotFound;
    const uint16_t err = resolve(p, out);
    return err == kDosFileNotFound ? uint16_t(kDosPathNotFound) : err;
}

std::optional<std::string> DosFileSystem::listed_name(const std::string& host_name) {
    char out[kAliasSize];
    bool whole = false;
    const size_t n = host_alias_into(host_name, out, whole);
    if (n == 0) return std::nullopt;
    return std::string(out, n);
}

bool DosFileSystem::wildcard_match(const std::string& pattern, const std::string& name) {
    return fcb_match(dos_fcb_form(sjis_upper(pattern)), dos_fcb_form(sjis_upper(name)));
}

// The name need not exist on the host. `out` is written only on success.
uint16_t DosFileSystem::full_path(const std::string& dos_name, std::string& out,
                                  size_t max) const {
    DosPath p;
    if (uint16_t err = impl_->parse(dos_name, drive_, p)) return err;
    // MS-DOS gives the full form in upper case (ASCII letters only; trail bytes of
    // double-byte characters stay as they are).
    std::string full = std::string(1, char('A' + p.drive)) + ":\\";
    // The prefix already ends in a backslash, so the first part gets none: "A:\" plus DATA and X
    // is "A:\DATA\X", and the root stays "A:\".
    for (size_t i = 0; i < p.parts.size(); ++i) full += (i ? "\\" : "") + p.parts[i];
    for (size_t i = 0; i < full.size(); ++i) {
        uint8_t c = uint8_t(full[i]);
        if (sjis_is_lead(c) && i + 1 < full.size())
            ++i;
        else if (c >= 'a' && c <= 'z')
            full[i] = char(c - 'a' + 'A');
    }
    // The limit is in bytes and counts no terminating zero.
    if (full.size() > max) return kDosPathNotFound;
    out = std::move(full);
    return kDosOk;
}

// Success does not mean that the entry exists: resolve also accepts a missing last component, and
// its exists flag is not passed on.
uint16_t DosFileSystem::host_path(const std::string& dos_name, std::string& out) const {
    HostName h;
    if (uint16_t err = impl_->resolve_name(dos_name, drive_, h)) return err;
    out = h.path;
    return kDosOk;
}

}  // namespace pc98
