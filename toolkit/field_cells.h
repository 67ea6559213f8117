// The cell editing both text fields share: a row of n edit cells (n - 1 the last that
// holds text) with a cursor cell, the insert gap, the halves of double-width characters,
// the key dispatch of an edit and the painting of an armed field.
#pragma once

#include <cstdint>

#include "platform/events.h"
#include "platform/sjis.h"

// The attribute of a cell a field blanks or fills.
inline constexpr int16_t kFieldCellAttr = 0xE1;

void fc_set_cell(TextCell* cells, int16_t i, int16_t c0, int16_t c1, int16_t kind);
void fc_blank_cell(TextCell* cells, int16_t i);

// Pulls the cells after cursor + k back to the cursor, blanking the k cells freed at the
// end; with cursor + k at the end the k cells from the cursor become end cells.
void fc_close_gap(TextCell* cells, int16_t n, int16_t cursor, int16_t k);
// Pushes the cells from the cursor k cells on (the insert mode's gap); a double-width
// character in the last cells is dropped first, so that no half of it is left.
void fc_open_gap(TextCell* cells, int16_t n, int16_t cursor, int16_t k);
// After k cells were written at the cursor: a right half they left without its left half
// becomes a blank, and a left half in the last cell (its right half cut off) goes.
void fc_fix_halves(TextCell* cells, int16_t n, int16_t cursor, int16_t k);
// Clears the cells before the cursor and closes the gap they leave.
void fc_delete_to_start(TextCell* cells, int16_t n, int16_t cursor);

void fc_toggle_insert(int16_t* insert);

// The steps a field takes for its editing keys.
struct FieldSteps {
    void (*right)();
    void (*left)();
    void (*toggle_insert)();
    void (*del)();
    void (*backspace)();
    void (*clear)();
    void (*delete_to_end)();
    void (*delete_to_start)();
    // A typed character: 0, or a key code it gave back that is to be handled as a key.
    int16_t (*type_char)();
};

// Acts on the event code with the field's steps; true when the code ends the edit. A
// function key's code is replaced by its byte.
bool fc_act(EventRecord* event, const FieldSteps& steps);

// The attributes of a field with OK cells: the field's `width` cells at (x, y) and the
// four OK cells at (ok_x, ok_y) show whether SHIFT arms the field. Nothing without OK cells.
void fc_paint_armed(const EventRecord& event, int16_t x, int16_t y, int16_t width, int16_t ok_x,
                    int16_t ok_y, int16_t attr_edit, int16_t attr_armed);
