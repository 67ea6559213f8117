// A machine for the engines' tests: graphics package and bus mouse installed, text mode
// 80 x 25, the suite's key table on the console, the graphics layer and the mouse driver
// started, and the user's input given as a script (one step per input wait).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "pc98/console.h"
#include "pc98/cpu.h"
#include "platform/sjis.h"
#include "pc98/machine.h"
#include "pc98/script.h"
#include "pc98/video/bus_mouse.h"
#include "pc98/video/grpkg.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "toolkit/message_box.h"

namespace tkengine_test {

inline pc98::MachineConfig quiet_traced() {
    pc98::MachineConfig cfg;
    cfg.trace = true;
    cfg.console_out = [](std::string_view) {};
    return cfg;
}

// The script ran out before the engine returned.
inline constexpr int kScriptEnded = -100;

struct EngineMachine : ::testing::Test {
    pc98::Machine m{quiet_traced()};
    pc98::MachineScope scope{m};
    std::unique_ptr<pc98::ScriptInput> input;

    EngineMachine() {
        pc98::video::install_graphics(m, nullptr, pc98::video::GraphicsOptions{});
        pc98::video::install_mouse(m, true);
        tv_init();
        gr_call_block = GraphicsCallBlock{};
        EXPECT_EQ(gr_init(), 0);
        EXPECT_EQ(gr_set_screen(3, 0, 0, 0), 0);  // 640 x 400: a cell is 8 x 16 pixels
        kb_saved_key_table = KeyDefTable{};
        kb_install_keys(0, nullptr);
        ms_state = kMouseStartState;
        ms_tick = 0;
        EXPECT_EQ(ms_init(), 0);
        ev_last_shifts[0] = ev_last_shifts[1] = ev_last_shifts[2] = 0;
        bz_enabled = 1;
        help_enabled = 0;
    }
    ~EngineMachine() override {
        m.set_input_source(nullptr);
        ms_term();
        gr_set_error_hook(nullptr);
    }

    // Runs `engine` with the script's steps as the user's input; kScriptEnded when the
    // steps ran out first.
    int run(const std::string& script, const std::function<int()>& engine) {
        pc98::ScriptParse parse = pc98::parse_script(script);
        EXPECT_TRUE(parse.ok()) << parse.error;
        input = std::make_unique<pc98::ScriptInput>(m, parse.steps, nullptr, nullptr);
        m.set_input_source(input.get());
        int result;
        try {
            result = engine();
        } catch (const pc98::ProgramExit&) {
            result = kScriptEnded;
        }
        m.set_input_source(nullptr);
        return result;
    }

    // Script lines that put the pointer on the middle of text cell (col, row); the mouse
    // travels there in steps over some ticks.
    static std::string move_to_cell(int col, int row) {
        return "move " + std::to_string(col * 8 + 4) + " " + std::to_string(row * 16 + 8) +
               "\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\n";
    }

    static int attr_at(int col, int row) {
        return pc98::peekb(tv_state.attrs + (row * kTextRowBytes + col * 2));
    }
    static int code_at(int col, int row) {
        return pc98::peekb(tv_state.codes + (row * kTextRowBytes + col * 2));
    }
    // The single-byte characters of a row from col on, as text.
    static std::string text_at(int col, int row, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += char(code_at(col + i, row));
        return s;
    }
    // Columns of a row holding attr, from first to last.
    static std::pair<int, int> attr_span(int row, int attr) {
        int first = -1, last = -1;
        for (int c = 0; c < 80; ++c)
            if (attr_at(c, row) == attr) {
                if (first < 0) first = c;
                last = c;
            }
        return {first, last};
    }
    bool beeped() const { return !m.trace.port_writes(0x37).empty(); }
};

}  // namespace tkengine_test
