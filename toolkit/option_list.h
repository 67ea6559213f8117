// The option-list engine: every menu and single-choice list of the tools is a descriptor
// run by opt_choose, which draws it as a pop-up with a shadow and lets the user move a
// bar over its items with the keys or the mouse. Given special positions it only hands
// back the list's title or the name of a value, so that screens print a setting's name
// from the same record that edits it.
#pragma once

#include <cstdint>

#include "platform/events.h"

#pragma pack(push, 1)
struct OptionListDescriptor {
    const char* const* texts_jp;  // the title, then one text per item
    const char* const* texts_en;
    const char* hot_keys;  // one character per item, in item order
    int16_t width_jp;      // window width, frame included
    int16_t width_en;
    int16_t rows;  // item count + 2
    int16_t mode;  // one of the kOptMode values
};
#pragma pack(pop)
static_assert(sizeof(OptionListDescriptor) == 3 * sizeof(const char*) + 8);

enum : int16_t {
    kOptRunFirst = 0,   // interactive, the bar starts on the first item
    kOptRunValue = 1,   // interactive, the bar starts on the current value
    kOptShowFirst = 2,  // drawn without input, the bar on the first item
    kOptShowValue = 3,  // drawn without input, the bar on the current value
};

// Special positions of opt_choose.
inline constexpr int16_t kOptCentred = -1;
inline constexpr int16_t kOptNameOnly = -2;
inline constexpr int16_t kOptTitleOnly = -3;

// The engine's state while a list runs (lists do not nest); the event's code word
// doubles as the result word and keeps the last result between runs.
struct OptionListState {
    const OptionListDescriptor* descriptor;
    EventRecord event;
    int16_t current;
    int16_t last;  // rows - 3
    int16_t bar_left, bar_right, bar_top, bar_bottom;
};
extern OptionListState opt_state;

// The lists the tools share.
extern const OptionListDescriptor tile_edit_menu;
extern const OptionListDescriptor line_edit_menu;
extern const OptionListDescriptor lst_edit_menu;
extern const OptionListDescriptor opt_colour_mode_list;

// Draws (and for the interactive modes runs) the list at (x, y), or centred at (-1, -1):
// 13 chosen (*value set), 27 cancelled, 0 for the modes that only show. (-3, -3) puts the
// title into *name and draws nothing; any other negative pair puts the value's text
// there. Every form but (-3, -3) ends with *name on the text of *value's item.
int16_t opt_choose(int16_t x, int16_t y, int16_t* value, const char** name,
                   const OptionListDescriptor* descriptor);
// The colour-mode list, offered only on the sixteen-colour board unless a name form or
// the centred form is asked for; otherwise message 8 and 27.
int16_t opt_colour_mode(int16_t x, int16_t y, int16_t* value, const char** name);

// The event handlers of the running list: 13 accept, 27 cancel, anything else goes on.
int16_t opt_mouse();
int16_t opt_key();
// Fills the bar area of the current item's row with attr.
void opt_paint_bar(int16_t attr);
