// The two settings-file targets (the file named on the customizer's command line, and
// the file the load item reads). A failed load leaves the settings image byte for byte
// as it was; an accepted file, saved, loads back the same blocks; and the customizer
// that loaded it opens every setting screen on its values (the pattern pickers and the
// palette editor among them) and ends only when the user quits.
#pragma once

#include <cstring>
#include <string>

#include "customizer/customizer_main.h"
#include "customizer/settings_file.h"
#include "customizer/settings_image.h"
#include "fuzz/rig.h"
#include "pc98/cpu.h"
#include "platform/paths.h"

namespace fuzz {

// The image as the customizer holds it before anything is loaded, on a sixteen-colour
// board.
inline void default_settings() {
    std::memset(&cfg_settings, 0, sizeof cfg_settings);
    const pc98::FarPtr caps(0, 0x054C);
    pc98::pokeb(caps, uint8_t(pc98::peekb(caps) | 7));
    cfg_set_defaults();
}

// The customizer's own defaults as seeds, and one with every choice at its far end.
inline void make_settings_seeds() {
    Rig rig;
    default_settings();
    cfg_write_file("DEFAULT.CFG");
    cfg_settings.screen.colour_mode = 2;
    cfg_settings.screen.text_lines = 20;
    cfg_settings.screen.text_columns = 40;
    cfg_settings.startup.message_bar_line = 18;
    cfg_settings.patterns.current_line = 99;
    cfg_settings.patterns.current_tile = 99;
    cfg_write_file("SIXTEEN.CFG");
}

// A failed load left the image as it was before, but for the path: that is the name
// given, whether or not its file was read.
inline void require_unchanged_but_path(const SettingsImage& before) {
    SettingsImage expected = before;
    std::memcpy(expected.path, cfg_settings.path, sizeof expected.path);
    require_same(&expected, &cfg_settings, sizeof expected, "a failed load changed the settings");
}

// The accepted file, saved and loaded again, gives the same blocks.
inline void require_settings_read_back() {
    uint8_t read[kCfgFileSize];
    cfg_copy_blocks(read);
    txt_copy(cfg_settings.path, "OUT.CFG");
    require(cfg_save() == kCfgOk, "the settings file is saved");
    default_settings();
    txt_copy(cfg_settings.path, "OUT.CFG");
    require(cfg_load() == kCfgOk, "the saved settings file loads");
    require(cfg_blocks_differ(read) == 0, "the settings read back");
}

// From the menu's first item: each setting screen opened and left with ESC in turn (in
// the data-change screen both pattern pickers take their pattern; the colour-mode list
// takes its mode and opens the palette editor), then the quit question answered Yes.
inline std::string settings_walk() {
    const char* inside[8] = {
        "", "", "", "",
        "key p\nkey RETURN\nkey t\nkey RETURN\n",
        "key RETURN\n",
        "", "",
    };
    std::string script;
    for (const char* keys : inside) script += std::string("key RETURN\n") + keys + "key ESC\nkey DOWN\n";
    return script + "key ESC\ntype Y\n";
}

inline int run_customizer(std::vector<std::string> args, const std::string& script) {
    return run_program({"CUSTOMIZ", cus_main}, std::move(args), script);
}

}  // namespace fuzz
