#include "customizer/customizer_main.h"

#include <cstring>

#include "customizer/command_line.h"
#include "customizer/main_menu.h"
#include "customizer/settings_file.h"
#include "customizer/settings_image.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/paths.h"
#include "platform/text_screen.h"
#include "screendata/sd_reader.h"
#include "toolkit/tool_startup.h"

namespace {

// The default settings file: KAVRO.CFG in the program's own directory. A program path
// that does not fit the image's path is not taken; the name then stands alone.
void set_default_settings_path(const char* program) {
    char* path = cfg_settings.path;
    if (program && std::strlen(program) <= size_t(kCusNameMax)) txt_copy(path, program);
    else path[0] = '\0';
    path_replace_name_max(path, "KAVRO.CFG", kCusNameMax);
}

}  // namespace

int cus_main(int argc, char** argv) {
    // The screen-data reader linked into the customizer reports through the message box.
    sd_use_message_box();
    set_default_settings_path(argc > 0 ? argv[0] : nullptr);
    cfg_set_defaults();
    cus_parse_command_line(int16_t(argc), argv);
    cus_update_palette_size();

    int16_t colour_mode = cfg_colour_mode();
    if (tool_start(&colour_mode, ms_xor_cursor) != 0) return kToolStartFailed;
    gr_copy_default_palettes(&cfg_settings.working_palette);
    // Only now is everything set up that the settings dump takes down again.
    gr_set_error_hook(cus_on_graphics_error);

    cus_menu_index = 0;
    cfg_settings.modified = 0;
    cus_run_main_menu();
    tool_shut_down();
    return 0;
}
