// Reading a screen-data file section by section through the scratch buffer.
#include "sd_reader.h"

#include <cstring>

#include "pc98/crt.h"
#include "platform/numbers.h"
#include "platform/safe_files.h"
#include "record_io.h"

namespace crt = pc98::crt;

namespace {

void report(int16_t message) {
    if (sd_report) sd_report(message);
}

// Reads and drops n bytes, in pieces the scratch buffer holds.
int16_t skip_bytes(uint16_t n) {
    while (n > 0) {
        const uint16_t piece = n < kSdScratchSize ? n : uint16_t(kSdScratchSize);
        if (sd_read_block(piece)) return 1;
        n = uint16_t(n - piece);
    }
    return 0;
}

uint16_t scratch_word(int at) {
    uint16_t w;
    std::memcpy(&w, sd_scratch() + at, sizeof w);
    return w;
}

// The three tag bytes, not compared, and the count after them.
int16_t read_section_head(uint16_t* count) {
    if (sd_read_block(5)) return 1;
    *count = scratch_word(3);
    return 0;
}

// A name with its NUL, at most a slot's bytes; a name that fills the slot is cut so that
// the slot ends in its NUL. An early end of the file shows at the next block.
void read_name(char* slot) {
    io_read_string(slot, kSdNameSlot, sd_stream);
    slot[kSdNameSlot - 1] = '\0';
}

void store_env(SdReadModel& model, const EnvPair& pair) {
    if (pair.key >= kEnvPaletteFirst && pair.key < kEnvPaletteFirst + kSdPaletteSize) {
        model.palette[pair.key - kEnvPaletteFirst] = pair.value;
        return;
    }
    if (pair.key < 1 || pair.key > kSdEnvCount) return;  // a valid record that we skip
    // A colour mode without a palette set would have its palette stored outside the table.
    if (pair.key == kEnvColourMode && pair.value > 2) return;
    model.env[pair.key - 1] = pair.value;
}

int16_t read_env(SdReadModel& model) {
    uint16_t n;
    if (read_section_head(&n)) return 1;
    std::memset(model.palette, 0, sizeof model.palette);
    for (uint16_t i = 0; i < n; ++i) {
        if (sd_read_block(sizeof(EnvPair))) return 1;
        EnvPair pair;
        std::memcpy(&pair, sd_scratch(), sizeof pair);
        store_env(model, pair);
    }
    return 0;
}

int16_t read_cells(SdReadModel& model) {
    uint16_t m;
    if (read_section_head(&m)) return 1;
    for (int i = 0; i < kSdCells; ++i) {
        model.cells[i] = kSdBlankCell;
        model.cell_tags[i] = 0;
    }
    for (uint16_t i = 0; i < m; ++i) {
        if (sd_read_block(sizeof(CellEntry))) return 1;
        CellEntry entry;
        std::memcpy(&entry, sd_scratch(), sizeof entry);
        if (entry.column >= kSdColumns || entry.row >= kSdRows) continue;  // off the layer
        const int at = entry.row * kSdColumns + entry.column;
        model.cells[at] = entry.cell;
        model.cell_tags[at] = entry.tag;
    }
    return 0;
}

// The fixed head: signature, reserved field, the two image names.
int16_t read_head(SdReadModel& model) {
    if (sd_read_block(kSdSignatureSize)) return 1;
    if (std::memcmp(sd_scratch(), sd_signature, kSdSignatureSize) != 0) {
        report(kSdMsgNotDataFile);
        return 1;
    }
    if (sd_read_block(kSdReservedSize)) return 1;
    read_name(model.text_image_name);
    read_name(model.graphic_image_name);
    return 0;
}

bool acceptable_record(uint16_t length) {
    if (length < sizeof(GraphicObject)) return false;
    const GraphicObject* head = reinterpret_cast<const GraphicObject*>(sd_scratch());
    return sd_object_size(head->kind) == length;
}

// The sections in their order, each failure reported as it is met.
bool read_sections(crt::FILE* f, void* into) {
    SdReadModel& model = *static_cast<SdReadModel*>(into);
    sd_stream = f;
    report(kSdMsgReading);
    uint16_t k;
    bool whole = !(read_head(model) || read_env(model) || read_cells(model) ||
                   read_section_head(&k) || sd_read_objects(model.objects, k));
    if (whole && crt::ferror(f)) {  // a read that failed inside an image name
        report(kSdMsgReadError);
        whole = false;
    }
    sd_stream = nullptr;
    return whole;
}

}  // namespace

int16_t sd_read_block(uint16_t n) {
    if (n == 0 || n > kSdScratchSize ||
        crt::fread(sd_scratch(), 1, n, sd_stream) != n) {
        report(kSdMsgReadError);
        return 1;
    }
    return 0;
}

int16_t sd_read_objects(ObjectTable& table, uint16_t count) {
    sd_free_objects(table);
    for (uint16_t i = 0; i < count; ++i) {
        if (sd_read_block(2)) return 1;
        const uint16_t length = scratch_word(0);
        // A record of a known kind is never longer than the scratch buffer; a longer one
        // is dropped unseen.
        if (length > kSdLargestObject) {
            if (skip_bytes(length)) return 1;
            continue;
        }
        if (length > 0 && sd_read_block(length)) return 1;
        if (!acceptable_record(length)) continue;
        if (sd_alloc_object(table, length)) {
            report(kSdMsgDataOver);
            return 0;
        }
        std::memcpy(table.objects[table.count], sd_scratch(), length);
        ++table.count;
    }
    return 0;
}

int16_t sd_read_screen(const char* name, SdReadModel& model) {
    const int16_t result = file_load(name, "rb", read_sections, &model);
    if (result == kFileNoFile) report(kSdMsgNotFile);
    if (result == kFileOk) return 0;
    sd_free_objects(model.objects);
    return 1;
}
