// The old data set reader.
#include "source_reader.h"

#include <cstring>

#include "names.h"
#include "pc98/crt.h"
#include "workspace.h"

namespace crt = pc98::crt;

namespace {

inline constexpr long kV20Size = 40;
inline constexpr long kV30Size = 52;
inline constexpr long kV31Size = 62;

// Reads exactly n bytes: true when all arrived.
bool read_exact(void* dst, size_t n, crt::FILE* f) { return crt::fread(dst, 1, n, f) == n; }

// The opened file's length, by seeking to its end; -1 when the seeks fail.
long file_length(crt::FILE* f) {
    if (crt::fseek(f, 0, crt::kSeekEnd) != 0) return -1;
    long length = crt::ftell(f);
    if (crt::fseek(f, 0, crt::kSeekSet) != 0) return -1;
    return length;
}

// A 2.0 header lacks these fields: they get the customizer's defaults, so that its text
// converts and its screen has 400 lines.
void apply_v20_defaults(OldScreenHeader& h) {
    h.text_columns = kV20TextColumns;
    h.text_font = kV20TextFont;
    h.fkey_line = kV20FkeyLine;
    h.resolution = kV20Resolution;
    h.brightness_200 = kV20Brightness;
}

int16_t close_with(crt::FILE* f, int16_t result) {
    crt::fclose(f);
    return result;
}

}  // namespace

int16_t cnv_read_header(char* name, int16_t* version) {
    if (cnv_force_extension(name, "KVE")) return 1;
    crt::FILE* f = crt::fopen(name, "rb");
    if (!f) return 1;
    long length = file_length(f);
    if (length < kV20Size || length > kV31Size) return close_with(f, 1);
    auto* raw = reinterpret_cast<uint8_t*>(&cnv_workspace().old_header);
    *version = 20;
    bool ok = read_exact(raw, kV20Size, f);
    if (ok && length >= kV30Size) {
        *version = 30;
        ok = read_exact(raw + kV20Size, kV30Size - kV20Size, f);
    }
    if (ok && length == kV31Size) {
        *version = 31;
        ok = read_exact(raw + kV30Size, kV31Size - kV30Size, f);
    }
    if (ok && *version == 20) apply_v20_defaults(cnv_workspace().old_header);
    return close_with(f, ok ? 0 : 1);
}

int16_t cnv_read_cells(char* name) {
    if (cnv_force_extension(name, "KVT")) return 1;
    crt::FILE* f = crt::fopen(name, "rb");
    if (!f) return 1;
    auto& planes = cnv_workspace().old_planes;
    std::memset(planes[kPlaneFirst], 0x20, kSdCells);
    std::memset(planes[kPlaneSecond], 0x20, kSdCells);
    std::memset(planes[kPlaneAttr], 0xE1, kSdCells);
    std::memset(planes[kPlaneKind], 0, kSdCells);
    OldCellRecord rec;
    while (read_exact(&rec, sizeof rec, f)) {
        // Positions outside the layer are skipped; the rest of the file still converts.
        if (rec.column >= kSdColumns || rec.row >= kSdRows) continue;
        int at = rec.row * kSdColumns + rec.column;
        planes[kPlaneFirst][at] = rec.first;
        planes[kPlaneSecond][at] = rec.second;
        planes[kPlaneAttr][at] = rec.attr;
        planes[kPlaneKind][at] = rec.kind;
    }
    // A short last record is dropped; only a read error fails.
    return close_with(f, crt::ferror(f) ? 1 : 0);
}

int16_t cnv_read_objects(char* name) {
    if (cnv_force_extension(name, "KVG")) return 1;
    crt::FILE* f = crt::fopen(name, "rb");
    if (!f) return 1;
    auto& slots = cnv_workspace().old_objects;
    std::memset(slots, 0, sizeof slots);
    for (auto& slot : slots) {
        // A short last record keeps what was read; the rest of its slot stays zero.
        if (!read_exact(&slot, sizeof slot, f)) break;
    }
    return close_with(f, crt::ferror(f) ? 1 : 0);
}

int16_t cnv_read_source(char* name, int16_t* version) {
    if (cnv_read_header(name, version)) return 1;
    if (cnv_read_cells(name)) return 1;
    return cnv_read_objects(name);
}
