// The machine of the tests of one piece (a routine called on its own, not a whole program).
// LayersRig: graphics package and bus mouse installed, text layer, graphics layer (640 x 400)
// and mouse driver started, the user's input given as a script (one step per input wait).
// EngineRig: that rig with the suite's key table on the console (the bell on and key help
// off, as every machine starts). EngineMachine: the engine rig as a test. The fuzz targets'
// rig is an EngineRig too.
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
#include "platform/text_screen.h"
#include "testsupport/graphics_planes.h"
#include "testsupport/temp_drive.h"

namespace testsupport {

// The script ran out before the engine returned.
inline constexpr int kScriptEnded = -100;

struct LayersRig {
    pc98::Machine m;
    pc98::MachineScope scope{m};
    pc98::video::GraphicsPackage& pkg =
        pc98::video::install_graphics(m, nullptr, pc98::video::GraphicsOptions{});
    pc98::video::GraphicsMemory& gm = *m.find<pc98::video::GraphicsMemory>();
    pc98::video::BusMouse& mouse = pc98::video::install_mouse(m, true);
    // The graphics layer and the mouse driver started (a test expects it, the fuzz rig
    // requires it).
    const bool started;
    std::unique_ptr<pc98::ScriptInput> input;
    std::function<void(const std::string&)> on_snap;  // a "snap NAME" step of the script

    // `display_page` is the graphics page shown.
    explicit LayersRig(pc98::MachineConfig cfg = traced_config(), int16_t display_page = 0)
        : m(std::move(cfg)), started(start_layers(display_page)) {}
    ~LayersRig() {
        m.set_input_source(nullptr);
        ms_term();
        gr_set_error_hook(nullptr);
    }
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
    // The script's steps as `input`, its snaps handed to on_snap. A script that does not
    // parse is the test's own fault: it throws, which fails the test (or aborts the fuzz
    // target) with the parser's message.
    pc98::InputSource* script_input(const std::string& script) {
        pc98::ScriptParse parse = pc98::parse_script(script);
        if (!parse.ok()) throw std::invalid_argument("the script does not parse: " + parse.error);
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
    // Between two runs on the one machine (a table's cases): the buttons and the keys up,
    // also in the event reader's memory. A run that ends on an accepting SHIFT+RETURN or
    // a click leaves them held, and the rig's machine, whose layers start once, has no
    // program start that would put them back.
    void release_input() {
        settle();
        m.keyboard().release(0xFF);
        for (int16_t& s : ev_last_shifts) s = 0;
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
    int px(int x, int y) const { return access_pixel(gm, x, y); }
    bool beeped() const { return !m.trace.port_writes(0x37).empty(); }

private:
    static bool start_layers(int16_t display_page) {
        tv_init();
        return gr_init() == 0 &&
               gr_set_screen(3, 0, 0, display_page) == 0 &&  // a cell is 8 x 16 pixels
               ms_init() == 0;
    }
};

struct EngineRig : LayersRig {
    explicit EngineRig(pc98::MachineConfig cfg = traced_config(), int16_t display_page = 0)
        : LayersRig(std::move(cfg), display_page) {
        kb_install_keys(0, nullptr);
    }
};

struct EngineMachine : ::testing::Test, EngineRig {
    explicit EngineMachine(pc98::MachineConfig cfg = traced_config(), int16_t display_page = 0)
        : EngineRig(std::move(cfg), display_page) {
        EXPECT_TRUE(started);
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

}  // namespace testsupport
