#include "customizer/customizer_main.h"

#include <cstring>

#include "customizer/command_line.h"
#include "customizer/main_menu.h"
#include "customizer/settings_file.h"
#include "customizer/settings_image.h"
#include "pc98/crt.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/paths.h"
#include "platform/text_screen.h"
#include "screendata/sd_reader.h"
#include "toolkit/startup_texts.h"

namespace {

constexpr int kStartFailed = 1;


// The default settings file: KAVRO.CFG in the program's own directory. A program path
// that does not fit the image's path is not taken; the name then stands alone.
void set_default_settings_path(const char* program) {
    char* path = cfg_settings.path;
    if (program && std::strlen(program) <= size_t(kCusNameMax)) txt_copy(path, program);
    else path[0] = '\0';
    path_replace_name_max(path, "KAVRO.CFG", kCusNameMax);
}

// The graphics in the mode every tool uses; 0 when the package took both calls.
int16_t set_up_graphics() {
    if (gr_set_screen(3, 0, 0, 1) != 0) return 1;
    return gr_set_colours(7, 0, 0, cfg_colour_mode()) != 0 ? 1 : 0;
}

int graphics_failed(bool started) {
    if (started) gr_term();
    tv_term();
    pc98::crt::printf("%s", kStartGraphicsFailed);
    return kStartFailed;
}

void set_up_text_screen() {
    tv_init();
    tv_set_mode(80, 25);
    tv_show_cursor(0);
}

void shut_down() {
    // Nothing may reach the dump while the machine is being given back.
    gr_set_error_hook(nullptr);
    kb_restore_keys();
    ms_term();
    gr_term();
    tv_term();
    kb_restore_stop();
}

}  // namespace

int cus_main(int argc, char** argv) {
    // The screen-data reader linked into the customizer reports through the message box.
    sd_use_message_box();
    set_default_settings_path(argc > 0 ? argv[0] : nullptr);
    cfg_set_defaults();
    cus_parse_command_line(int16_t(argc), argv);
    cus_update_palette_size();

    set_up_text_screen();
    if (gr_init() != 0) return graphics_failed(false);
    // The package reports to no hook yet: a failure here is a start-up failure.
    if (set_up_graphics() != 0) return graphics_failed(true);
    gr_copy_default_palettes(&cfg_settings.working_palette);
    if (ms_init() != 0) {
        gr_term();
        tv_term();
        pc98::crt::printf("%s", kStartMouseFailed);
        return kStartFailed;
    }
    ms_set_cursor_drawer(ms_xor_cursor);
    ms_set_range(0, 0, 639, 399);
    kb_install_keys(1, nullptr);
    kb_disable_stop();
    // Only now is everything set up that the settings dump takes down again.
    gr_set_error_hook(cus_on_graphics_error);

    cus_menu_index = 0;
    cfg_settings.modified = 0;
    cus_run_main_menu();
    shut_down();
    return 0;
}
