#include "host_dir_index.h"

#include <dirent.h>

#include <algorithm>
#include <memory>

namespace pc98 {

namespace {

// Directories remembered at once; more forget them all.
constexpr size_t kMaxReadings = 8;

int64_t ns_of(const timespec& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

void add_name(HostDirIndex::Names& names, const std::string& host) {
    std::vector<std::string>& cases = names[ascii_capitals(host)];
    auto at = std::lower_bound(cases.begin(), cases.end(), host);
    if (at == cases.end() || *at != host) cases.insert(at, host);
}

void remove_name(HostDirIndex::Names& names, const std::string& host) {
    auto it = names.find(ascii_capitals(host));
    if (it == names.end()) return;
    std::vector<std::string>& cases = it->second;
    cases.erase(std::remove(cases.begin(), cases.end(), host), cases.end());
    if (cases.empty()) names.erase(it);
}

std::optional<std::string> first_of(const HostDirIndex::Names& names, const std::string& name) {
    auto it = names.find(ascii_capitals(name));
    if (it == names.end()) return std::nullopt;
    return it->second.front();
}

}  // namespace

bool same_host_dir(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_nlink == b.st_nlink && ns_of(a.st_mtim) == ns_of(b.st_mtim) &&
           ns_of(a.st_ctim) == ns_of(b.st_ctim);
}

std::string ascii_capitals(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return out;
}

HostDirIndex::Reading* HostDirIndex::current(const std::string& dir) {
    auto it = readings_.find(dir);
    struct stat now;
    if (::stat(dir.c_str(), &now) != 0) {
        if (it != readings_.end()) readings_.erase(it);
        return nullptr;
    }
    return it != readings_.end() && same_host_dir(it->second.taken, now) ? &it->second : nullptr;
}

HostDirIndex::Reading* HostDirIndex::read(const std::string& dir) {
    Reading r;
    if (::stat(dir.c_str(), &r.taken) != 0) return nullptr;
    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.c_str()), ::closedir);
    if (!d) return nullptr;
    while (dirent* e = ::readdir(d.get())) {
        std::string entry = e->d_name;
        if (entry != "." && entry != "..") add_name(r.names, entry);
    }
    if (readings_.size() >= kMaxReadings) readings_.clear();
    Reading& kept = readings_[dir] = std::move(r);
    return &kept;
}

std::optional<std::string> HostDirIndex::find(const std::string& dir, const std::string& name) {
    Reading* r = current(dir);
    if (!r) r = read(dir);
    if (!r) return std::nullopt;
    return first_of(r->names, name);
}

bool HostDirIndex::change(const std::string& host_path, Change kind,
                          const std::function<bool()>& make) {
    size_t slash = host_path.rfind('/');
    std::string dir = slash == 0 ? "/" : host_path.substr(0, slash);
    bool was_current = current(dir) != nullptr;
    bool made = make();
    changed(dir, was_current && made, kind, host_path.substr(slash + 1));
    return made;
}

// Our own change is taken to be the only one since the check before it: another process's
// change in the same tick of the directory's clock would go unseen.
void HostDirIndex::changed(const std::string& dir, bool was_current, Change kind,
                           const std::string& name) {
    auto it = readings_.find(dir);
    if (it == readings_.end()) return;
    Reading& r = it->second;
    if (!was_current || ::stat(dir.c_str(), &r.taken) != 0) {
        readings_.erase(it);
        return;
    }
    if (kind == Change::Removes)
        remove_name(r.names, name);
    else
        add_name(r.names, name);
}

}  // namespace pc98
