// A row of hexadecimal digits edited in place on the text screen, two digits per byte,
// high nibble first; keys and endings as the one-line field.
#pragma once
#include <cstdint>

// Edits n digits (even, 4-64) of the n / 2 bytes at (x, y). ok_x < 0: no OK cells.
// Returns the ending key: 13, 32 (armed accept), 27 (bytes kept), or a moving key.
uint16_t hexf_edit(int16_t x, int16_t y, uint8_t* bytes, int16_t n, int16_t attr_edit,
                   int16_t attr_done, int16_t ok_x, int16_t ok_y);
