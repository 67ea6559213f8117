// The ten kind menus of the data-setting attribute screen: a small centred list of one
// data kind's attributes whose entries open the editor that fits the value (text
// attribute editor, colour picker, value list, line- or tile-pattern picker). Each
// returns the menu's result when it is not 13, else the result of the editor it opened.
// Values are edited in place; tiles are 32 bytes.
#pragma once

#include <cstdint>

#include "toolkit/path_block.h"
#include "toolkit/pattern_set.h"

// The entry chosen last (the menus run with the bar on their first entry) and the text
// the list engine hands back, shared by all ten menus.
extern int16_t cus_kind_menu_index;
extern const char* cus_kind_menu_text;

int16_t cus_attr_menu_text_string(int16_t* attr, int16_t* graph_char_mode);
int16_t cus_attr_menu_ruled_line(int16_t* attr, int16_t* ruled_line_type);
int16_t cus_attr_menu_input_field(int16_t* attr, int16_t* input_field_type);
int16_t cus_attr_menu_line(int16_t* colour, int16_t* draw, uint16_t* pattern, PatternSet* set,
                           PathBlock* paths);
int16_t cus_attr_menu_rect(int16_t* colour, int16_t* draw, int16_t* paint_colour,
                           uint16_t* line_pattern, uint8_t* tile, int16_t* tile_length,
                           PatternSet* set, PathBlock* paths);
int16_t cus_attr_menu_circle(int16_t* colour, int16_t* draw, int16_t* paint_colour, uint8_t* tile,
                             int16_t* tile_length, PatternSet* set, PathBlock* paths);
int16_t cus_attr_menu_fan(int16_t* colour, int16_t* draw, int16_t* paint_colour, uint8_t* tile,
                          int16_t* tile_length, PatternSet* set, PathBlock* paths);
int16_t cus_attr_menu_paint(int16_t* paint_colour, int16_t* edge_colour);
int16_t cus_attr_menu_tile_paint(uint8_t* tile, int16_t* tile_length, int16_t* edge_colour,
                                 PatternSet* set, PathBlock* paths);
int16_t cus_attr_menu_graphic_string(int16_t* string_colour, int16_t* back_colour,
                                     int16_t* draw_mode);
