// Extension forcing with its failure made visible.
#include "names.h"

#include <cstring>

#include "platform/paths.h"

int16_t cnv_force_extension(char* name, const char* ext) {
    if (std::strlen(name) > size_t(kCnvNameMax)) return 1;
    return path_set_extension(name, ext, kCnvNameMax) ? 0 : 1;
}

bool cnv_name_takes_extension(const char* name, const char* ext) {
    if (std::strlen(name) > size_t(kCnvNameMax)) return false;
    char copy[kCnvNameBuffer];
    std::strcpy(copy, name);
    return cnv_force_extension(copy, ext) == 0;
}
