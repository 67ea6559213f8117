// Line-pattern files: the 100 line patterns of the pattern store, raw (200 bytes, little-
// endian words, pattern 0 first) or as text (one line of four upper-case hexadecimal
// digits per pattern). Each shows its own message on failure and returns 0 on success,
// 1 on failure: 3 when the file cannot be opened, 4 when it cannot be read whole (the
// patterns and the editor as they were), 5 when it cannot be written whole (the file as it
// was, the modified flag kept). A successful read resets the editor as after a Load; a
// successful write clears the modified flag.
#pragma once

#include <cstdint>

int16_t line_read_raw(const char* path);
int16_t line_read_text(const char* path);
int16_t line_write_raw(const char* path);
int16_t line_write_text(const char* path);
