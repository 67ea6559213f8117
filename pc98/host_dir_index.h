// One reading of a host directory serves both the lookups of DOS names in it and the
// directory searches: a flat table of the entries that have a DOS name, sorted by it,
// remembered while the directory is unchanged, so that a name that is not there costs a
// stat of its directory instead of a reading of every entry. A change by another process
// that leaves the directory looking the same (same_host_dir: within one tick of a coarse
// file-system clock) goes unseen until the directory next changes.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc98 {

// Whether a directory stat'ed twice looks unchanged: the same modification and change
// times (to the nanosecond), size and link count.
bool same_host_dir(const struct stat& a, const struct stat& b);

// A UTF-8 or byte string with its ASCII letters in capitals, the other bytes as they are.
std::string ascii_capitals(const std::string& s);

inline constexpr size_t kAliasSize = 12;  // "NAME0001.EXT"

// The DOS name a host entry answers to (its alias), into `out`: its Shift-JIS form cut to
// 8.3 as DOS stores a name, in capitals; its length, 0 when none can be formed (no
// Shift-JIS form, a character DOS refuses, a second dot, or nothing before the dot, so
// that no name starting with "." (nor "." and "..") ever has one). `whole` tells whether
// the alias is the whole name but for ASCII case. Defined with the DOS names.
size_t host_alias_into(std::string_view host_name, char (&out)[kAliasSize], bool& whole);

// One reading of a directory: every entry with an alias (plain files, directories, links
// and entries of an unknown kind), by alias, then the host names that are their alias
// but for ASCII case, then host byte order. So the first entry of an alias is the one
// that answers to it, and a listing shows that entry once.
struct HostDirTable {
    struct Entry {
        // The alias (Shift-JIS, NUL-padded to 12 bytes) as two big-endian numbers, so
        // that entries compare as their aliases do, a shorter one first.
        uint64_t alias_hi;
        uint32_t alias_lo;
        uint32_t host_at;  // the host name's place in `names`
        uint16_t host_size;
        uint8_t type;  // the reading's d_type (DT_UNKNOWN for the system's own additions)
        uint8_t cut;   // 0 when the host name is its alias but for ASCII case

        bool same_alias(const Entry& o) const { return alias_hi == o.alias_hi && alias_lo == o.alias_lo; }
        bool alias_before(const Entry& o) const {
            return alias_hi != o.alias_hi ? alias_hi < o.alias_hi : alias_lo < o.alias_lo;
        }
    };
    // An entry with `alias` (at most kAliasSize bytes) packed, the rest zero.
    static Entry keyed(std::string_view alias);

    struct stat taken {};  // the directory as it was read
    std::vector<Entry> entries;
    std::string names;  // the host names back to back, each NUL-terminated

    std::string_view host(const Entry& e) const { return {names.data() + e.host_at, e.host_size}; }
    static std::string alias(const Entry& e);
    // Whether entries[i] is the first of its alias.
    bool first_of_alias(size_t i) const;
    // The entry answering to `alias`, or null.
    const Entry* find(const std::string& alias) const;
};

class HostDirIndex {
public:
    using Reading = std::shared_ptr<const HostDirTable>;

    // The reading of `dir`: the remembered one while the directory looks as it did, else
    // a new one; null when it cannot be read. A reading held stays as it was, whatever
    // changes come later.
    Reading reading(const std::string& dir);

    // The host entry of `dir` that answers to the DOS name `alias` (Shift-JIS capitals);
    // nothing when there is none or the directory cannot be read.
    std::optional<std::string> find(const std::string& dir, const std::string& alias);

    // Makes one of the system's own changes to the directory of `host_path`: `make`
    // adds (or replaces) or removes the path's last part and returns whether it did. The
    // reading of the directory stays good when nothing else changed it meanwhile.
    enum class Change { Adds, Removes };
    bool change(const std::string& host_path, Change kind, const std::function<bool()>& make);

private:
    // The directory's reading while it still looks as it did then; else null (and a
    // directory gone is forgotten).
    std::shared_ptr<HostDirTable>* current(const std::string& dir);
    std::shared_ptr<HostDirTable>* read(const std::string& dir);
    void changed(const std::string& dir, bool was_current, Change kind, const std::string& name);

    std::map<std::string, std::shared_ptr<HostDirTable>> readings_;
};

}  // namespace pc98
