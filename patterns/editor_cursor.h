// The editors' mouse pointer: an arrow with a black outline and a white body drawn straight
// into the graphics planes, saving the bytes it covers and putting them back on erase.
#pragma once
#include <cstdint>

// Mask and image of 32 rows, two bytes a row, left byte first; bit 7 the leftmost pixel.
extern const uint8_t ecur_arrow_shape[2][32][2];
// Per plane (blue, red, green, intensity): 1 gets the image, 0 only masked; -1 ends.
extern int16_t ecur_plane_flags[5];
// The bytes under a drawn pointer: per plane, 32 rows of 3 bytes.
extern uint8_t ecur_save_buffer[4][32][3];

// The CursorDrawer: show 1 draws at (x, y), 0 erases; a repeated value does nothing.
void ecur_draw(int16_t x, int16_t y, int16_t show);
// Pointer colour: bits 0-2 choose the planes that get the body.
void ecur_set_colour(int16_t colour);
// Back to the start state (erased, colour 7); for a program's start.
void ecur_reset();
