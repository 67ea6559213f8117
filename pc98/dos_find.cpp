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

// Fills in what only a stat of the entry tells: false when the entry is neither a
// directory nor a plain file.
bool fill_from_stat(DirEntry& e, const struct stat& st) {
    bool dir = S_ISDIR(st.st_mode);
    if (!dir && !S_ISREG(st.st_mode)) return false;
    e.attrib = dos_attributes(st);
    e.size = dir ? 0 : uint32_t(std::min<uint64_t>(uint64_t(st.st_size), UINT32_MAX));
    dos_stamp(st.st_mtime, e.time, e.date);
    return true;
}

bool search_takes(uint8_t search_attrib, uint8_t attrib) {
    return !(attrib & kAttrDirectory) || (search_attrib & kAttrDirectory);
}

// The 8 + 3 form of an alias, for the pattern to match.
std::string fcb_of(const HostDirTable::Entry& e) { return dos_fcb_form(HostDirTable::alias(e)); }

}  // namespace

int DosFileSystem::Impl::search_dir_id(const SearchDir& dir) {
    auto it = std::find(search_dirs.begin(), search_dirs.end(), dir);
    if (it != search_dirs.end()) return int(it - search_dirs.begin());
    search_dirs.push_back(dir);
    return int(search_dirs.size() - 1);
}

bool DosFileSystem::Impl::stat_entry(const char* host, DirEntry& e) const {
    struct stat st;
    if (listed_fd >= 0)  // no walk of the whole path for each entry
        return (*host ? ::fstatat(listed_fd, host, &st, 0) : ::fstat(listed_fd, &st)) == 0 &&
               fill_from_stat(e, st);
    const std::string& dir = search_dirs[size_t(listed_dir)].host;
    return ::stat((*host ? join_host(dir, host) : dir).c_str(), &st) == 0 && fill_from_stat(e, st);
}

// The names come from the directory's one reading, which the name lookups share; what
// each entry is on the host is asked as the search delivers it, so a search that skips
// most of them, or stops early, costs what it delivers.
const HostDirTable* DosFileSystem::Impl::listing(int dir_id, bool fresh) {
    if (dir_id == listed_dir && !fresh) return listed.get();
    const SearchDir& dir = search_dirs[size_t(dir_id)];
    if (dir_id != listed_dir) {
        if (listed_fd >= 0) ::close(listed_fd);
        listed_fd = ::open(dir.host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    listed_dir = dir_id;
    listed = names.reading(dir.host);
    return listed.get();
}

uint16_t DosFileSystem::find_first(const std::string& pattern, uint16_t attrib, FindData& out) {
    size_t start = dos_name_start(pattern);
    std::string name = pattern.substr(start);
    DosPath where;
    HostName dir;
    if (uint16_t err = impl_->parse(pattern.substr(0, start), drive_, where)) return err;
    if (Impl::cut(where) != kDosOk || impl_->resolve(where, dir) != kDosOk || !dir.exists ||
        !dir.is_dir)
        return kDosPathNotFound;

    std::memset(&out, 0, sizeof out);
    out.reserved[kResAttrib] = uint8_t(attrib);
    int id = impl_->search_dir_id({dir.path, where.parts.empty()});
    put_word(out.reserved + kResDir, uint16_t(id + 1));
    std::memcpy(out.reserved + kResPattern, dos_fcb_form(sjis_upper(name)).data(), kPatternSize);
    impl_->listing(id, true);
    return find_next(out);
}

// A search's positions: "." and ".." first (but in a root), then the reading's entries,
// of which each alias's first is listed. The position is a 16-bit word, so a search
// ends at its last value rather than wrapping to the start.
uint16_t DosFileSystem::find_next(FindData& data) {
    uint16_t dir = get_word(data.reserved + kResDir);
    if (dir == 0 || dir > impl_->search_dirs.size()) return kDosNoMoreFiles;
    uint8_t attrib = data.reserved[kResAttrib];
    std::string pattern(reinterpret_cast<const char*>(data.reserved + kResPattern), kPatternSize);
    const bool takes_any_name = pattern == std::string(kPatternSize, '?');  // *.*
    const HostDirTable* table = impl_->listing(dir - 1, false);
    const size_t dots = impl_->search_dirs[dir - 1u].is_root ? 0 : 2;
    const size_t count = dots + (table ? table->entries.size() : 0);
    const size_t end = std::min<size_t>(count, impl_->search_end);
    for (size_t i = get_word(data.reserved + kResIndex); i < end; ++i) {
        DirEntry e;
        const char* host = "";  // the directory itself for "." and ".."
        if (i < dots) {
            e.name = i == 0 ? "." : "..";
            if (!(attrib & kAttrDirectory)) continue;
            if (!takes_any_name && !fcb_match(pattern, dos_fcb_form(e.name))) continue;
        } else {
            const size_t at = i - dots;
            const HostDirTable::Entry& t = table->entries[at];
            if (!table->first_of_alias(at)) continue;
            if (t.type == DT_DIR && !(attrib & kAttrDirectory)) continue;
            if (!takes_any_name && !fcb_match(pattern, fcb_of(t))) continue;
            e.name = HostDirTable::alias(t);
            host = table->host(t).data();
        }
        // Gone since the directory was read, or a link to what is not listed.
        if (!impl_->stat_entry(host, e) || !search_takes(attrib, e.attrib)) continue;
        put_word(data.reserved + kResIndex, uint16_t(i + 1));
        data.attrib = e.attrib;
        data.time = e.time;
        data.date = e.date;
        data.size = e.size;
        std::memset(data.name, 0, sizeof data.name);
        std::memcpy(data.name, e.name.data(), std::min(e.name.size(), sizeof data.name - 1));
        return kDosOk;
    }
    put_word(data.reserved + kResIndex,
             uint16_t(std::max<size_t>(end, get_word(data.reserved + kResIndex))));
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
