// The old data set reader: each of its three files through the suite's whole load.
#include "source_reader.h"

#include <cstring>
#include <iterator>

#include "names.h"
#include "pc98/crt.h"
#include "platform/safe_files.h"
#include "workspace.h"

namespace crt = pc98::crt;

namespace {

inline constexpr long kV20Size = 40;
inline constexpr long kV30Size = 52;
inline constexpr long kV31Size = 62;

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

// The header: its length tells the version.
bool read_header(crt::FILE* f, void* into) {
    auto* version = static_cast<int16_t*>(into);
    long length = file_length(f);
    if (length < kV20Size || length > kV31Size) return false;
    auto* raw = reinterpret_cast<uint8_t*>(&cnv_workspace().old_header);
    *version = 20;
    bool ok = file_read_exact(f, raw, kV20Size);
    if (ok && length >= kV30Size) {
        *version = 30;
        ok = file_read_exact(f, raw + kV20Size, kV30Size - kV20Size);
    }
    if (ok && length == kV31Size) {
        *version = 31;
        ok = file_read_exact(f, raw + kV30Size, kV31Size - kV30Size);
    }
    if (ok && *version == 20) apply_v20_defaults(cnv_workspace().old_header);
    return ok;
}

// The cell records into the four planes. A short last record is dropped; only a read error
// fails, which the load sees.
bool read_cells(crt::FILE* f, void*) {
    auto& planes = cnv_workspace().old_planes;
    std::memset(planes[kPlaneFirst], 0x20, kSdCells);
    std::memset(planes[kPlaneSecond], 0x20, kSdCells);
    std::memset(planes[kPlaneAttr], 0xE1, kSdCells);
    std::memset(planes[kPlaneKind], 0, kSdCells);
    // Whole records a run at a time: a cell file can hold far more records than the layer
    // has cells, and one call a record would cost more than the conversion.
    OldCellRecord run[512];
    size_t got;
    do {
        got = crt::fread(run, sizeof run[0], std::size(run), f);
        for (size_t i = 0; i < got; ++i) {
            const OldCellRecord& rec = run[i];
            // Positions outside the layer are skipped; the rest of the file still converts.
            if (rec.column >= kSdColumns || rec.row >= kSdRows) continue;
            int at = rec.row * kSdColumns + rec.column;
            planes[kPlaneFirst][at] = rec.first;
            planes[kPlaneSecond][at] = rec.second;
            planes[kPlaneAttr][at] = rec.attr;
            planes[kPlaneKind][at] = rec.kind;
        }
    } while (got == std::size(run));
    return true;
}

// The object slots. A short last record keeps what was read; the rest of its slot stays
// zero. Only a read error fails.
bool read_objects(crt::FILE* f, void*) {
    auto& slots = cnv_workspace().old_objects;
    std::memset(slots, 0, sizeof slots);
    for (auto& slot : slots)
        if (!file_read_exact(f, &slot, sizeof slot)) break;
    return true;
}

// One file of the set under name with the extension forced: 0, or 1 on any failure.
int16_t read_part(char* name, const char* extension, FileReader read, void* into) {
    if (cnv_force_extension(name, extension)) return 1;
    return file_load(name, "rb", read, into) == kFileOk ? 0 : 1;
}

}  // namespace

int16_t cnv_read_header(char* name, int16_t* version) {
    return read_part(name, "KVE", read_header, version);
}

int16_t cnv_read_cells(char* name) { return read_part(name, "KVT", read_cells, nullptr); }

int16_t cnv_read_objects(char* name) { return read_part(name, "KVG", read_objects, nullptr); }

int16_t cnv_read_source(char* name, int16_t* version) {
    if (cnv_read_header(name, version)) return 1;
    if (cnv_read_cells(name)) return 1;
    return cnv_read_objects(name);
}
