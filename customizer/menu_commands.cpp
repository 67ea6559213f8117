// The main menu's commands: the setting screens on their blocks, the colour mode and
// palette, and loading and saving the settings file through the name prompt.
#include <cstring>

#include "customizer/data_change_attr_screen.h"
#include "customizer/data_set_attr_screen.h"
#include "customizer/file_names_screen.h"
#include "customizer/function_keys_screen.h"
#include "customizer/main_menu.h"
#include "customizer/operation_env_screen.h"
#include "customizer/palette_editor.h"
#include "customizer/screen_env_screen.h"
#include "customizer/settings_file.h"
#include "customizer/settings_image.h"
#include "customizer/startup_env_screen.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "platform/text_screen.h"
#include "toolkit/file_prompt.h"
#include "toolkit/line_field.h"
#include "toolkit/message_box.h"
#include "toolkit/option_list.h"
#include "toolkit/windows.h"

namespace {

constexpr int16_t kAccepted = 13;
constexpr int16_t kPathMax = 256;  // characters of path besides its NUL

// The setting screens, each on its block of the settings image; 13 when the screen
// ended with RETURN and wrote its work copy back.
int16_t startup_env_screen() { return cus_edit_startup_env(&cfg_settings.startup); }
int16_t screen_env_screen() { return cus_edit_screen_env(&cfg_settings.screen); }
int16_t operation_env_screen() { return cus_edit_operation_env(&cfg_settings.operation); }
int16_t data_set_attrs_screen() {
    return cus_edit_data_set_attrs(&cfg_settings.data_set_attrs, &cfg_settings.patterns,
                                   &cfg_settings.paths);
}
int16_t data_change_attrs_screen() {
    return cus_edit_data_change_attrs(&cfg_settings.data_change_attrs, &cfg_settings.patterns,
                                      &cfg_settings.paths);
}
// The palette editor at graphic line 160 on the palette set of the chosen colour mode
// (the set of mode m starts at word 8 m).
int16_t palette_editor() {
    return cus_edit_palette(160, cfg_settings.palette.words + 8 * cfg_colour_mode());
}
int16_t function_keys_screen() { return cus_edit_function_keys(&cfg_settings.function_keys); }
int16_t file_names_screen() { return cus_edit_file_names(&cfg_settings.paths); }

// The text-based screens run under the working palette and give the settings' palette
// back afterwards; a screen that changed the colour mode has the hardware follow first.
void run_text_screen(int16_t (*screen)()) {
    cfg_apply_palette(0);
    if (screen() == kAccepted) cfg_settings.modified = 1;
    cus_sync_colour_mode();
    cfg_apply_palette(1);
}

// The attribute screens show graphic samples in the settings' own colours.
void run_attribute_screen(int16_t (*screen)()) {
    if (screen() == kAccepted) cfg_settings.modified = 1;
}

}  // namespace

void cus_menu_startup_env() { run_text_screen(startup_env_screen); }
void cus_menu_screen_env() { run_text_screen(screen_env_screen); }
void cus_menu_operation_env() { run_text_screen(operation_env_screen); }
void cus_menu_data_set_attrs() { run_attribute_screen(data_set_attrs_screen); }
void cus_menu_data_change_attrs() { run_attribute_screen(data_change_attrs_screen); }
void cus_menu_function_keys() { run_text_screen(function_keys_screen); }
void cus_menu_file_names() { run_text_screen(file_names_screen); }

void cus_menu_palette() {
    // The list works on the setting itself: a mode chosen here stays when the palette
    // editor is cancelled.
    const char* name = nullptr;
    if (opt_colour_mode(kOptCentred, kOptCentred, &cfg_settings.screen.colour_mode, &name) !=
        kAccepted)
        return;
    gr_set_colours(7, 0, 0, cfg_colour_mode());
    // Choosing the mode loaded the package's own colours; the editor shows the settings'.
    // The menu is drawn again, which also programs them, so that nothing of the list is
    // left, its shadow ring on the menu's rows 9 and 15 included. Rows 10-13 take the
    // editor's band and row 14, where the list's bottom frame was, stays blank with them.
    cus_update_palette_size();
    cus_draw_menu();
    tv_clear_box(0, 10, 79, 14, kCusAttrItem);
    if (palette_editor() == kAccepted) cfg_settings.modified = 1;
}

int16_t cus_ask_settings_file() {
    int16_t columns = 0, rows = 0, font = 0;
    tv_get_mode(&columns, &rows, &font);
    int16_t y = int16_t((rows - 4) / 2);
    win_shadow(0, y, int16_t(columns - 1), int16_t(y + 2));
    win_panel(0, y, int16_t(columns - 1), int16_t(y + 2), kWinAttrBorder, kWinAttrInside, 0);
    tv_set_attr(kCusAttrTitle);
    tv_printf_at(1, y, "<%s\x96\xBC>", cus_settings_file_label);  // <%s名>
    bz_beep(kBeepOpen);

    char* path = cfg_settings.path;
    char before[sizeof(cfg_settings.path)];
    std::memcpy(before, path, sizeof before);
    if (fld_edit(1, int16_t(y + 1), path, int16_t(columns - 2), kCusAttrItem, kCusAttrItem, -1, -1,
                 int16_t(sizeof(cfg_settings.path))) != kAccepted)
        return 1;

    int16_t kind = path_kind(path);
    if (kind == kPathBlank || kind == kPathDir) {
        path_replace_name_max(path, "*.*", kPathMax);
        path_set_extension(path, "CFG", kPathMax);
    }
    if (kind != kPathPlain && fsel_browse(path, cus_settings_file_label) != kAccepted) {
        std::memcpy(path, before, sizeof before);
        return 1;
    }
    path_set_extension(path, "CFG", kPathMax);
    return 0;
}

void cus_menu_load_settings() {
    if (cus_ask_settings_file() != 0) return;
    if (cfg_settings.modified != 0 && msg_show(kMsgAbortEdit) != 'Y') return;
    msg_show(kMsgReading);
    int16_t result = cfg_load();
    if (result != kCfgOk) {
        // The settings and the modified flag stay as they were.
        msg_show(cfg_load_message(result));
        return;
    }
    cus_convert_message_bar_line(0);
    cfg_settings.modified = 0;
}

void cus_menu_save_settings() {
    if (cus_ask_settings_file() != 0) return;
    if (path_exists(cfg_settings.path) && msg_show(kMsgOverwrite) != 'Y') return;
    msg_show(kMsgWriting);
    cus_convert_message_bar_line(1);
    int16_t result = cfg_save();
    cus_convert_message_bar_line(0);
    if (result != kCfgOk) msg_show(cfg_save_message(result));
}
