// The machines of the toolkit's tests. LayersRig: graphics package and bus mouse installed,
// text layer, graphics layer (640 x 400) and mouse driver started, the user's input given
// as a script (one step per input wait). EngineMachine: that rig as a test, with the
// suite's key table on the console, the bell on and key help off. HostDrive: a fresh host
// directory for drive A:, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pc98/console.h"
#include "pc98/cpu.h"
#include "pc98/devices/bus_mouse.h"
#include "pc98/machine.h"
#include "pc98/script.h"
#include "pc98/text_dump.h"
#include "pc98/video/display.h"
#include "pc98/video/grpkg.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sjis.h"
#include "platform/tests/graphics_fixture.h"
#include "platform/text_screen.h"
#include "testsupport/temp_drive.h"
#include "toolkit/message_box.h"

namespace tkengine_test {

inline pc98::MachineConfig quiet_traced() { return grlayer_test::traced_config(); }

// The trace on, the console quiet, and drive A: (also the current directory) on `root`.
inline pc98::MachineConfig drive_a_config(const std::filesystem::path& root) {
    return testsupport::drive_config(root, true);
}

// The script ran out before the engine returned.
inline constexpr int kScriptEnded = -100;

// A fresh, empty host directory for drive A:, removed afterwards. As a first base it
// exists before the machine that takes it as drive A:.
using HostDrive = testsupport::TempDir;

struct LayersRig {
    pc98::Machine m;
    pc98::MachineScope scope{m};
    pc98::video::GraphicsPackage& pkg =
        pc98::video::install_graphics(m, nullptr, pc98::video::GraphicsOptions{});
    pc98::video::GraphicsMemory& gm = *m.find<pc98::video::GraphicsMemory>();
    pc98::video::BusMouse& mouse = pc98::video::install_mouse(m, true);
    std::unique_ptr<pc98::ScriptInput> input;
    std::function<void(const std::string&)> on_snap;  // a "snap NAME" step of the script

    // `display_page` is the graphics page shown.
    explicit LayersRig(pc98::MachineConfig cfg = quiet_traced(), int16_t display_page = 0)
        : m(std::move(cfg)) {
        tv_init();
        EXPECT_EQ(gr_init(), 0);
        EXPECT_EQ(gr_set_screen(3, 0, 0, display_page), 0);  // a cell is 8 x 16 pixels
        EXPECT_EQ(ms_init(), 0);
    }
    ~LayersRig() { m.set_input_source(nullptr); }
    LayersRig(const LayersRig&) = delete;
    LayersRig& operator=(const LayersRig&) = delete;

    // Runs fn with `source` as the user's input, which stays the input source afterwards;
    // no result when the input ran out while fn still waited.
    std::optional<int> drive(pc98::InputSource* source, const std::function<int()>& fn) {
        m.set_input_source(source);
        try {
            return fn();
        } catch (const pc98::ProgramExit&) {
            return std::nullopt;
        }
    }
    // The script's steps as `input`, its snaps handed to on_snap.
    pc98::InputSource* script_input(const std::string& script) {
        pc98::ScriptParse parse = pc98::parse_script(script);
        EXPECT_TRUE(parse.ok()) << parse.error;
        input = std::make_unique<pc98::ScriptInput>(
            m, parse.steps,
            [this](const std::string& name) {
                if (on_snap) on_snap(name);
            },
            nullptr);
        return input.get();
    }
    std::optional<int> play(const std::string& script, const std::function<int()>& fn) {
        return drive(script_input(script), fn);
    }

    // Script lines that put the pointer on the middle of text cell (col, row); the mouse
    // travels there in steps over some ticks.
    static std::string move_to_cell(int col, int row) {
        return "move " + std::to_string(col * 8 + 4) + " " + std::to_string(row * 16 + 8) +
               "\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\n";
    }
    // A script of `line` n times.
    static std::string times(const std::string& line, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += line + "\n";
        return s;
    }
    // A click's release may still be pending when a script ends: the buttons go up and
    // the mouse interrupt sees it, so that the next run starts with both released.
    void settle() {
        if (pc98::PointerDevice* p = m.pointer()) {
            p->set_button(0, false);
            p->set_button(1, false);
        }
        m.pass_time(4 * pc98::kNsPerTick);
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
    // Code and attribute of each cell of the box, row by row.
    static std::vector<uint8_t> box_cells(int left, int top, int right, int bottom) {
        std::vector<uint8_t> v;
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c) {
                v.push_back(uint8_t(code_at(c, r)));
                v.push_back(uint8_t(attr_at(c, r)));
            }
        return v;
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
    std::string screen() { return pc98::text_screen_utf8(m); }
    // Row `row` of the UTF-8 screen.
    std::string row_text(int row) {
        std::string s = screen();
        size_t at = 0;
        for (int r = 0; r < row; ++r) at = s.find('\n', at) + 1;
        return s.substr(at, s.find('\n', at) - at);
    }
    // The colour of a pixel of the access page.
    int px(int x, int y) const { return grlayer_test::access_pixel(gm, x, y); }
    bool beeped() const { return !m.trace.port_writes(0x37).empty(); }
};

struct EngineMachine : ::testing::Test, LayersRig {
    explicit EngineMachine(pc98::MachineConfig cfg = quiet_traced(), int16_t display_page = 0)
        : LayersRig(std::move(cfg), display_page) {
        kb_install_keys(0, nullptr);
    }
    ~EngineMachine() override {
        m.set_input_source(nullptr);
        ms_term();
        gr_set_error_hook(nullptr);
    }

    // Runs `engine` with the script's steps as the user's input; kScriptEnded when the
    // steps ran out first.
    int run(const std::string& script, const std::function<int()>& engine) {
        return run_on(script_input(script), engine);
    }
    // The same with any input source.
    int run_on(pc98::InputSource* source, const std::function<int()>& engine) {
        const std::optional<int> result = drive(source, engine);
        m.set_input_source(nullptr);
        return result.value_or(kScriptEnded);
    }
};

}  // namespace tkengine_test
