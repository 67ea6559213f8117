// Record writers of screen-data files.
#include "record_io.h"

#include <cstring>

#include "pc98/machine.h"
#include "pc98/run_state.h"
#include "pc98/static_block.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "screen_data.h"

namespace crt = pc98::crt;

SdReport sd_report = nullptr;
PC98_RUN_STATE(sd_report);
crt::FILE* sd_stream = nullptr;
PC98_RUN_STATE(sd_stream);

namespace {

inline constexpr int kNameMax = 256;
// The temporary file's name beside the destination; the '$' keeps it apart from any
// name a user gives a data file.
constexpr const char* kTempName = "KVRWRITE.$$$";

char g_final_name[kNameMax + 1];
PC98_RUN_STATE(g_final_name);
char g_temp_name[kNameMax + 1];
PC98_RUN_STATE(g_temp_name);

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
    if (std::strlen(name) > size_t(kNameMax)) {
        report(kSdMsgNotFile);
        return 1;
    }
    std::strcpy(g_final_name, name);
    std::strcpy(g_temp_name, name);
    path_dir(g_temp_name);
    if (std::strlen(g_temp_name) + std::strlen(kTempName) > size_t(kNameMax)) {
        report(kSdMsgNotFile);
        return 1;
    }
    std::strcat(g_temp_name, kTempName);
    sd_stream = crt::fopen(g_temp_name, "wb");
    if (!sd_stream) {
        report(kSdMsgNotFile);
        return 1;
    }
    return 0;
}

void sd_abandon_file() {
    if (sd_stream) crt::fclose(sd_stream);
    sd_stream = nullptr;
    crt::remove(g_temp_name);
}

int16_t sd_finish_file() {
    bool ok = crt::fflush(sd_stream) == 0 && !crt::ferror(sd_stream);
    ok = crt::fclose(sd_stream) == 0 && ok;
    sd_stream = nullptr;
    if (!ok) return write_failed();
    // DOS renames only onto a free name: the older file goes first. A remove that fails
    // for a missing file is what we want; any other failure shows in the rename.
    crt::remove(g_final_name);
    if (crt::rename(g_temp_name, g_final_name) != 0) return write_failed();
    return 0;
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
