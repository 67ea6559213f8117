// Writing the workspace's screen as one screen-data file: the converter's whole-file
// writer over the module's block, pair and object writers, which report nothing and
// leave any older file of the name untouched when a write fails.
#pragma once

#include <cstdint>

// Forces KVR onto name in place and writes the file: 0, or 1 on any failure.
int16_t cnv_write_screen_file(char* name);
// The first n bytes of the write buffer; 1 (file closed) on failure.
int16_t cnv_write_block(uint16_t n);
int16_t cnv_write_env_pair(uint16_t key, uint16_t value);

// The rows and columns the TXT scan covers: the env values read as signed words and
// clamped to the layer.
int cnv_scan_columns(uint16_t env_columns);
int cnv_scan_rows(uint16_t env_lines);
