// The graphic colour picker: a full screen of colour swatches, one per palette entry of
// the current colour mode, on which the user picks the colour of one drawing kind.
#pragma once

#include <cstdint>

inline constexpr int kColourKinds = 17;

// The colour-kind words the title is made of, by kind 0-16.
extern const char* const cus_colour_kind_names[kColourKinds];

// Runs the picker with the title of kind: 13 stores the chosen swatch index in *colour,
// 27 leaves it. The screen is left as it is.
int16_t cus_pick_colour(int16_t* colour, int16_t kind);

// Parts of the running picker.
int16_t cus_colour_on_mouse();
int16_t cus_colour_on_key();
// At the current swatch: fill nonzero draws the swatch filled with colour, fill 0 only its
// two outlines in colour (the mark).
void cus_colour_paint_cell(int16_t fill, int16_t colour);
