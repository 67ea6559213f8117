// The customizer's command line: switches that set start-up and screen fields of the
// settings image, and names of settings files that are loaded at once, left to right.
#pragma once

#include <cstdint>

// The longest settings-file name taken from the command line; a longer one is ignored.
inline constexpr int kCusNameMax = 256;

// The number after a switch letter as the standard decimal conversion reads it (blanks
// and tabs skipped, an optional sign, digits up to the first other character, none
// giving 0), kept to its low 16 bits as a signed value.
int16_t cus_switch_number(const char* text);

// Applies one switch letter (upper case) with its number to the settings image; any
// other letter changes nothing.
void cus_apply_switch(char letter, int16_t n);

// Applies argv[1] .. argv[argc - 1] to the settings image in turn.
void cus_parse_command_line(int16_t argc, char** argv);
