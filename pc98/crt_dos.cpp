// The C library's faces of the DOS services: names, the full-path function, directory
// search, disk free, the far heap and exit.
#include <cstring>
#include <string>

#include "console.h"
#include "crt_stream.h"
#include "dos_files.h"
#include "dos_memory.h"

namespace pc98::crt {

static_assert(sizeof(ffblk) == sizeof(FindData));

namespace {
Machine& m() { return streams().machine(); }
}  // namespace

int remove(const char* dos_name) { return m().files().remove(dos_name) == kDosOk ? 0 : -1; }

int rename(const char* from, const char* to) {
    return m().files().rename(from, to) == kDosOk ? 0 : -1;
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

FarPtr farmalloc(unsigned long size) {
    unsigned long paras = (size + 15) / 16;
    if (size == 0 || paras > 0xFFFF) return FarPtr();
    uint16_t largest = 0;
    uint16_t seg = m().dos_memory().allocate(uint16_t(paras), largest);
    return seg ? FarPtr(seg, 0) : FarPtr();
}

void farfree(FarPtr block) {
    if (!block.is_null()) m().dos_memory().release(block.seg);
}

unsigned long farcoreleft() { return m().dos_memory().largest_free() * 16ul; }

void exit(int status) {
    Machine& machine = m();
    streams().flush_all(true);
    machine.console().flush_output();
    throw ProgramExit{status};
}

}  // namespace pc98::crt
