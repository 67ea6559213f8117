// The whole load: a file read into a scratch copy and judged before anything takes it.
#include "platform/safe_files.h"

namespace crt = pc98::crt;

int16_t file_load(const char* name, const char* mode, FileReader read, void* scratch) {
    crt::FILE* f = crt::fopen(name, mode);
    if (!f) return kFileNoFile;
    // A read that fails ends like the end of the file; the stream's error tells them apart.
    const bool whole = read(f, scratch) && !crt::ferror(f);
    crt::fclose(f);
    return whole ? kFileOk : kFileIoError;
}

bool file_read_exact(crt::FILE* f, void* into, size_t n) { return crt::fread(into, 1, n, f) == n; }
