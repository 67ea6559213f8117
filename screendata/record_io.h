// The file side shared by every writer of screen-data files: the one open stream, the
// 272-byte scratch buffer in far memory through which every block passes, the block,
// pair, string and object writers, over the suite's safe save (the destination written
// under a temporary name in its directory, put in its place only when complete).
#pragma once

#include <cstdint>

#include "object_table.h"
#include "pc98/crt.h"

inline constexpr int kSdScratchSize = 272;

// Numbers of the messages the module reports.
enum SdMessage : int16_t {
    kSdMsgNotFile = 3,
    kSdMsgReadError = 4,
    kSdMsgWriteError = 5,
    kSdMsgDataOver = 6,
    kSdMsgNotDataFile = 9,
    kSdMsgReading = 11,
};

// How failures are reported: the customizer installs its numbered message box; null
// (the converter) reports nothing and only returns the results.
using SdReport = void (*)(int16_t message);
extern SdReport sd_report;

// The module's one open stream, null when none is open.
extern pc98::crt::FILE* sd_stream;

// The scratch buffer of the current machine (a host pointer into far memory).
uint8_t* sd_scratch();

// Opens the file that will replace `name` (a temporary file beside it) for writing:
// 0, or 1 when it cannot be created (reported as message 3).
int16_t sd_create_file(const char* name);
// Flushes and closes the stream and puts the file in the place of its name (an older
// file of that name is replaced): 0, or 1 after a failure (message 5), in which case
// the older file is untouched and the temporary file is gone.
int16_t sd_finish_file();
// Closes the stream after a failure and removes the temporary file.
void sd_abandon_file();

// Writes the first n bytes of the scratch buffer. On failure: message 5, the file
// abandoned, result 1.
int16_t sd_write_block(uint16_t n);
// Writes the EnvPair {key, value} through the scratch buffer; failure as above.
int16_t sd_write_env_pair(uint16_t key, uint16_t value);
// Writes s with its NUL, at most max bytes; failure as above.
int16_t sd_write_string(const char* s, int16_t max);
// Writes every object as {length, record}, the length being its kind's size; failure
// as above. The "GRH" tag and the count are the caller's.
int16_t sd_write_objects(const ObjectTable& table);
