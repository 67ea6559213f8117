// File names and paths.
#include "paths.h"

#include <cstring>

#include "pc98/cpu.h"
#include "pc98/crt.h"
#include "pc98/dos.h"
#include "pc98/machine.h"
#include "pc98/static_block.h"
#include "platform/sjis.h"

namespace {

bool is_separator(char c) {
    return c == '\\' || c == '/' || c == ':';
}

// The length in bytes of the character at p: 2 for a lead byte with its trail byte, 1
// otherwise (a lead byte cut by the NUL stands alone).
size_t char_length(const char* p) {
    return sj_is_lead(static_cast<uint8_t>(p[0])) && p[1] != '\0' ? 2 : 1;
}

// Where the name part starts: after the last separator, 0 when there is none.
size_t name_start(const char* path) {
    size_t start = 0;
    for (size_t i = 0; path[i] != '\0'; i += char_length(path + i))
        if (is_separator(path[i])) start = i + 1;
    return start;
}

// The index of the last character (not byte), or -1 for the empty string.
long last_char_index(const char* path) {
    long last = -1;
    for (size_t i = 0; path[i] != '\0'; i += char_length(path + i)) last = long(i);
    return last;
}

bool ends_in_separator(const char* path) {
    long last = last_char_index(path);
    return last >= 0 && is_separator(path[last]);
}

bool holds_wildcard(const char* path) {
    for (size_t i = 0; path[i] != '\0'; i += char_length(path + i))
        if (path[i] == '*' || path[i] == '?') return true;
    return false;
}

// One MS-DOS call with a path at a far address in DS:DX.
pc98::Regs dos_path_call(uint8_t ah, uint8_t al, pc98::FarPtr path) {
    pc98::Regs r{};
    pc98::SRegs s{};
    pc98::segread(&s);
    r.h.ah = ah;
    r.h.al = al;
    s.ds = path.seg;
    r.x.dx = path.off;
    pc98::int86x(0x21, &r, &r, &s);
    return r;
}

void dos_close(uint16_t handle) {
    pc98::Regs r{};
    r.h.ah = 0x3E;
    r.x.bx = handle;
    pc98::int86(0x21, &r, &r);
}

// The result of dir_check_path for a directory: "\*.*" appended to its full form, or
// invalid when that does not fit the buffer.
int16_t list_directory(char* full) {
    size_t len = std::strlen(full);
    const char* tail = ends_in_separator(full) ? "*.*" : "\\*.*";
    if (len + std::strlen(tail) + 1 > size_t(kFullPathSize)) return kCheckInvalid;
    std::strcpy(full + len, tail);
    return kCheckList;
}

}  // namespace

bool path_set_extension(char* path, const char* ext, int16_t max) {
    size_t p = name_start(path);
    // The end of the stem: the first dot, blank or NUL of the name part.
    while (path[p] != '\0' && path[p] != '.' && path[p] != ' ') p += char_length(path + p);
    size_t ext_len = std::strlen(ext);
    if (long(p + ext_len) >= long(max)) return false;
    path[p] = '.';
    std::memcpy(path + p + 1, ext, ext_len + 1);
    return true;
}

void path_dir(char* path) {
    path[name_start(path)] = '\0';
}

void path_replace_name(char* path, const char* name) {
    path_dir(path);
    std::strcat(path, name);
}

void path_replace_name_max(char* path, const char* name, int16_t max) {
    path_dir(path);
    size_t dir_len = std::strlen(path);
    size_t name_len = std::strlen(name);
    if (long(dir_len + name_len) < long(max)) std::memcpy(path + dir_len, name, name_len + 1);
}

int16_t path_name_start(const char* path) { return int16_t(name_start(path)); }

void path_name(const char* path, char* dst) {
    std::strcpy(dst, path + name_start(path));
}

int16_t path_kind(const char* path) {
    if (path[0] == '\0' || path[0] == ' ') return kPathBlank;
    if (holds_wildcard(path)) return kPathPattern;
    if (ends_in_separator(path)) return kPathDir;
    return kPathPlain;
}

int16_t path_exists(const char* path) {
    pc98::crt::FILE* f = pc98::crt::fopen(path, "rb");
    if (!f) return 0;
    pc98::crt::fclose(f);
    return 1;
}

constexpr pc98::StaticBlock<char[kFullPathSize]> kCheckPathBlock{"dir_check_path"};

int16_t dir_check_path(char* path) {
    const pc98::FarPtr buffer = kCheckPathBlock.far();
    char* full = kCheckPathBlock.get();
    // A path without a full form that fits (an invalid drive, too long) is invalid.
    if (!pc98::crt::fullpath(full, path, kFullPathSize)) return kCheckInvalid;

    int16_t result = kCheckInvalid;
    pc98::Regs r = dos_path_call(0x3D, 0x00, buffer);
    if (!r.x.cflag) {
        dos_close(r.x.ax);
        result = kCheckFile;
    } else if (r.x.ax == pc98::kDosFileNotFound) {
        int16_t kind = path_kind(full);
        result = kind == kPathPlain     ? kCheckFile
                 : kind == kPathPattern ? kCheckList
                                        : kCheckInvalid;
    } else if (r.x.ax == pc98::kDosAccessDenied) {  // what MS-DOS answers for a directory
        result = list_directory(full);
    }
    std::strcpy(path, full);
    return result;
}

void txt_copy(char* dst, const char* src) {
    while ((*dst++ = *src++) != '\0') {
    }
}

void txt_copy_twin(char* dst, const char* src) {
    txt_copy(dst, src);
}
