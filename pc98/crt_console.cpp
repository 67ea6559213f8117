// Formatted output and the console's standard streams.
#include <cstdio>
#include <string>

#include "crt_stream.h"

namespace pc98::crt {

int vfprintf(FILE* f, const char* format, va_list args) {
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, format, args);
    if (n < 0) {
        va_end(again);
        return -1;
    }
    std::string text(size_t(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    text.resize(size_t(n));
    return fwrite(text.data(), 1, text.size(), f) == text.size() ? n : -1;
}

int fprintf(FILE* f, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = vfprintf(f, format, args);
    va_end(args);
    return n;
}

int vprintf(const char* format, va_list args) { return vfprintf(stdout_stream(), format, args); }

int printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = vfprintf(stdout_stream(), format, args);
    va_end(args);
    return n;
}

int puts(const char* s) {
    std::string line = std::string(s) + "\n";
    return fwrite(line.data(), 1, line.size(), stdout_stream()) == line.size() ? 0 : kEOF;
}

int putchar(int c) { return fputc(c, stdout_stream()); }

int getchar() { return fgetc(stdin_stream()); }

char* gets_bounded(char* buf, int n) {
    if (!buf || n <= 0) return nullptr;
    FILE* in = stdin_stream();
    int i = 0, c = 0;
    while ((c = fgetc(in)) != kEOF && c != '\n')
        if (i < n - 1) buf[i++] = char(c);  // the rest of a long line is dropped
    buf[i] = '\0';
    return c == kEOF && i == 0 ? nullptr : buf;
}

}  // namespace pc98::crt
