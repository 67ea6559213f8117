#include "host_dir_index.h"

#include <dirent.h>

#include <algorithm>

namespace pc98 {

namespace {

// Directories remembered at once; more forget them all.
constexpr size_t kMaxReadings = 8;

int64_t ns_of(const timespec& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

// What a search can list: the rest (devices, pipes, sockets) DOS never sees.
bool listable(uint8_t type) {
    return type == DT_REG || type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN;
}

using Entries = std::vector<HostDirTable::Entry>;

struct EntryOrder {
    const HostDirTable& t;
    bool operator()(const HostDirTable::Entry& a, const HostDirTable::Entry& b) const {
        if (!a.same_alias(b)) return a.alias_before(b);
        if (a.cut != b.cut) return a.cut < b.cut;
        return t.host(a) < t.host(b);
    }
};

// The table's entry for a host name, its name appended to the table's names; nothing
// when the name has no alias.
std::optional<HostDirTable::Entry> make_entry(HostDirTable& t, std::string_view host,
                                              uint8_t type) {
    bool whole = false;
    char alias[kAliasSize];
    const size_t size = host_alias_into(host, alias, whole);
    if (size == 0 || host.size() > UINT16_MAX) return std::nullopt;
    HostDirTable::Entry e = HostDirTable::keyed(std::string_view(alias, size));
    e.host_at = uint32_t(t.names.size());
    e.host_size = uint16_t(host.size());
    e.type = type;
    e.cut = whole ? 0 : 1;
    t.names += host;
    t.names += '\0';  // each name ends, for the calls that take it
    return e;
}

// The entries of one alias.
std::pair<Entries::iterator, Entries::iterator> alias_range(Entries& entries,
                                                             const HostDirTable::Entry& e) {
    return std::equal_range(entries.begin(), entries.end(), e,
                            [](const HostDirTable::Entry& a, const HostDirTable::Entry& b) {
                                return a.alias_before(b);
                            });
}

void add_name(HostDirTable& t, const std::string& host) {
    size_t names_before = t.names.size();
    std::optional<HostDirTable::Entry> e = make_entry(t, host, DT_UNKNOWN);
    if (!e) return;
    auto [first, last] = alias_range(t.entries, *e);
    if (std::any_of(first, last, [&](const HostDirTable::Entry& x) { return t.host(x) == host; })) {
        t.names.resize(names_before);  // already there: a file replaced
        return;
    }
    t.entries.insert(std::lower_bound(first, last, *e, EntryOrder{t}), *e);
}

void remove_name(HostDirTable& t, const std::string& host) {
    std::optional<HostDirTable::Entry> e = make_entry(t, host, DT_UNKNOWN);
    if (!e) return;
    t.names.resize(e->host_at);
    auto [first, last] = alias_range(t.entries, *e);
    auto gone = std::find_if(first, last, [&](const HostDirTable::Entry& x) { return t.host(x) == host; });
    if (gone != last) t.entries.erase(gone);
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

HostDirTable::Entry HostDirTable::keyed(std::string_view alias) {
    Entry e{};
    for (size_t i = 0; i < alias.size() && i < kAliasSize; ++i) {
        const uint64_t b = uint8_t(alias[i]);
        if (i < 8)
            e.alias_hi |= b << (56 - 8 * i);
        else
            e.alias_lo |= uint32_t(b << (24 - 8 * (i - 8)));
    }
    return e;
}

std::string HostDirTable::alias(const Entry& e) {
    std::string out;
    for (size_t i = 0; i < kAliasSize; ++i) {
        const char c = char(i < 8 ? e.alias_hi >> (56 - 8 * i) : e.alias_lo >> (24 - 8 * (i - 8)));
        if (c == '\0') break;
        out += c;
    }
    return out;
}

bool HostDirTable::first_of_alias(size_t i) const {
    return i == 0 || !entries[i - 1].same_alias(entries[i]);
}

const HostDirTable::Entry* HostDirTable::find(const std::string& alias) const {
    if (alias.size() > kAliasSize) return nullptr;
    const Entry key = keyed(alias);
    auto at = std::lower_bound(entries.begin(), entries.end(), key,
                               [](const Entry& e, const Entry& k) { return e.alias_before(k); });
    return at != entries.end() && at->same_alias(key) ? &*at : nullptr;
}

std::shared_ptr<HostDirTable>* HostDirIndex::current(const std::string& dir) {
    auto it = readings_.find(dir);
    struct stat now;
    if (::stat(dir.c_str(), &now) != 0) {
        if (it != readings_.end()) readings_.erase(it);
        return nullptr;
    }
    return it != readings_.end() && same_host_dir(it->second->taken, now) ? &it->second : nullptr;
}

std::shared_ptr<HostDirTable>* HostDirIndex::read(const std::string& dir) {
    auto t = std::make_shared<HostDirTable>();
    if (::stat(dir.c_str(), &t->taken) != 0) return nullptr;
    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.c_str()), ::closedir);
    if (!d) return nullptr;
    while (dirent* e = ::readdir(d.get()))
        if (listable(e->d_type))
            if (auto entry = make_entry(*t, e->d_name, e->d_type)) t->entries.push_back(*entry);
    std::sort(t->entries.begin(), t->entries.end(), EntryOrder{*t});
    if (readings_.size() >= kMaxReadings) readings_.clear();
    std::shared_ptr<HostDirTable>& kept = readings_[dir] = std::move(t);
    return &kept;
}

HostDirIndex::Reading HostDirIndex::reading(const std::string& dir) {
    std::shared_ptr<HostDirTable>* r = current(dir);
    if (!r) r = read(dir);
    return r ? *r : nullptr;
}

std::optional<std::string> HostDirIndex::find(const std::string& dir, const std::string& alias) {
    Reading r = reading(dir);
    const HostDirTable::Entry* e = r ? r->find(alias) : nullptr;
    if (!e) return std::nullopt;
    return std::string(r->host(*e));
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
// change in the same tick of the directory's clock would go unseen. A reading that a
// search still holds is copied first, so the search goes on over what it started with.
void HostDirIndex::changed(const std::string& dir, bool was_current, Change kind,
                           const std::string& name) {
    auto it = readings_.find(dir);
    if (it == readings_.end()) return;
    struct stat now;
    if (!was_current || ::stat(dir.c_str(), &now) != 0) {
        readings_.erase(it);
        return;
    }
    if (it->second.use_count() > 1) it->second = std::make_shared<HostDirTable>(*it->second);
    HostDirTable& t = *it->second;
    t.taken = now;
    if (kind == Change::Removes)
        remove_name(t, name);
    else
        add_name(t, name);
}

}  // namespace pc98
