// Reading the old three-file data set (header KVE, cells KVT, objects KVG) into the
// workspace as it is. Each reader forces its extension onto the name in place; each
// returns 0, or 1 on failure, and prints nothing.
#pragma once

#include <cstdint>

// Header, cells and objects in turn; 1 at the first that fails. version: 20, 30 or 31.
int16_t cnv_read_source(char* name, int16_t* version);
int16_t cnv_read_header(char* name, int16_t* version);
int16_t cnv_read_cells(char* name);
int16_t cnv_read_objects(char* name);

// The defaults a 2.0 header gets for the fields it lacks (those of the customizer).
inline constexpr int16_t kV20TextColumns = 80;
inline constexpr int16_t kV20TextFont = 7;
inline constexpr int16_t kV20FkeyLine = 1;
inline constexpr int16_t kV20Resolution = 3;
inline constexpr int16_t kV20Brightness = 0;
