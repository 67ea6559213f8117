#include "toolkit/tool_startup.h"

#include "pc98/crt.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "toolkit/startup_texts.h"

namespace {

// The text screen ended (and the package, once started), then the failure's line.
int start_failed(bool graphics_started, const char* line) {
    if (graphics_started) gr_term();
    tv_term();
    pc98::crt::printf("%s", line);
    return kToolStartFailed;
}

// The package started: the mode every tool uses and the colours; 0 when it took both.
int16_t set_up_graphics(int16_t* colour_mode) {
    if (*colour_mode == kToolBoardColours) *colour_mode = gr_has_16_colours() ? 2 : 0;
    if (gr_set_screen(3, 0, 0, 1) != 0) return 1;
    return gr_set_colours(7, 0, 0, *colour_mode) != 0 ? 1 : 0;
}

}  // namespace

int tool_start(int16_t* colour_mode, CursorDrawer drawer) {
    tv_init();
    tv_set_mode(80, 25);
    tv_show_cursor(0);
    if (gr_init() != 0) return start_failed(false, kStartGraphicsFailed);
    // No error hook is in place yet: a failing call here is a start-up failure.
    if (set_up_graphics(colour_mode) != 0) return start_failed(true, kStartGraphicsFailed);
    if (ms_init() != 0) return start_failed(true, kStartMouseFailed);
    ms_set_cursor_drawer(drawer);
    ms_set_range(0, 0, 639, 399);
    kb_install_keys(1, nullptr);
    kb_disable_stop();
    return 0;
}

void tool_shut_down() {
    // Nothing may reach an error hook while the machine is being given back.
    gr_set_error_hook(nullptr);
    kb_restore_keys();
    ms_term();
    gr_term();
    tv_term();
    kb_restore_stop();
}
