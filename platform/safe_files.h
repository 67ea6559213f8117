// The one way the suite's files are saved and loaded. A save writes a temporary file
// beside the target and puts it in the target's place in one step only once every write,
// the flush and the close succeeded, so a failure at any point leaves the old file as it
// was. A load reads the whole file into the caller's scratch copy first; the caller takes
// the copy over only when the load succeeded, so a short or unreadable file changes nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pc98/crt.h"

// Results of a save and a load.
enum : int16_t {
    kFileOk = 0,
    kFileNoFile = 1,   // the file cannot be opened, or the temporary file created
    kFileIoError = 2,  // a read or a write failed, the file ended short or held a bad
                       // record, the flush, the close or the replacement failed
};

inline constexpr int kFileNameMax = 256;

// A save under way: the stream on its temporary file.
struct FileSave {
    pc98::crt::FILE* stream;
};

// Creates the temporary file of a save of name with mode ("wb", "wt" or "w"): kFileOk,
// or kFileNoFile when the name is too long or the file cannot be created (no such
// directory, a name DOS refuses). The temporary file is the C library's (fopen_temp), so
// no file of the user's, whatever its name, is touched before the file is put in place.
int16_t file_save_open(FileSave* save, const char* name, const char* mode);
// Ends the save: with written false (the writer saw a failure), or after a write that
// failed (the stream's error), a failing flush, close or replacement, the temporary file
// is removed and the result is kFileIoError; else the file is in place and kFileOk.
int16_t file_save_close(FileSave* save, bool written);

// Writes a file whole with the writer, which returns false after a failure it saw.
using FileWriter = bool (*)(pc98::crt::FILE* f, const void* data);
int16_t file_save(const char* name, const char* mode, FileWriter write, const void* data);

// Reads name through the reader into scratch: kFileOk when the reader accepted the file
// and no read failed, kFileNoFile when it cannot be opened (a directory cannot),
// kFileIoError otherwise. The reader returns false for a short file or a bad record.
using FileReader = bool (*)(pc98::crt::FILE* f, void* scratch);
int16_t file_load(const char* name, const char* mode, FileReader read, void* scratch);

// Reads exactly n bytes: false when fewer came.
bool file_read_exact(pc98::crt::FILE* f, void* into, size_t n);
// Writes exactly n bytes: false when fewer went.
bool file_write_exact(pc98::crt::FILE* f, const void* from, size_t n);
