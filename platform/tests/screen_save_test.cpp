// Text slots and graphics page copies through the one buffer.
#include "platform/screen_save.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "pc98/cpu.h"
#include "platform/tests/graphics_fixture.h"

namespace {

using platform_test::GraphicsTest;

constexpr pc98::FarPtr kCodes(0xA000, 0), kAttrs(0xA200, 0);
constexpr size_t kRun = 4095;

struct ScreenSaveTest : GraphicsTest {
    // Fills both text runs with a pattern of `seed`.
    void paint_text(uint8_t seed) {
        for (size_t i = 0; i < kRun + 1; ++i) {
            pc98::pokeb(kCodes + int(i), uint8_t(seed + i));
            pc98::pokeb(kAttrs + int(i), uint8_t(seed ^ i));
        }
    }
    std::vector<uint8_t> text() const {
        std::vector<uint8_t> v(2 * kRun);
        m.mem.read(kCodes, v.data(), kRun);
        m.mem.read(kAttrs, v.data() + kRun, kRun);
        return v;
    }
    void paint_planes(int page, uint8_t seed) {
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < pc98::video::kPlaneSize; ++i)
                gm.plane(page, p)[i] = uint8_t(seed + p * 31 + i * 7);
    }
    std::vector<uint8_t> page(int pg) const {
        std::vector<uint8_t> v;
        for (int p = 0; p < 4; ++p)
            v.insert(v.end(), gm.plane(pg, p), gm.plane(pg, p) + pc98::video::kPlaneSize);
        return v;
    }
};

TEST_F(ScreenSaveTest, TwoTextSlotsHoldTwoScreensAndRestoreEveryByte) {
    paint_text(0x11);
    const auto first = text();
    scr_save_text(0);
    paint_text(0x22);
    const auto second = text();
    scr_save_text(1);
    paint_text(0x33);
    const uint8_t beyond = pc98::peekb(kCodes + int(kRun));

    scr_restore_text(0);
    EXPECT_EQ(text(), first);
    scr_restore_text(1);
    EXPECT_EQ(text(), second);
    EXPECT_EQ(pc98::peekb(kCodes + int(kRun)), beyond) << "only 4,095 bytes are copied";
    scr_restore_text(0);
    EXPECT_EQ(text(), first);

    // Codes at slot x 4096, attributes 8192 further on.
    const pc98::FarPtr buffer = scr_screen_buffer();
    EXPECT_EQ(pc98::peekb(buffer + 4096), 0x22);
    EXPECT_EQ(pc98::peekb(buffer + 4096 + 8192), 0x22);
}

TEST_F(ScreenSaveTest, SlotsOutsideTheBufferAreIgnored) {
    const pc98::FarPtr buffer = scr_screen_buffer();
    const pc98::FarPtr after = buffer + 32000;
    pc98::pokeb(after, 0x5C);
    paint_text(0x44);
    for (int16_t slot : {int16_t(-1), int16_t(5), int16_t(100)}) scr_save_text(slot);
    EXPECT_EQ(pc98::peekb(after), 0x5C);
    scr_save_text(4);  // the last slot that fits
    EXPECT_EQ(pc98::peekb(buffer + 4 * 4096 + 8192 + 4094), uint8_t(0x44 ^ 4094));
}

TEST_F(ScreenSaveTest, PageCopiesMoveThePlanesOfTheColourModeAndLeavePage0Accessed) {
    struct Case {
        int colour_mode;
        int planes;
    };
    const Case cases[] = {{2, 4}, {1, 3}, {0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour_mode);
        ASSERT_EQ(gr_set_colours(7, 0, 0, int16_t(c.colour_mode)), 0);
        ASSERT_EQ(gr_planes(), c.planes);
        paint_planes(0, 1);
        paint_planes(1, 99);
        const auto p0 = page(0), p1 = page(1);
        const size_t copied = size_t(c.planes) * pc98::video::kPlaneSize;

        scr_save_graphics();
        EXPECT_EQ(gm.state.access_page, 0);
        auto got = page(1);
        EXPECT_TRUE(std::equal(p0.begin(), p0.begin() + long(copied), got.begin()));
        EXPECT_TRUE(std::equal(p1.begin() + long(copied), p1.end(), got.begin() + long(copied)))
            << "the intensity plane stays in the 8-colour modes";
        EXPECT_EQ(page(0), p0);

        paint_planes(0, 55);
        const auto drawn = page(0);
        scr_restore_graphics();
        EXPECT_EQ(gm.state.access_page, 0);
        got = page(0);
        EXPECT_TRUE(std::equal(p0.begin(), p0.begin() + long(copied), got.begin()));
        EXPECT_TRUE(std::equal(drawn.begin() + long(copied), drawn.end(), got.begin() + long(copied)));
    }
}

}  // namespace
