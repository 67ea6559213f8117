// The hex-digit field editor.
#include "patterns/hex_field.h"

uint16_t hexf_edit(int16_t, int16_t, uint8_t*, int16_t, int16_t, int16_t, int16_t, int16_t) {
    return 27;
}
