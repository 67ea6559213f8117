#include "customizer/command_line.h"

#include <cstring>

#include "customizer/settings_file.h"
#include "customizer/settings_image.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace {

// The value when it lies in lo..hi, else the fallback 0.
int16_t in_range_or_zero(int16_t n, int16_t lo, int16_t hi) {
    return n >= lo && n <= hi ? n : 0;
}

// A settings-file name: it replaces path, gets the extension CFG and is loaded. A name
// that does not fit path is ignored so that path never holds a cut name.
void take_settings_file(const char* name) {
    if (std::strlen(name) > size_t(kCusNameMax)) return;
    txt_copy(cfg_settings.path, name);
    path_set_extension(cfg_settings.path, "CFG", kCusNameMax);
    // The file's message-bar row is read with the text lines the file itself carries.
    if (cfg_load() == 0) cus_convert_message_bar_line(0);
}

}  // namespace

int16_t cus_switch_number(const char* text) {
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // Unsigned arithmetic wraps at 16 bits, which keeps exactly the low 16 bits.
    uint16_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) value = uint16_t(value * 10u + uint16_t(*p - '0'));
    if (negative) value = uint16_t(0u - value);
    return int16_t(value);
}

void cus_apply_switch(char letter, int16_t n) {
    StartupEnvironment& st = cfg_settings.startup;
    ScreenEnvironment& sc = cfg_settings.screen;
    switch (letter) {
    case 'B': sc.border_colour = in_range_or_zero(n, 0, 7); break;
    case 'C': sc.colour_mode = in_range_or_zero(n, 0, 2); break;
    case 'E':
        st.edit_kind = in_range_or_zero(n, 0, 12);
        st.start_mode = 1;
        break;
    case 'F': sc.text_font = n == 6 ? 6 : 7; break;
    case 'H': sc.brightness_200 = n == 0 ? 0 : 1; break;
    case 'R': sc.resolution = n == 200 ? 0 : 3; break;
    case 'S':
        st.set_kind = in_range_or_zero(n, 0, 12);
        st.start_mode = 0;
        break;
    case 'T': sc.text_lines = n == 20 ? 20 : 25; break;
    case 'W': sc.text_columns = n == 40 ? 40 : 80; break;
    default: break;
    }
}

void cus_parse_command_line(int16_t argc, char** argv) {
    for (int16_t i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] == '-' || arg[0] == '/') {
            // A lone switch character has no letter and changes nothing.
            if (arg[1] != '\0') cus_apply_switch(txt_to_upper(arg[1]), cus_switch_number(arg + 2));
        } else {
            take_settings_file(arg);
        }
    }
}
