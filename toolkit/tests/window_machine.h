// A machine with the graphics package and the bus mouse installed and the text layer,
// the graphics layer (640 x 400) and the mouse driver started, driven by an input script;
// with helpers that read text video memory, the screen as UTF-8 rows and the planes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pc98/cpu.h"
#include "pc98/machine.h"
#include "pc98/script.h"
#include "pc98/text_dump.h"
#include "pc98/video/bus_mouse.h"
#include "pc98/video/display.h"
#include "pc98/video/grpkg.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"

namespace tkwin_test {

inline pc98::MachineConfig traced_config() {
    pc98::MachineConfig cfg;
    cfg.trace = true;
    cfg.console_out = [](std::string_view) {};
    return cfg;
}

// What a scripted run gives when the script ran out while the code still waited. The
// program counts as ended then: a rig serves one such run.
inline constexpr int kStillWaiting = -1000;

struct WindowRig {
    pc98::Machine m{traced_config()};
    pc98::MachineScope scope{m};
    pc98::video::GraphicsPackage& pkg =
        pc98::video::install_graphics(m, nullptr, pc98::video::GraphicsOptions{});
    pc98::video::GraphicsMemory& gm = *m.find<pc98::video::GraphicsMemory>();
    pc98::video::BusMouse& mouse = pc98::video::install_mouse(m, true);
    std::unique_ptr<pc98::ScriptInput> input;
    std::vector<std::string> snaps;  // the screen at each "snap" step

    WindowRig() {
        ms_state = kMouseStartState;
        ms_tick = 0;
        for (int16_t& s : ev_last_shifts) s = 0;
        gr_call_block = GraphicsCallBlock{};
        tv_init();
        EXPECT_EQ(gr_init(), 0);
        EXPECT_EQ(gr_set_screen(3, 0, 0, 1), 0);
        EXPECT_EQ(ms_init(), 0);
    }
    ~WindowRig() { m.set_input_source(nullptr); }
    WindowRig(const WindowRig&) = delete;
    WindowRig& operator=(const WindowRig&) = delete;

    // Runs fn with the script as input; fn's result, or kStillWaiting.
    template <typename Fn>
    int run(const std::string& script, Fn fn) {
        pc98::ScriptParse parsed = pc98::parse_script(script);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        input = std::make_unique<pc98::ScriptInput>(
            m, parsed.steps, [this](const std::string&) { snaps.push_back(screen()); }, nullptr);
        m.set_input_source(input.get());
        try {
            return fn();
        } catch (const pc98::ProgramExit&) {
            return kStillWaiting;
        }
    }

    // Text video memory of cell (col, row) at 80 columns.
    static int pos(int col, int row) { return row * 160 + col * 2; }
    uint8_t code(int col, int row, int byte = 0) const {
        return pc98::peekb(pc98::FarPtr(0xA000, uint16_t(pos(col, row) + byte)));
    }
    uint8_t attr(int col, int row) const {
        return pc98::peekb(pc98::FarPtr(0xA200, uint16_t(pos(col, row))));
    }
    // Every cell of the 80 x 25 screen set to code `c` and attribute `a`.
    void fill_text(uint8_t c, uint8_t a) const {
        for (int p = 0; p < 4000; p += 2) {
            pc98::pokew(pc98::FarPtr(0xA000, uint16_t(p)), c);
            pc98::pokeb(pc98::FarPtr(0xA200, uint16_t(p)), a);
        }
    }
    std::vector<uint8_t> text_memory() const {
        std::vector<uint8_t> bytes;
        for (uint16_t seg : {0xA000, 0xA200})
            for (int p = 0; p < 0x1000; ++p) bytes.push_back(pc98::peekb(pc98::FarPtr(seg, uint16_t(p))));
        return bytes;
    }

    std::string screen() { return pc98::text_screen_utf8(m); }
    // Row `row` of the UTF-8 screen.
    std::string row_text(int row) {
        std::string s = screen();
        size_t at = 0;
        for (int r = 0; r < row; ++r) at = s.find('\n', at) + 1;
        return s.substr(at, s.find('\n', at) - at);
    }

    // Every plane byte of the access page set to `v`.
    void fill_planes(uint8_t v) {
        for (int p = 0; p < pc98::video::kPlaneCount; ++p)
            std::fill_n(gm.access_plane(p), 32000, v);
    }
    // The colour of a pixel of the access page.
    int px(int x, int y) const {
        int at = y * pc98::video::kPlaneBytesPerRow + x / 8, c = 0;
        for (int p = 0; p < pc98::video::kPlaneCount; ++p)
            c |= ((gm.plane(gm.state.access_page, p)[at] >> (7 - (x & 7))) & 1) << p;
        return c;
    }
};

struct WindowMachine : ::testing::Test, WindowRig {};

}  // namespace tkwin_test
