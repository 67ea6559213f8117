// Programming the palette from the settings, checked on the package's traced calls.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "customizer/settings_image.h"
#include "platform/tests/graphics_fixture.h"

namespace {

using SettingsPaletteTest = platform_test::GraphicsTest;

struct PaletteCase {
    int16_t colour_mode, source;
    int entries, first_word;  // calls expected, and the table word of entry 0
    uint16_t bits;            // of each word, those the hardware of the mode takes
};

TEST_F(SettingsPaletteTest, ApplyPaletteProgramsTheCurrentModesSet) {
    const PaletteCase cases[] = {
        {2, 0, 16, 16, 0xFFF},  // working palette, bytes 32-63
        {1, 0, 8, 8, 0xFFF},    // bytes 16-31
        {0, 1, 8, 0, 0x007},    // block 4's digital set: its code bits only
        {2, 1, 16, 16, 0xFFF},
        {5, 1, 16, 16, 0xFFF},  // a mode outside 0-2 counts as sixteen colours
    };
    for (const PaletteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.colour_mode << " source " << c.source);
        std::memset(&cfg_settings, 0, sizeof cfg_settings);
        // Words with bits above the twelve components, as a damaged file holds them.
        for (int i = 0; i < 32; ++i) {
            cfg_settings.working_palette.words[i] = uint16_t(0x5100 + i);
            cfg_settings.palette.words[i] = uint16_t(0x5200 + i);
        }
        cfg_settings.screen.colour_mode = c.colour_mode;
        cus_update_palette_size();
        ASSERT_EQ(gr_set_colours(7, 0, 0, cfg_colour_mode()), 0);
        m.trace.clear();
        cfg_apply_palette(c.source);
        auto calls = m.trace.interrupts(0xA4);
        ASSERT_EQ(int(calls.size()), c.entries);
        uint16_t base = c.source ? 0x5200 : 0x5100;
        for (int i = 0; i < c.entries; ++i) {
            EXPECT_EQ(calls[size_t(i)].block[0], i);
            EXPECT_EQ(word_at(calls[size_t(i)].block, 1), (base + c.first_word + i) & c.bits);
            EXPECT_EQ(gm.state.palette[size_t(i)], (base + c.first_word + i) & c.bits);
        }
        EXPECT_EQ(cfg_settings.screen.colour_mode, c.colour_mode);
    }
    // No entries to program: nothing is called.
    cfg_settings.palette_count = 0;
    m.trace.clear();
    cfg_apply_palette(0);
    EXPECT_TRUE(m.trace.interrupts(0xA4).empty());
}

}  // namespace
