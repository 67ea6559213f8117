// Record writers of screen-data files.
#include "record_io.h"

#include <cstring>

#include "pc98/machine.h"
#include "pc98/run_state.h"
#include "pc98/static_block.h"
#include "platform/numbers.h"
#include "platform/safe_files.h"
#include "screen_data.h"

namespace crt = pc98::crt;

SdReport sd_report = nullptr;
PC98_RUN_STATE(sd_report);
crt::FILE* sd_stream = nullptr;
PC98_RUN_STATE(sd_stream);

namespace {

// The file being written.
FileSave g_save;
PC98_RUN_STATE(g_save);

void report(int16_t message) {
    if (sd_report) sd_report(message);
}

// The write failed: tell, and leave no half-written file behind.
int16_t write_failed() {
    report(kSdMsgWriteError);
    sd_abandon_file();
    return 1;
}

}  // namespace

constexpr pc98::StaticBlock<uint8_t[kSdScratchSize]> kScratchBlock{"sd_scratch"};

uint8_t* sd_scratch() { return kScratchBlock.bytes(); }

int16_t sd_create_file(const char* name) {
    const int16_t result = file_save_open(&g_save, name, "wb");
    sd_stream = g_save.stream;
    if (result == kFileOk) return 0;
    report(kSdMsgNotFile);
    return 1;
}

void sd_abandon_file() {
    if (sd_stream) file_save_close(&g_save, false);
    sd_stream = nullptr;
}

int16_t sd_finish_file() {
    sd_stream = nullptr;
    if (file_save_close(&g_save, true) == kFileOk) return 0;
    report(kSdMsgWriteError);
    return 1;
}

int16_t sd_write_block(uint16_t n) {
    if (crt::fwrite(sd_scratch(), 1, n, sd_stream) != n) return write_failed();
    return 0;
}

int16_t sd_write_env_pair(uint16_t key, uint16_t value) {
    EnvPair pair{key, value};
    std::memcpy(sd_scratch(), &pair, sizeof pair);
    return sd_write_block(sizeof pair);
}

int16_t sd_write_string(const char* s, int16_t max) {
    return io_write_string(s, max, sd_stream) == 0 ? 0 : write_failed();
}

int16_t sd_write_objects(const ObjectTable& table) {
    for (uint16_t i = 0; i < table.count; ++i) {
        const GraphicObject* object = table.objects[i];
        uint16_t length = sd_object_size(object->kind);
        std::memcpy(sd_scratch(), &length, sizeof length);
        if (sd_write_block(sizeof length)) return 1;
        std::memcpy(sd_scratch(), object, length);
        if (sd_write_block(length)) return 1;
    }
    return 0;
}
