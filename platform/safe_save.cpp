// The safe save: a temporary file beside the target, replaced over it when complete.
#include <cstring>

#include "platform/safe_files.h"

namespace crt = pc98::crt;

int16_t file_save_open(FileSave* save, const char* name, const char* mode) {
    save->stream = nullptr;
    if (std::strlen(name) > size_t(kFileNameMax)) return kFileNoFile;
    save->stream = crt::fopen_temp(name, mode);
    return save->stream ? kFileOk : kFileNoFile;
}

int16_t file_save_close(FileSave* save, bool written) {
    bool ok = written && crt::fflush(save->stream) == 0 && !crt::ferror(save->stream);
    ok = crt::fclose_temp(save->stream, ok) == 0 && ok;
    save->stream = nullptr;
    return ok ? kFileOk : kFileIoError;
}

int16_t file_save(const char* name, const char* mode, FileWriter write, const void* data) {
    FileSave save;
    if (int16_t result = file_save_open(&save, name, mode)) return result;
    return file_save_close(&save, write(save.stream, data));
}

bool file_write_exact(crt::FILE* f, const void* from, size_t n) {
    return crt::fwrite(from, 1, n, f) == n;
}
