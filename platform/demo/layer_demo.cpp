// A small program on the platform layer, started as the tools start: it draws text and
// graphics, follows the mouse with the exclusive-or pointer and reads events, showing
// each one on the text screen. A left click drops a circle, a right click clears the
// circles, ESC ends.
#include "pc98/crt.h"
#include "pc98/runner.h"
#include "pc98/video/attach.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"

namespace {

void draw_screen() {
    gr_clear();
    tv_set_attr(0xA5);
    tv_put_string_at(0, 0, " platform layer: click left / right, keys are shown, ESC ends ");
    tv_set_attr(0xE1);
    for (int16_t c = 0; c < 8; ++c)
        gr_box(int16_t(40 + c * 70), 40, int16_t(90 + c * 70), 80, c, 2, 0, 0, nullptr);
    gr_box(40, 100, 600, 360, 7, 0, 0, 0, nullptr);
    gr_ellipse(320, 230, 120, 80, 6, 0, 0, nullptr);
}

int16_t start() {
    tv_init();
    tv_set_mode(80, 25);
    tv_show_cursor(0);
    if (gr_init() != 0) {
        tv_term();
        pc98::crt::printf("graphics cannot be started.\n\r");
        return 1;
    }
    gr_set_screen(3, 0, 0, 1);
    gr_set_colours(7, 0, 0, gr_has_16_colours() ? 2 : 0);
    if (ms_init() != 0) {
        gr_term();
        tv_term();
        pc98::crt::printf("no mouse.\n\r");
        return 1;
    }
    ms_set_cursor_drawer(ms_xor_cursor);
    ms_set_range(0, 0, 639, 399);
    kb_install_keys(1, nullptr);
    kb_disable_stop();
    return 0;
}

void stop() {
    kb_restore_keys();
    ms_term();
    gr_term();
    tv_term();
    kb_restore_stop();
}

int demo_main(int, char**) {
    if (start() != 0) return 1;
    draw_screen();
    bz_beep(0x5FFF);
    EventRecord e{};
    while (true) {
        ms_show(1);
        uint16_t code = ev_read(&e);
        if (code == 0x1B) break;
        if (code == kEventMouse) {
            tv_printf_at(0, 23, "mouse %3d,%3d  left %2d right %2d", e.x, e.y, e.left, e.right);
            if (e.left) {
                ms_show(0);
                gr_ellipse(e.x, e.y, 10, 10, 4, 1, 0, nullptr);
            } else if (e.right) {
                ms_show(0);
                draw_screen();
            }
        } else if (code == kEventShift) {
            tv_printf_at(0, 24, "shift %d ctrl %d grph %d      ", e.shift, e.ctrl, e.grph);
        } else {
            tv_printf_at(0, 24, "key %02Xh                     ", code);
        }
    }
    ms_show(0);
    stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return pc98::run_program(argc, argv, {"LAYERDMO", demo_main, pc98::video::attach});
}
