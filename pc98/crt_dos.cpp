// The C library's faces of the DOS services: names, the full-path function, directory
// search, disk free, the far heap and exit.
#include <cstring>
#include <memory>
#include <string>

#include "console.h"
#include "crt_stream.h"
#include "dos_files.h"
#include "dos_memory.h"
#include "far_heap.h"

namespace pc98::crt {

static_assert(sizeof(ffblk) == sizeof(FindData));

namespace {
Machine& m() { return streams().machine(); }
}  // namespace

int remove(const char* dos_name) { return m().files().remove(dos_name) == kDosOk ? 0 : -1; }

int rename(const char* from, const char* to) {
    return m().files().rename(from, to) == kDosOk ? 0 : -1;
}

int replace(const char* from, const char* to) {
    return m().files().replace(from, to) == kDosOk ? 0 : -1;
}

char* fullpath(char* buf, const char* path, int maxlen) {
    if (!buf || !path || maxlen <= 0) return nullptr;
    std::string full;
    if (m().files().full_path(path, full, size_t(maxlen - 1)) != kDosOk) return nullptr;
    std::memcpy(buf, full.c_str(), full.size() + 1);
    return buf;
}

// The C library's record and the DOS find data are the same 43 bytes.
int findfirst(const char* pattern, ffblk* block, int attrib) {
    FindData data{};
    if (m().files().find_first(pattern, uint16_t(attrib), data) != kDosOk) return -1;
    std::memcpy(block, &data, sizeof data);
    return 0;
}

int findnext(ffblk* block) {
    FindData data;
    std::memcpy(&data, block, sizeof data);
    uint16_t err = m().files().find_next(data);
    std::memcpy(block, &data, sizeof data);
    return err == kDosOk ? 0 : -1;
}

void getdfree(unsigned char drive, dfree* out) {
    DiskFree f{};
    if (m().files().disk_free(drive, f) != kDosOk) {
        out->df_sclus = 0xFFFF;
        return;
    }
    out->df_avail = f.free_clusters;
    out->df_total = f.total_clusters;
    out->df_bsec = f.bytes_per_sector;
    out->df_sclus = f.sectors_per_cluster;
}

namespace {
FarHeap& heap() {
    Machine& machine = m();
    if (auto* h = machine.find<FarHeap>()) return *h;
    return machine.attach(std::make_unique<FarHeap>(machine.dos_memory()));
}
}  // namespace

FarPtr farmalloc(unsigned long size) { return heap().allocate(size); }

void farfree(FarPtr block) {
    if (!block.is_null()) heap().release(block);
}

unsigned long farcoreleft() { return heap().largest_free(); }

void exit(int status) {
    Machine& machine = m();
    streams().flush_all(true);
    machine.console().flush_output();
    throw ProgramExit{status};
}

}  // namespace pc98::crt
