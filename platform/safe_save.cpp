// The safe save: a temporary file beside the target, replaced over it when complete.
#include <cstring>

#include "platform/paths.h"
#include "platform/safe_files.h"

namespace crt = pc98::crt;

namespace {

// The temporary file's extension; the '$' keeps it apart from the names users give.
constexpr const char* kTempExtension = "$$$";

}  // namespace

int16_t file_save_open(FileSave* save, const char* name, const char* mode) {
    save->stream = nullptr;
    if (std::strlen(name) > size_t(kFileNameMax)) return kFileNoFile;
    std::strcpy(save->name, name);
    std::strcpy(save->temp, name);
    path_set_extension(save->temp, kTempExtension, kFileNameMax);
    if (std::strcmp(save->temp, save->name) == 0) return kFileNoFile;
    save->stream = crt::fopen(save->temp, mode);
    return save->stream ? kFileOk : kFileNoFile;
}

int16_t file_save_close(FileSave* save, bool written) {
    bool ok = written && crt::fflush(save->stream) == 0 && !crt::ferror(save->stream);
    ok = crt::fclose(save->stream) == 0 && ok;
    save->stream = nullptr;
    ok = ok && crt::replace(save->temp, save->name) == 0;
    if (ok) return kFileOk;
    crt::remove(save->temp);
    return kFileIoError;
}

int16_t file_save(const char* name, const char* mode, FileWriter write, const void* data) {
    FileSave save;
    if (int16_t result = file_save_open(&save, name, mode)) return result;
    return file_save_close(&save, write(save.stream, data));
}

bool file_write_exact(crt::FILE* f, const void* from, size_t n) {
    return crt::fwrite(from, 1, n, f) == n;
}
