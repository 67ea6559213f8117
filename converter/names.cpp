// Extension forcing with its failure made visible.
#include "names.h"

#include <cstring>

#include "platform/paths.h"

int16_t cnv_force_extension(char* name, const char* ext) {
    if (std::strlen(name) > size_t(kCnvNameMax)) return 1;
    path_set_extension(name, ext, kCnvNameMax);
    // path_set_extension leaves a name it cannot extend as it was; such a name ends in
    // the extension only when it already carried it, which is as good.
    size_t len = std::strlen(name), ext_len = std::strlen(ext);
    if (len < ext_len + 1) return 1;
    const char* tail = name + len - ext_len;
    return tail[-1] == '.' && std::strcmp(tail, ext) == 0 ? 0 : 1;
}

bool cnv_name_takes_extension(const char* name, const char* ext) {
    if (std::strlen(name) > size_t(kCnvNameMax)) return false;
    char copy[kCnvNameBuffer];
    std::strcpy(copy, name);
    return cnv_force_extension(copy, ext) == 0;
}
