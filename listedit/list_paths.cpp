// The editor's small path routines and the kind of a list file named on the command line.
#include <cstring>

#include "listedit/list_editor.h"
#include "platform/directory.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace {

bool same_nocase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (!txt_equal_nocase(*a, *b)) return false;
    return *a == *b;
}

}  // namespace

void lst_set_extension_unbounded(char* path, const char* extension) {
    char* p = path + path_name_start(path);
    while (*p && *p != '.' && *p != ' ') ++p;
    *p++ = '.';
    std::strcpy(p, extension);
}

void lst_path_tail_after_dot(const char* path, char* out) {
    // After the last dot of the name part; the whole name part when it has none.
    const char* tail = path + path_name_start(path);
    for (const char* p = tail; *p; ++p)
        if (*p == '.') tail = p + 1;
    std::strcpy(out, tail);
}

int16_t lst_kind_of_file() {
    char* name = lst_segment().file_name;
    int16_t state = 0;
    int16_t kind = 0;
    char entry[kDirNameSize];
    while (dir_next(name, &state, entry, &kind)) {
        if (kind == kDirSubdir) continue;
        const int16_t k = lst_kind_of_name(entry);
        if (k == 2) continue;
        lst_set_extension_unbounded(name, lst_kind_extensions[k]);
        return k;
    }
    return 2;
}

int16_t lst_kind_of_name(const char* path) {
    char tail[kLstNameBytes];
    lst_path_tail_after_dot(path, tail);
    for (int16_t k = 0; k < 2; ++k)
        if (same_nocase(tail, lst_kind_extensions[k])) return k;
    return 2;
}

int16_t lst_kind_as_named(const char* path) { return lst_kind_of_name(path) == 1 ? 1 : 0; }
