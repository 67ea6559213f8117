// KAVRO.CFG named on the customizer's command line (see settings_target.h).
#include "customizer/command_line.h"
#include "fuzz/settings_target.h"

namespace {

void check(const uint8_t*, size_t size) {
    {
        fuzz::Rig rig;
        fuzz::default_settings();
        const SettingsImage before = cfg_settings;
        char program[] = "CUSTOMIZ", name[] = "IN";
        char* argv[] = {program, name, nullptr};
        cus_parse_command_line(2, argv);
        if (size < size_t(kCfgFileSize)) {
            fuzz::require_unchanged_but_path(before);
            return;
        }
        fuzz::require_settings_read_back();
    }
    fuzz::require_user_end(fuzz::run_customizer({"IN"}, fuzz::settings_walk()),
                           "the customizer on the settings file");
}

}  // namespace

const fuzz::Target fuzz::target = {"IN.CFG", fuzz::make_settings_seeds, check};
