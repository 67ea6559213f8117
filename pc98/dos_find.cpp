// Directory searches (find first/next) over host directories, and free space.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>

#include "dos_files_impl.h"
#include "host_text.h"

namespace pc98 {

namespace {

// Where a search keeps its state in the find data's reserved bytes.
constexpr size_t kResAttrib = 0;   // the search attribute
constexpr size_t kResDir = 1;      // word: search directory id + 1 (0: no search)
constexpr size_t kResIndex = 3;    // word: the next listing index
constexpr size_t kResPattern = 5;  // 11 bytes: the pattern in its 8 + 3 form
constexpr size_t kPatternSize = 11;

uint16_t get_word(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
void put_word(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

void dos_stamp(time_t t, uint16_t& time, uint16_t& date) {
    // Files of one directory often share a second: the last conversion is kept, since
    // each local-time conversion consults the time zone anew.
    static time_t last_t = -1;
    static uint16_t last_time = 0, last_date = 0;
    if (t == last_t) {
        time = last_time;
        date = last_date;
        return;
    }
    struct tm tm {};
    localtime_r(&t, &tm);
    if (tm.tm_year < 80) {  // before 1980: the earliest DOS date
        time = 0;
        date = (1 << 5) | 1;
        return;
    }
    time = uint16_t((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    date = uint16_t(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
    last_t = t;
    last_time = time;
    last_date = date;
}

// Fills in what only a stat of the entry tells: false when the entry is gone or is
// neither a directory nor a plain file.
bool fill_from_stat(DirEntry& e, const struct stat& st) {
    bool dir = S_ISDIR(st.st_mode);
    if (!dir && !S_ISREG(st.st_mode)) return false;
    e.attrib = dos_attributes(st);
    e.size = dir ? 0 : uint32_t(std::min<uint64_t>(uint64_t(st.st_size), UINT32_MAX));
    dos_stamp(st.st_mtime, e.time, e.date);
    e.stated = true;
    return true;
}

DirEntry make_entry(const std::string& name, const std::string& host, const struct stat& st) {
    DirEntry e;
    e.name = name;
    e.host = host;
    fill_from_stat(e, st);
    return e;
}

bool search_takes(uint8_t search_attrib, const DirEntry& e) {
    return !(e.attrib & kAttrDirectory) || (search_attrib & kAttrDirectory);
}

// The entries' order by DOS name, then host name. The names (8.3, at most 12 bytes) are
// compared as their first 16 bytes packed into two big-endian words, zero-padded so that
// a shorter name sorts first; only equal words compare the strings.
std::vector<uint32_t> name_order(const std::vector<DirEntry>& entries) {
    struct Key {
        uint64_t hi = 0, lo = 0;
        uint32_t at = 0;
    };
    std::vector<Key> keys(entries.size());
    for (uint32_t i = 0; i < keys.size(); ++i) {
        const std::string& n = entries[i].name;
        for (size_t b = 0; b < 16 && b < n.size(); ++b)
            (b < 8 ? keys[i].hi : keys[i].lo) |= uint64_t(uint8_t(n[b])) << (56 - 8 * (b % 8));
        keys[i].at = i;
    }
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.hi != b.hi) return a.hi < b.hi;
        if (a.lo != b.lo) return a.lo < b.lo;
        const DirEntry &ea = entries[a.at], &eb = entries[b.at];
        return ea.name != eb.name ? ea.name < eb.name : ea.host < eb.host;
    });
    std::vector<uint32_t> order(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].at;
    return order;
}

// Host names that differ only in case share one DOS name: the listing keeps the entry a
// lookup of that name opens, the exact match or else the first in byte order.
void keep_one_per_name(std::vector<DirEntry>& entries, const std::vector<uint32_t>& order,
                       std::vector<DirEntry>& kept) {
    for (size_t i = 0; i < order.size();) {
        const std::string& name = entries[order[i]].name;
        size_t end = i + 1;
        while (end < order.size() && entries[order[end]].name == name) ++end;
        size_t pick = i;
        if (end - i > 1)
            if (auto exact = sjis_to_utf8(name))
                for (size_t j = i; j < end; ++j)
                    if (entries[order[j]].host == *exact) pick = j;
        kept.push_back(std::move(entries[order[pick]]));
        i = end;
    }
}

}  // namespace

// The entries are stat'ed only as a search delivers them (see stat_entry) where the
// directory's reading tells a plain file from a directory; a search that skips most of
// them, or stops early, costs what it delivers.
std::vector<DirEntry> list_host_dir(const std::string& host_dir, bool is_root) {
    std::vector<DirEntry> entries;
    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(host_dir.c_str()), ::closedir);
    if (!d) return entries;
    while (dirent* e = ::readdir(d.get())) {
        if (e->d_type != DT_REG && e->d_type != DT_DIR && e->d_type != DT_LNK &&
            e->d_type != DT_UNKNOWN)
            continue;
        auto name = DosFileSystem::listed_name(e->d_name);
        if (!name) continue;
        DirEntry entry;
        entry.name = std::move(*name);
        entry.host = e->d_name;
        if (e->d_type == DT_DIR) entry.attrib = kAttrDirectory;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {  // what it is takes a stat
            struct stat st;
            if (::stat(join_host(host_dir, e->d_name).c_str(), &st) != 0 || !fill_from_stat(entry, st))
                continue;
        }
        entries.push_back(std::move(entry));
    }
    std::vector<DirEntry> listed;
    listed.reserve(entries.size() + 2);
    struct stat self;
    if (!is_root && ::stat(host_dir.c_str(), &self) == 0) {
        listed.push_back(make_entry(".", ".", self));
        listed.push_back(make_entry("..", "..", self));
    }
    keep_one_per_name(entries, name_order(entries), listed);
    return listed;
}

int DosFileSystem::Impl::search_dir_id(const SearchDir& dir) {
    auto it = std::find(search_dirs.begin(), search_dirs.end(), dir);
    if (it != search_dirs.end()) return int(it - search_dirs.begin());
    search_dirs.push_back(dir);
    return int(search_dirs.size() - 1);
}

bool DosFileSystem::Impl::stat_entry(int dir_id, DirEntry& e) const {
    if (e.stated) return true;
    struct stat st;
    if (dir_id == cached_dir && cached_fd >= 0)  // no walk of the whole path for each entry
        return ::fstatat(cached_fd, e.host.c_str(), &st, 0) == 0 && fill_from_stat(e, st);
    const std::string& dir = search_dirs[size_t(dir_id)].host;
    return ::stat(join_host(dir, e.host).c_str(), &st) == 0 && fill_from_stat(e, st);
}

// A new search of the directory the last one read, unchanged since, takes that reading's
// names again; what each entry is on the host is asked again as the search delivers it.
std::vector<DirEntry>& DosFileSystem::Impl::listing(int dir_id, bool fresh) {
    const SearchDir& dir = search_dirs[size_t(dir_id)];
    if (dir_id == cached_dir && !fresh) return cached;
    struct stat now;
    bool readable = ::stat(dir.host.c_str(), &now) == 0;
    if (dir_id == cached_dir && readable && same_host_dir(cached_taken, now)) {
        for (DirEntry& e : cached)
            if (e.host != "." && e.host != "..") e.stated = false;
        return cached;
    }
    cached = list_host_dir(dir.host, dir.is_root);
    cached_dir = readable ? dir_id : -1;
    cached_taken = now;
    if (cached_fd >= 0) ::close(cached_fd);
    cached_fd = ::open(dir.host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return cached;
}

uint16_t DosFileSystem::find_first(const std::string& pattern, uint16_t attrib, FindData& out) {
    size_t start = dos_name_start(pattern);
    std::string name = pattern.substr(start);
    DosPath where;
    HostName dir;
    if (uint16_t err = impl_->parse(pattern.substr(0, start), drive_, where)) return err;
    if (impl_->resolve(where, dir) != kDosOk || !dir.exists || !dir.is_dir)
        return kDosPathNotFound;

    std::memset(&out, 0, sizeof out);
    out.reserved[kResAttrib] = uint8_t(attrib);
    int id = impl_->search_dir_id({dir.path, where.parts.empty()});
    put_word(out.reserved + kResDir, uint16_t(id + 1));
    std::memcpy(out.reserved + kResPattern, dos_fcb_form(sjis_upper(name)).data(), kPatternSize);
    impl_->listing(id, true);
    return find_next(out);
}

uint16_t DosFileSystem::find_next(FindData& data) {
    uint16_t dir = get_word(data.reserved + kResDir);
    if (dir == 0 || dir > impl_->search_dirs.size()) return kDosNoMoreFiles;
    uint8_t attrib = data.reserved[kResAttrib];
    std::string pattern(reinterpret_cast<const char*>(data.reserved + kResPattern), kPatternSize);
    const bool takes_any_name = pattern == std::string(kPatternSize, '?');  // *.*
    std::vector<DirEntry>& entries = impl_->listing(dir - 1, false);
    for (size_t i = get_word(data.reserved + kResIndex); i < entries.size(); ++i) {
        DirEntry& e = entries[i];
        if (!search_takes(attrib, e)) continue;
        if (!takes_any_name && !fcb_match(pattern, dos_fcb_form(e.name))) continue;
        if (!impl_->stat_entry(dir - 1, e)) continue;  // gone since the directory was read
        put_word(data.reserved + kResIndex, uint16_t(i + 1));
        data.attrib = e.attrib;
        data.time = e.time;
        data.date = e.date;
        data.size = e.size;
        std::memset(data.name, 0, sizeof data.name);
        std::memcpy(data.name, e.name.data(), std::min(e.name.size(), sizeof data.name - 1));
        return kDosOk;
    }
    put_word(data.reserved + kResIndex, uint16_t(std::min<size_t>(entries.size(), 0xFFFF)));
    return kDosNoMoreFiles;
}

uint16_t DosFileSystem::disk_free(int drive, DiskFree& out) const {
    int d = drive == 0 ? drive_ : drive - 1;
    if (!impl_->valid_drive(d)) return kDosInvalidDrive;
    struct statvfs vfs;
    if (::statvfs(impl_->roots[d].c_str(), &vfs) != 0) return kDosInvalidDrive;
    uint64_t total = uint64_t(vfs.f_blocks) * vfs.f_frsize;
    uint64_t avail = uint64_t(vfs.f_bavail) * vfs.f_frsize;
    // The smallest cluster (up to 64 sectors of 512 bytes) whose count fits 16 bits;
    // beyond that the counts are clamped, as a FAT16 drive tops out.
    constexpr uint64_t kSector = 512;
    uint64_t spc = 1;
    while (spc < 64 && total / (spc * kSector) > 0xFFFF) spc *= 2;
    uint64_t cluster = spc * kSector;
    out.sectors_per_cluster = uint16_t(spc);
    out.bytes_per_sector = uint16_t(kSector);
    out.total_clusters = uint16_t(std::min<uint64_t>(total / cluster, 0xFFFF));
    out.free_clusters = uint16_t(std::min<uint64_t>(avail / cluster, 0xFFFF));
    return kDosOk;
}

}  // namespace pc98
