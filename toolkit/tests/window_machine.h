// The layers' rig with the graphics layer showing page 1, driven by an input script whose
// "snap" steps keep the screen; with helpers that read and fill text video memory and the
// planes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testsupport/engine_machine.h"

namespace toolkit_test {

// What a scripted run gives when the script ran out while the code still waited. The
// program counts as ended then: a rig serves one such run.
inline constexpr int kStillWaiting = -1000;

struct WindowRig : testsupport::LayersRig {
    std::vector<std::string> snaps;  // the screen at each "snap" step

    WindowRig() : LayersRig(testsupport::traced_config(), 1) {
        EXPECT_TRUE(started);
        on_snap = [this](const std::string&) { snaps.push_back(screen()); };
    }

    // Runs fn with the script as input; fn's result, or kStillWaiting.
    template <typename Fn>
    int run(const std::string& script, Fn fn) {
        return play(script, [&fn] { return int(fn()); }).value_or(kStillWaiting);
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

    // Every plane byte of the access page set to `v`.
    void fill_planes(uint8_t v) {
        for (int p = 0; p < pc98::video::kPlaneCount; ++p)
            std::fill_n(gm.access_plane(p), 32000, v);
    }
};

struct WindowMachine : ::testing::Test, WindowRig {};

}  // namespace toolkit_test
