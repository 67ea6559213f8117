// The converter's whole-file writer.
#include "screen_writer.h"

#include <algorithm>
#include <cstring>

#include "names.h"
#include "screendata/record_io.h"
#include "workspace.h"

namespace {

// The converter's ENV order: keys 1-7, the palette entries, then keys 8-12.
inline constexpr int kEnvBeforePalette = 7;

int16_t write_text(const char* text, uint16_t n) {
    std::memcpy(sd_scratch(), text, n);
    return cnv_write_block(n);
}

int16_t write_word(uint16_t value) {
    std::memcpy(sd_scratch(), &value, sizeof value);
    return cnv_write_block(sizeof value);
}

int16_t write_head() {
    std::memcpy(sd_scratch(), sd_signature, kSdSignatureSize);
    if (cnv_write_block(kSdSignatureSize)) return 1;
    std::memset(sd_scratch(), 0x20, kSdReservedSize);
    if (cnv_write_block(kSdReservedSize)) return 1;
    // The converter keeps no image names: both are written empty.
    if (sd_write_string("", kSdNameSlot)) return 1;
    return sd_write_string("", kSdNameSlot);
}

int16_t write_env(const ScreenData& s) {
    if (write_text("ENV", 3) || write_word(uint16_t(s.palette_count + kSdEnvCount))) return 1;
    for (int key = 1; key <= kEnvBeforePalette; ++key)
        if (cnv_write_env_pair(uint16_t(key), s.env[key - 1])) return 1;
    for (int i = 0; i < s.palette_count && i < kSdPaletteSize; ++i)
        if (cnv_write_env_pair(uint16_t(kEnvPaletteFirst + i), s.palette[i])) return 1;
    for (int key = kEnvBeforePalette + 1; key <= kSdEnvCount; ++key)
        if (cnv_write_env_pair(uint16_t(key), s.env[key - 1])) return 1;
    return 0;
}

int16_t write_cells(const ScreenData& s) {
    int rows = cnv_scan_rows(s.env[kEnvTextLines - 1]);
    int columns = cnv_scan_columns(s.env[kEnvTextColumns - 1]);
    uint16_t count = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (s.cells[r * kSdColumns + c].kind != kCellBlank) ++count;
    if (write_text("TXT", 3) || write_word(count)) return 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int at = r * kSdColumns + c;
            if (s.cells[at].kind == kCellBlank) continue;
            CellEntry e{uint8_t(c), uint8_t(r), s.cells[at], s.cell_tags[at]};
            std::memcpy(sd_scratch(), &e, sizeof e);
            if (cnv_write_block(sizeof e)) return 1;
        }
    }
    return 0;
}

}  // namespace

int cnv_scan_columns(uint16_t env_columns) {
    return std::clamp<int>(int16_t(env_columns), 0, kSdColumns);
}

int cnv_scan_rows(uint16_t env_lines) { return std::clamp<int>(int16_t(env_lines), 0, kSdRows); }

int16_t cnv_write_block(uint16_t n) { return sd_write_block(n); }

int16_t cnv_write_env_pair(uint16_t key, uint16_t value) { return sd_write_env_pair(key, value); }

int16_t cnv_write_screen_file(char* name) {
    if (cnv_force_extension(name, "KVR")) return 1;
    if (sd_create_file(name)) return 1;
    const ScreenData& s = cnv_workspace().screen;
    if (write_head() || write_env(s) || write_cells(s)) return 1;
    if (write_text("GRH", 3) || write_word(s.objects.count)) return 1;
    if (sd_write_objects(s.objects)) return 1;
    return sd_finish_file();
}
