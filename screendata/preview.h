// The preview of the screen held in the customizer's settings image: its text layer on
// the text screen and, on the graphics screen, the graphic image, the layout grid, the
// objects in drawing order and the selection handles of graphic editing, with a step
// mode that waits for the user before each row or object; and the rubber-band outline of
// an object being edited. Handles, outlines and the grid are one-plane BIOS lines.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The outline of the object being edited; the object's kind chooses the figure.
struct EditOutline {
    int16_t x1, y1;    // first point
    int16_t x2, y2;    // second point
    int16_t cx, cy;    // centre
    int16_t rx, ry;    // radii; for a rounded rectangle the corner radii
    int16_t unused[2];
    uint16_t object;   // index of the object in the table
};
#pragma pack(pop)
static_assert(sizeof(EditOutline) == 22);
static_assert(offsetof(EditOutline, object) == 20);

// Values of the display mask.
enum : int16_t {
    kSdHideText = 0,
    kSdHideGraphics = 1,
    kSdHideAll = 2,
    kSdHideNothing = 3,
};

// The step value passed to a layer: 1 waits before each row or object.
inline constexpr int16_t kSdStepMode = 1;

// Hides the text cursor, clears the text screen and, unless the display mask hides the
// text, loads the text image and writes every row that holds a cell.
void sd_draw_text_layer(int16_t step);
// Hides the mouse cursor (it stays hidden), sets the colours and palette, clears the
// page and, unless the display mask hides the graphics, draws image, grid, objects and
// handles.
void sd_draw_graphic_layer(int16_t step);
struct GraphicObject;
// Object `index` of the settings' table; null when there is none or its kind is not 3..12.
const GraphicObject* sd_preview_object(uint16_t index);
// One object of the table; a kind or draw value it does not know draws nothing.
void sd_draw_object(uint16_t index);
void sd_draw_selection_handles();
void sd_draw_edit_outline(const EditOutline* outline);
// The grid again when it is shown on top with redisplay, after objects went over it.
void sd_redraw_grid_on_top();
void sd_draw_grid();
// A 7 x 7 square outline centred on (x, y).
void sd_draw_handle(int16_t x, int16_t y);
// In step mode waits for a key, a shift change or a mouse button; ESC or the right
// button sets *step to 0, so that the rest is drawn without waiting.
void sd_step_wait(int16_t* step);
