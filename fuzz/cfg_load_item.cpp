// KAVRO.CFG read by the customizer's load item (see settings_target.h).
#include "customizer/main_menu.h"
#include "fuzz/settings_target.h"

namespace {

// The load item's name prompt emptied and given the input's name.
const std::string kNameTyped = "key ctrl+K\nkey ctrl+U\ntype IN\nkey RETURN\n";

void check(const uint8_t*, size_t size) {
    const bool whole = size >= size_t(kCfgFileSize);
    {
        fuzz::Rig rig;
        fuzz::default_settings();
        const SettingsImage before = cfg_settings;
        // A failure's message takes one key more.
        const auto loaded = rig.run(kNameTyped + "key RETURN\n", [] {
            cus_menu_load_settings();
            return 0;
        });
        fuzz::require(loaded.has_value(), "the load item waited for more than its name and a message");
        if (!whole) {
            fuzz::require_unchanged_but_path(before);
            return;
        }
        fuzz::require_settings_read_back();
    }
    // The bar stays on the load item; three steps down wrap round to the first item.
    const std::string load = "key UP\nkey UP\nkey UP\nkey RETURN\n" + kNameTyped + "key DOWN\nkey DOWN\nkey DOWN\n";
    fuzz::require_user_end(fuzz::run_customizer({}, load + fuzz::settings_walk()),
                           "the customizer after loading the settings file");
}

}  // namespace

const fuzz::Target fuzz::target = {"IN.CFG", fuzz::make_settings_seeds, check};
