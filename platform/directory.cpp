// Directory listing and sorting.
#include "directory.h"

#include <cstring>

#include "pc98/cpu.h"
#include "pc98/dos_files.h"
#include "pc98/machine.h"
#include "pc98/run_state.h"
#include "pc98/static_block.h"
#include "platform/paths.h"

namespace {

// The pattern of the running search: a 256-character path and "*.*" after its
// directory part.
constexpr size_t kPatternSize = 260;
constexpr size_t kPatternMax = 256;

constexpr uint16_t kFindSubdirs = pc98::kAttrDirectory;  // subdirectories and plain files
constexpr uint16_t kFindFiles = 0;                       // plain files only

struct DirState {
    int16_t phase = 0;  // 1 while subdirectories are listed, 0 while files are
};
DirState g_dir;
PC98_RUN_STATE(g_dir);

struct SortState {
    pc98::FarPtr base;
    uint16_t size = 0;
    SortCompare compare = nullptr;
    SortSwap swap = nullptr;
};
SortState g_sort;
PC98_RUN_STATE(g_sort);

constexpr pc98::StaticBlock<char[kPatternSize]> kPatternBlock{"dir_pattern"};
constexpr pc98::StaticBlock<pc98::FindData> kFindBlock{"dir_find"};

pc98::FarPtr pattern_buffer() { return kPatternBlock.far(); }

pc98::FarPtr find_buffer() { return kFindBlock.far(); }

pc98::FindData& find_data() {
    return pc98::mem().record<pc98::FindData>(find_buffer());
}

// Copies the caller's pattern into the pattern buffer (at most 256 characters of it).
char* load_pattern(const char* pattern) {
    char* buf = reinterpret_cast<char*>(pc98::host_of(pattern_buffer()));
    std::strncpy(buf, pattern, kPatternMax);
    buf[kPatternMax] = '\0';
    return buf;
}

// Find first (with the pattern buffer and attrib) or find next, into the find buffer;
// true when an entry came.
bool find(bool first, uint16_t attrib) {
    pc98::Regs r{};
    pc98::SRegs s{};
    pc98::segread(&s);
    pc98::FarPtr dta = find_buffer();
    r.h.ah = 0x1A;
    s.ds = dta.seg;
    r.x.dx = dta.off;
    pc98::int86x(0x21, &r, &r, &s);

    pc98::FarPtr pattern = pattern_buffer();
    r = pc98::Regs{};
    r.h.ah = first ? 0x4E : 0x4F;
    r.x.cx = attrib;
    s.ds = pattern.seg;
    r.x.dx = pattern.off;
    pc98::int86x(0x21, &r, &r, &s);
    return !r.x.cflag;
}

int16_t deliver(char* name, int16_t* kind, int16_t entry_kind) {
    const pc98::FindData& f = find_data();
    // An 8.3 name of at most 12 characters, whatever the find data holds.
    size_t len = 0;
    while (len < sizeof f.name - 1 && f.name[len] != '\0') ++len;
    std::memcpy(name, f.name, len);
    if (entry_kind == kDirSubdir) name[len++] = '\\';
    name[len] = '\0';
    *kind = entry_kind;
    return 1;
}

int16_t end_of_listing(int16_t* kind) {
    *kind = kDirEnd;
    return 0;
}

pc98::FarPtr element(int16_t index) {
    return g_sort.base + int(index) * int(g_sort.size);
}

int16_t compare_at(int16_t a, int16_t b) {
    return g_sort.compare(element(a), element(b));
}

}  // namespace

int16_t dir_next_subdir(const char* pattern, int16_t state, char* name, int16_t* kind) {
    bool found;
    if (state == 0) {
        path_replace_name(load_pattern(pattern), "*.*");
        found = find(true, kFindSubdirs);
    } else {
        found = find(false, kFindSubdirs);
    }
    while (found && !(find_data().attrib & pc98::kAttrDirectory)) found = find(false, kFindSubdirs);
    return found ? deliver(name, kind, kDirSubdir) : end_of_listing(kind);
}

int16_t dir_next_file(const char* pattern, int16_t state, char* name, int16_t* kind) {
    bool found;
    if (state == 0) {
        char* buf = load_pattern(pattern);
        if (path_kind(buf) == kPathDir) path_replace_name(buf, "*.*");
        found = find(true, kFindFiles);
    } else {
        found = find(false, kFindFiles);
    }
    return found ? deliver(name, kind, kDirFile) : end_of_listing(kind);
}

int16_t dir_next(const char* pattern, int16_t* state, char* name, int16_t* kind) {
    if (*state == 0) {
        g_dir.phase = 1;
        *state = 1;
        if (dir_next_subdir(pattern, 0, name, kind)) return 1;
    } else if (*state == 1 && g_dir.phase == 1) {
        if (dir_next_subdir(pattern, 1, name, kind)) return 1;
    } else if (*state == 1) {
        return dir_next_file(pattern, 1, name, kind);
    } else {
        return 0;
    }
    // The subdirectories are done: the files' search starts.
    g_dir.phase = 0;
    return dir_next_file(pattern, 0, name, kind);
}

int32_t mem_largest_free() {
    pc98::Regs r{};
    r.h.ah = 0x48;
    r.x.bx = 0xFFFF;
    pc98::int86(0x21, &r, &r);
    return int32_t(r.x.bx) * 16;
}

void sort_table(pc98::FarPtr base, uint16_t size, int16_t count, SortCompare compare,
                SortSwap swap) {
    g_sort = SortState{base, size, compare, swap};
    if (count >= 2) sort_range(0, int16_t(count - 1));
}

void sort_range(int16_t lo, int16_t hi) {
    // A Hoare partition around the middle element; the pivot index follows the element
    // when a swap moves it.
    int16_t i = lo;
    int16_t j = hi;
    int16_t p = int16_t((lo + hi) / 2);
    do {
        while (compare_at(i, p) < 0) ++i;
        while (compare_at(p, j) < 0) --j;
        if (j < i) break;
        g_sort.swap(element(i), element(j));
        if (p == i)
            p = j;
        else if (p == j)
            p = i;
        ++i;
        --j;
    } while (i <= j);
    if (lo < j) sort_range(lo, j);
    if (i < hi) sort_range(i, hi);
}
