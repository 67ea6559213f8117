// The reader's hand-over into the customizer's settings image.
#include <cstring>

#include "customizer/settings_image.h"
#include "screendata/image_files.h"
#include "screendata/record_io.h"
#include "screendata/sd_reader.h"
#include "pc98/run_state.h"
#include "toolkit/message_box.h"

static_assert(sizeof(cfg_settings.cells) == sizeof(SdReadModel::cells));
static_assert(sizeof(cfg_settings.cell_tags) == sizeof(SdReadModel::cell_tags));

namespace {

// The scratch model: the settings keep what they hold until a file was read whole.
SdReadModel g_model;
void release_objects(SdReadModel& model) { sd_release_table(model.objects); }
PC98_RUN_STATE(g_model, release_objects);

// The settings' env fields by EnvKey - 1, as bytes: the packed blocks keep no alignment.
void* env_field(int index) {
    ScreenEnvironment& s = cfg_settings.screen;
    OperationEnvironment& o = cfg_settings.operation;
    void* fields[kSdEnvCount] = {
        &s.text_columns,         &s.text_lines,       &s.text_font,        &s.fkey_line,
        &s.border_colour,        &s.resolution,       &s.colour_mode,      &s.brightness_200,
        &o.text_column_origin,   &o.text_line_origin, &o.graphic_x_origin, &o.graphic_y_origin,
    };
    return fields[index];
}

void take_over() {
    for (int i = 0; i < kSdEnvCount; ++i) std::memcpy(env_field(i), &g_model.env[i], 2);
    const int16_t mode = cfg_settings.screen.colour_mode;
    if (mode >= 0 && mode <= 2) {
        const int entries = mode == 2 ? kSdPaletteSize : kSdPaletteSize / 2;
        std::memcpy(&cfg_settings.palette.words[mode * 8], g_model.palette, entries * 2);
    }
    std::memcpy(cfg_settings.paths.names[1], g_model.text_image_name, kSdNameSlot);
    std::memcpy(cfg_settings.paths.names[2], g_model.graphic_image_name, kSdNameSlot);
    std::memcpy(cfg_settings.cells, g_model.cells, sizeof g_model.cells);
    std::memcpy(cfg_settings.cell_tags, g_model.cell_tags, sizeof g_model.cell_tags);
    sd_free_objects(cfg_settings.objects);
    cfg_settings.objects = g_model.objects;
    g_model.objects = ObjectTable{nullptr, 0, kSdCustomizerLimit};
    cfg_settings.modified = 0;
}

// A slot's name, terminated inside the slot whatever it holds.
const char* slot_name(int slot) {
    char* name = cfg_settings.paths.names[slot];
    name[kSdNameSlot - 1] = '\0';
    return name;
}

}  // namespace

int16_t sd_read_file() {
    for (int i = 0; i < kSdEnvCount; ++i) std::memcpy(&g_model.env[i], env_field(i), 2);
    g_model.objects = ObjectTable{nullptr, 0, kSdCustomizerLimit};
    if (sd_read_screen(slot_name(0), g_model)) return 1;
    take_over();
    return 0;
}

int16_t sd_load_text_image() { return sd_load_text_image(slot_name(1)); }
int16_t sd_load_graphic_image() { return sd_load_graphic_image(slot_name(2)); }

void sd_use_message_box() {
    sd_report = [](int16_t message) { msg_show(message); };
}
