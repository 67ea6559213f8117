// Loading and saving the settings file, and the message-bar field's two forms.
#include "customizer/settings_file.h"

#include <cstring>

#include "pc98/crt.h"
#include "pc98/run_state.h"
#include "platform/paths.h"
#include "platform/safe_files.h"
#include "toolkit/message_box.h"

namespace crt = pc98::crt;

const int16_t cus_message_bar_rows[2][4] = {
    {0, 11, 23, -1},  // 25 lines
    {0, 9, 18, -1},   // 20 lines
};

namespace {

constexpr int16_t kNameMax = kCfgPathSize - 1;

uint8_t* block_in(SettingsImage& image, int i) {
    return reinterpret_cast<uint8_t*>(&image) + cfg_blocks[i].image_offset;
}

// The blocks as they sit in the file, for reading a whole file before taking it over.
uint8_t scratch_file[kCfgFileSize];
PC98_RUN_STATE(scratch_file);

// The message-bar field holds the row the load could not convert, to be saved as read.
bool bar_row_as_read = false;
PC98_RUN_STATE(bar_row_as_read);

// Strings the customizer reads are kept inside their slots whatever the file held.
void terminate_strings(SettingsImage& s) {
    for (char* name : s.paths.names) name[kPathSlotSize - 1] = '\0';
    for (int i = 0; i < kCfgFunctionKeys; ++i) {
        s.function_keys.labels80[i][kCfgFkeyLabelBytes - 1] = '\0';
        s.function_keys.labels40[i][kCfgFkeyLabelBytes - 1] = '\0';
    }
}

bool read_blocks(crt::FILE* f, void* into) { return file_read_exact(f, into, kCfgFileSize); }

bool write_blocks(crt::FILE* f, const void*) {
    for (int i = 0; i < kCfgBlockCount; ++i)
        if (!file_write_exact(f, block_in(cfg_settings, i), cfg_blocks[i].size)) return false;
    return true;
}

}  // namespace

int16_t cfg_load() {
    path_set_extension(cfg_settings.path, "CFG", kNameMax);
    const int16_t result = file_load(cfg_settings.path, "rb", read_blocks, scratch_file);
    // A directory of the name cannot be opened as a file: it counts as no file.
    if (result != kFileOk) return result == kFileNoFile ? kCfgNoFile : kCfgIoError;
    const uint8_t* from = scratch_file;
    for (int i = 0; i < kCfgBlockCount; ++i) {
        std::memcpy(block_in(cfg_settings, i), from, cfg_blocks[i].size);
        from += cfg_blocks[i].size;
    }
    terminate_strings(cfg_settings);
    return kCfgOk;
}

int16_t cfg_write_file(const char* name) { return file_save(name, "wb", write_blocks, nullptr); }

int16_t cfg_save() {
    path_set_extension(cfg_settings.path, "CFG", kNameMax);
    return cfg_write_file(cfg_settings.path);
}

void cfg_copy_blocks(uint8_t* bytes) {
    for (int i = 0; i < kCfgBlockCount; ++i) {
        std::memcpy(bytes, block_in(cfg_settings, i), cfg_blocks[i].size);
        bytes += cfg_blocks[i].size;
    }
}

int16_t cfg_blocks_differ(const uint8_t* bytes) {
    for (int i = 0; i < kCfgBlockCount; ++i) {
        if (std::memcmp(bytes, block_in(cfg_settings, i), cfg_blocks[i].size) != 0) return 1;
        bytes += cfg_blocks[i].size;
    }
    return 0;
}

int16_t cfg_load_message(int16_t result) { return msg_file_message(result, kMsgReadError); }

int16_t cfg_save_message(int16_t result) { return msg_file_message(result, kMsgWriteError); }

void cus_convert_message_bar_line(int16_t direction) {
    StartupEnvironment& startup = cfg_settings.startup;
    int16_t field = startup.message_bar_line;
    const int16_t* rows = cus_message_bar_rows[cfg_settings.screen.text_lines == 20 ? 1 : 0];
    if (direction == 0) {
        for (int16_t i = 0; i < 4; ++i) {
            if (field == rows[i]) {
                startup.message_bar_line = i;
                bar_row_as_read = false;
                return;
            }
        }
        bar_row_as_read = true;
    } else if (!bar_row_as_read && field >= 0 && field <= 3) {
        startup.message_bar_line = rows[field];
    }
}

void cus_message_bar_line_chosen() { bar_row_as_read = false; }
