// The eight value lists of the data attributes (graph-character mode, ruled-line type,
// input-field type, the draw attributes of lines, rectangles, circles and fans, and the
// graphic-string draw mode). Each stored value is the index of its item, so a list is
// opened straight on the setting. Both attribute screens edit and name values with them.
#pragma once

#include <cstdint>

// (-1, -1) runs the list centred with the bar on *value: 13 stores the chosen index, 27
// leaves *value. (-2, -2) draws nothing and puts the name of *value's item into *out.
// Texts follow the current font value (English with 6).
int16_t cus_opt_graph_char(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_ruled_line(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_input_field(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_line_draw(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_rect_draw(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_circle_draw(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_fan_draw(int16_t x, int16_t y, int16_t* value, const char** out);
int16_t cus_opt_string_draw_mode(int16_t x, int16_t y, int16_t* value, const char** out);

// The highest value of the draw lists, as the drawing calls take them.
inline constexpr int16_t kAttrLastLineDraw = 1;
inline constexpr int16_t kAttrLastRectDraw = 4;
inline constexpr int16_t kAttrLastCircleDraw = 3;  // circles and fans
inline constexpr int16_t kAttrLastDrawMode = 4;
