// The display pieces the two attribute screens share: the rule that separates the text
// kinds from the graphic kinds, the breakdown of a text attribute into its colour and
// five flags, a numbered colour value and a labelled value name.
#pragma once

#include <cstdint>

// Colour-value labels of cus_show_colour_value.
enum : int16_t {
    kColourLabelDot = 0,
    kColourLabelLine = 1,
    kColourLabelPaint = 2,
    kColourLabelEdge = 3,
    kColourLabelString = 4,
    kColourLabelBack = 5,
};

// The rule text in green at (col, row); the current attribute is left at green, so the
// caller sets its own again.
void cus_draw_rule(int16_t col, int16_t row);
// The attribute header at (col, row), the colour name over its first blanks at col + 7
// and a mark ("X" off, "O" on) after each flag's colon at col + 17, 24, 31, 38 and 45,
// all in the current attribute.
void cus_show_text_attr(int16_t col, int16_t row, int16_t attr);
// "label:value  " at the text cursor; a label outside 0-5 writes no label.
void cus_show_colour_value(int16_t label, int16_t value);
// "label:name  " at (col, row).
void cus_show_value_name(int16_t col, int16_t row, const char* label, const char* name);

// A copy of the 32 bytes of tile in machine memory, where the drawing calls take their
// tiles from; valid until the next call.
const uint8_t* cus_machine_tile(const uint8_t* tile);
// A stored tile length as the drawing calls take it: brought into 0-32, so that no call
// reads past the 32 bytes of a tile, and at least 4 in the 16-colour mode, as the pattern
// picker draws it. The stored length stays.
int16_t cus_tile_length(int16_t length);
