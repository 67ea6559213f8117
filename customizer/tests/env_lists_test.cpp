// The environment screens' option lists in their name forms with the 6 x 8 font value:
// the English title, and the last item for a value past the end (the list's row count
// and its text tables agree).
#include <gtest/gtest.h>

#include <string>

#include "customizer/operation_env_screen.h"
#include "customizer/screen_env_screen.h"
#include "customizer/startup_env_screen.h"
#include "customizer/tests/env_screen_machine.h"
#include "platform/text_screen.h"

namespace {

using customizer_test::EnvScreenMachine;

int16_t data_edit_shown(int16_t x, int16_t y, int16_t* value, const char** out) {
    return cus_opt_data_edit(x, y, value, out, 0);
}

struct EnvLists : EnvScreenMachine {};

TEST_F(EnvLists, EnglishTitlesAndLastItems) {
    struct Case {
        CusOptionList list;
        const char* title;
        const char* last;
    };
    const Case cases[] = {
        {cus_opt_start_mode, "DATA SET/EDIT", "Data Edit"},
        {cus_opt_data_set, "DATA SET", "Graphic String"},
        {data_edit_shown, "DATA EDIT", "Graphic Draw Order"},
        {cus_opt_text_change, "TEXT CHANGE", "Input Field"},
        {cus_opt_graphic_change, "GRAPHIC CHANGE", "String Draw Mode"},
        {cus_opt_insert_mode, "TEXT INSERT MODE", "Overwrite"},
        {cus_opt_message_bar_line, "MESSAGE BAR LINE", "NO LINE"},
        {cus_opt_text_width, "TEXT WIDTH", "40 Columns"},
        {cus_opt_text_lines, "TEXT LINE", "20 Line"},
        {cus_opt_text_font, "TEXT FONT", "6x8 type"},
        {cus_opt_fkey_line, "FUNCTION LINE DISP", "No Display"},
        {cus_opt_border_colour, "BORDER COLOR", "White"},
        {cus_opt_resolution, "Graphic Resolution", "200 Line"},
        {cus_opt_brightness_200, "200LINE HIGH", "High"},
        {cus_opt_grid_display, "GRID DISPLAY", "Display"},
        {cus_opt_grid_position, "GRID POSITION", "Bottom"},
        {cus_opt_grid_x_spacing, "GRID H SPACE", "2 Char"},
        {cus_opt_grid_y_spacing, "GRID V SPACE", "1 Line"},
        {cus_opt_grid_kind, "GRID KIND", "Mesh"},
        {cus_opt_grid_colour, "GRID COLOR", "Green(Plane)"},
        {cus_opt_display_mask, "DISPLAY MASK", "Cancel"},
        {cus_opt_message_bar_content, "MESSAGE BAR", "Data File Name"},
        {cus_opt_mouse_cursor, "MOUSE CURSOR FORM", "Cross"},
        {cus_opt_buzzer, "BUZZER SOUND", "ON"},
    };
    tv_set_font(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        int16_t value = 99;
        const char* text = nullptr;
        c.list(kOptTitleOnly, kOptTitleOnly, &value, &text);
        EXPECT_STREQ(text, c.title);
        c.list(kOptNameOnly, kOptNameOnly, &value, &text);
        EXPECT_STREQ(text, c.last);
        EXPECT_EQ(value, 99) << "a name form leaves the value";
    }
}

}  // namespace
