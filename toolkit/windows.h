// Windows of the toolkit: panels, the standard frame, the shadow ring, the key guide on
// the last row, pop-up windows with a title and an OK label, and the full-screen window
// every settings screen, list and picker starts from. Each draws into text video memory
// and, under its box, the graphics screen; none keeps state of its own.
// Coordinates are text columns and rows with inclusive corners (x1, y1)-(x2, y2).
#pragma once

#include <cstdint>

// Attributes of the toolkit's boxes.
inline constexpr int16_t kWinAttrBorder = 0x85;  // green reversed: frame and panel borders
inline constexpr int16_t kWinAttrInside = 0xE1;  // white: frame inside, OK label
inline constexpr int16_t kWinAttrTitle = 0xA5;   // cyan reversed: titles
inline constexpr int16_t kWinAttrGuide = 0xE5;   // white reversed: key-guide boxes
inline constexpr int16_t kWinAttrShadow = 0x21;  // blue: the shadow ring

// The key guide: ten boxes of six columns on row 24 (f1-f5, a gap, f6-f10).
inline constexpr int kWinKeyGuideBoxes = 10;
inline constexpr int16_t kWinKeyGuideRow = 24;
inline constexpr int16_t kWinKeyGuideWidth = 6;
extern const int16_t win_key_guide_columns[kWinKeyGuideBoxes];

// The OK labels, six columns each: [0] for the font value 7, [1] for any other.
extern const char* const win_ok_labels[2];

// A box with a border of outer_attr and an inside of inner_attr over a pixel rectangle
// filled with colour. Hides the mouse pointer first; the text cursor is left alone.
void win_panel(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t outer_attr,
               int16_t inner_attr, int16_t colour);
// The standard frame: green reversed border, white blank inside, the graphics under it
// cleared; double-width characters cut at its left and right edges are removed.
void win_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Blue attributes on the ring one cell around the box, clipped to columns 0-79 and rows
// 0-24; codes are kept.
void win_shadow(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Ten white reversed blank boxes on row 24.
void win_key_guide();
// A pop-up: shadow (when shadow is 1), frame, "<title>" over the top border, and the OK
// label ending one column left of the bottom-right corner (when ok is 1).
void win_window(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* title, int16_t ok,
                int16_t shadow);
// The full-screen window at 80 x 25 with the font value 7 and a cleared 640 x 400
// graphics page: one frame over rows 0-23, or (two_bars not 0) a one-row bar on row 0 and
// one on row 23; the key guide; the title at (1, 0); the OK label at (73, 23) when ok is 1.
void win_screen(const char* title, int16_t ok, int16_t two_bars);
