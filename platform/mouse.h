// The bus mouse driver: an interrupt handler on vector 15h that reads the buttons and
// movement counters, keeps the pointer within a range, publishes position and buttons and
// draws the pointer through a callback; the main flow's requests to show, hide and place
// the pointer; and the customizer's exclusive-or pointer.
#pragma once

#include <cstdint>

// Draws (show 1) or erases (show 0) the pointer with its hot spot at (x, y). Called only
// from the interrupt handler with interrupts disabled; writes video memory directly.
using CursorDrawer = void (*)(int16_t x, int16_t y, int16_t show);

#pragma pack(push, 1)
struct MouseState {
    int16_t x, y;           // published position; the main flow writes a request here
    int16_t left, right;    // FFFFh while the button is down, else 0
    int16_t show_request;   // 1 the pointer is wanted visible, 0 hidden
    int16_t min_x, min_y;   // movement range
    int16_t max_x, max_y;
    CursorDrawer drawer;
    int16_t drawn_x, drawn_y;  // the handler's own position, where a shown pointer is
    int16_t shown;             // 1 while the pointer is drawn
};
#pragma pack(pop)
static_assert(sizeof(MouseState) == 24 + sizeof(CursorDrawer));

// The start values of ms_state.
inline constexpr MouseState kMouseStartState = {320, 199, 0, 0, 0, 0, 0, 639, 399,
                                                nullptr, 320, 199, 0};

extern MouseState ms_state;
extern int16_t ms_tick;  // set by every interrupt, cleared by the main flow while it waits

// The pointer shapes: 32 rows of a left and a right byte each; shape 0 is the arrow.
extern const uint8_t ms_cursor_shapes[2][32][2];
// The show value of the exclusive-or pointer's last call (0 at start).
extern int16_t ms_xor_last_show;

// 1 when there is no mouse interface (nothing is changed), else 0 with the handler running.
int16_t ms_init();
void ms_term();
void ms_set_cursor_drawer(CursorDrawer drawer);
void ms_show(int16_t flag);
void ms_get_state(int16_t* x, int16_t* y, int16_t* left, int16_t* right);
void ms_set_position(int16_t x, int16_t y);
void ms_set_range(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void ms_wait_release();
void ms_wait_tick();

// The interrupt handler (vector 15h); not called by the program.
void ms_interrupt();

void ms_null_drawer(int16_t x, int16_t y, int16_t show);
// The arrow drawn by exclusive-or on the blue, red and green planes.
void ms_xor_cursor(int16_t x, int16_t y, int16_t show);
