// Lookups of host names without regard to ASCII case, answered from a remembered reading
// of the directory while the directory is unchanged: a name that is not there costs a
// stat of its directory instead of a reading of every entry. A change by another process
// that leaves the directory looking the same (same_host_dir: within one tick of a coarse
// file-system clock) goes unseen until the directory next changes.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pc98 {

// Whether a directory stat'ed twice looks unchanged: the same modification and change
// times (to the nanosecond), size and link count.
bool same_host_dir(const struct stat& a, const struct stat& b);

// A UTF-8 or byte string with its ASCII letters in capitals, the other bytes as they are.
std::string ascii_capitals(const std::string& s);

class HostDirIndex {
public:
    // Host names by their ASCII capitals, each list in byte order.
    using Names = std::unordered_map<std::string, std::vector<std::string>>;

    // The first host entry of `dir` (in byte order) that equals `name` without regard to
    // ASCII case; nothing when there is none or the directory cannot be read.
    std::optional<std::string> find(const std::string& dir, const std::string& name);

    // Makes one of the system's own changes to the directory of `host_path`: `make`
    // adds (or replaces) or removes the path's last part and returns whether it did. The
    // reading of the directory stays good when nothing else changed it meanwhile.
    enum class Change { Adds, Removes };
    bool change(const std::string& host_path, Change kind, const std::function<bool()>& make);

private:
    struct Reading {
        struct stat taken;  // the directory as it was read
        Names names;
    };
    // The directory's reading while it still looks as it did then; else null (and a
    // directory gone is forgotten).
    Reading* current(const std::string& dir);
    Reading* read(const std::string& dir);
    void changed(const std::string& dir, bool was_current, Change kind, const std::string& name);

    std::map<std::string, Reading> readings_;
};

}  // namespace pc98
