// The form every option list of the environment screens shares.
#pragma once

#include <cstdint>

// (-1, -1) runs the list centred with the bar on *value and stores the chosen index (13)
// or leaves *value (27); (-3, -3) puts the list's title into *out; (-2, -2) puts the name
// of item *value into *out. Texts follow the current font value (English with 6).
using CusOptionList = int16_t (*)(int16_t x, int16_t y, int16_t* value, const char** out);
