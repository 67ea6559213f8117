// The C library's side of the machine's services for the programs: buffered streams by
// DOS name in binary and text mode, formatted console output, the full-path function,
// directory search, disk free, the far heap and exit. One implementation with the
// INT 21h functions: the streams sit on DOS handles.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "memory.h"

namespace pc98::crt {

struct FILE;
FILE* stdin_stream();
FILE* stdout_stream();

inline constexpr int kEOF = -1;
inline constexpr int kSeekSet = 0, kSeekCur = 1, kSeekEnd = 2;

// Modes as the C library takes them: "r", "w", "a", "r+", "w+", "a+", each with "b"
// (binary) or "t"/nothing (text: CR LF on disk, '\n' in the program, Ctrl-Z ends a file).
FILE* fopen(const char* dos_name, const char* mode);
int fclose(FILE* f);
size_t fread(void* buf, size_t size, size_t count, FILE* f);
size_t fwrite(const void* buf, size_t size, size_t count, FILE* f);
int fgetc(FILE* f);
int fputc(int c, FILE* f);
int ungetc(int c, FILE* f);
char* fgets(char* buf, int n, FILE* f);
int fputs(const char* s, FILE* f);
int fprintf(FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));
int vfprintf(FILE* f, const char* format, va_list args);
int fflush(FILE* f);
int fseek(FILE* f, long offset, int whence);
long ftell(FILE* f);
int feof(FILE* f);
int ferror(FILE* f);
void clearerr(FILE* f);

int printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int vprintf(const char* format, va_list args);
int puts(const char* s);
int putchar(int c);
int getchar();
char* gets_bounded(char* buf, int n);  // a line of standard input without its '\n'

int remove(const char* dos_name);
int rename(const char* from, const char* to);
// Puts the file from in the place of to in one atomic step, replacing a file of that name
// (DOS's rename refuses one); a read-only file or a directory of that name is kept: 0 or -1.
int replace(const char* from, const char* to);
// A save's temporary file for dos_name, open for writing in mode ("w", "wb" or "wt"): a
// new file beside the one the name stands for, never an existing file, under a host name
// that no DOS name reaches and no listing shows. Null when it cannot be created.
FILE* fopen_temp(const char* dos_name, const char* mode);
// Closes a stream of fopen_temp. With keep, and once the close succeeded, its file takes
// the place of the name it was opened for, as replace puts a file; otherwise, or when
// that is refused, the file is removed (as fclose removes it). 0 once it is in place.
int fclose_temp(FILE* f, bool keep);

// The full form of a path into buf (at most maxlen bytes with the NUL); null on failure
// (an invalid drive, a result that does not fit).
char* fullpath(char* buf, const char* path, int maxlen);

// Directory search in the C library's form: the DOS find data, 43 bytes.
#pragma pack(push, 1)
struct ffblk {
    char ff_reserved[21];
    char ff_attrib;
    uint16_t ff_ftime;
    uint16_t ff_fdate;
    int32_t ff_fsize;
    char ff_name[13];
};
#pragma pack(pop)
static_assert(sizeof(ffblk) == 43);
int findfirst(const char* pattern, ffblk* block, int attrib);  // 0 or -1
int findnext(ffblk* block);

struct dfree {
    unsigned df_avail;  // free clusters
    unsigned df_total;  // clusters in all
    unsigned df_bsec;   // bytes per sector
    unsigned df_sclus;  // sectors per cluster (0xFFFF for an invalid drive)
};
void getdfree(unsigned char drive, dfree* out);  // drive 0 = current, 1 = A:

// The far heap, on MS-DOS memory. A null pointer when nothing is left.
FarPtr farmalloc(unsigned long size);
void farfree(FarPtr block);
unsigned long farcoreleft();

[[noreturn]] void exit(int status);

}  // namespace pc98::crt
