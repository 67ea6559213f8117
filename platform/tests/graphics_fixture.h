// A machine with the graphics package installed and the graphics layer started, at an
// 80 x 25 text mode, with helpers that read the traced call blocks and the planes.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "pc98/machine.h"
#include "pc98/video/display.h"
#include "pc98/video/grpkg.h"
#include "platform/graphics.h"
#include "platform/tests/traced_machine.h"
#include "platform/text_screen.h"
#include "testsupport/graphics_planes.h"

namespace platform_test {

struct GraphicsTest : platform_test::TracedMachine {
    pc98::video::GraphicsPackage& pkg =
        pc98::video::install_graphics(m, nullptr, pc98::video::GraphicsOptions{});
    pc98::video::GraphicsMemory& gm = *m.find<pc98::video::GraphicsMemory>();

    GraphicsTest() {
        tv_state.columns = 80;
        tv_state.rows = 25;
        EXPECT_EQ(gr_init(), 0);
    }
    ~GraphicsTest() override { gr_set_error_hook(nullptr); }

    // The block of the last traced call through vector n.
    std::vector<uint8_t> last_block(uint8_t n) const {
        auto calls = m.trace.interrupts(n);
        return calls.empty() ? std::vector<uint8_t>{} : calls.back().block;
    }
    static int word_at(const std::vector<uint8_t>& b, int off) {
        return int16_t(b[off] | (b[off + 1] << 8));
    }

    // The colour of a pixel of the access page over the four planes.
    int px(int x, int y) const { return testsupport::access_pixel(gm, x, y); }
    // Pixels of the access page with any plane bit set.
    int lit_count() const {
        int n = 0;
        for (int y = 0; y < pc98::video::kScreenHeight; ++y)
            for (int x = 0; x < pc98::video::kScreenWidth; ++x) n += px(x, y) != 0;
        return n;
    }
};

}  // namespace platform_test
