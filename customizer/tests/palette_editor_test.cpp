// The palette editor driven through the machine: steps in the digital and the analog
// modes, the set written only on acceptance, the palette programmed on the way out, and
// the band's numbers, values and focus.
#include "customizer/palette_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customizer/main_menu.h"
#include "customizer/palette_glyphs.h"
#include "customizer/settings_image.h"
#include "customizer/tests/env_screen_machine.h"
#include "platform/graphics.h"

namespace {

constexpr int kTop = 160;

struct PaletteEditor : testsupport::EngineMachine {
    uint16_t set[16] = {};
    int edit(int16_t mode, const std::string& script) {
        release_input();  // an accepting script ends with SHIFT held
        EXPECT_EQ(gr_set_colours(7, 0, 0, mode), 0);
        m.trace.clear();
        return run(script, [&] { return cus_edit_palette(kTop, set); });
    }
    // The (index, word) of the last n palette calls of the package.
    std::vector<std::pair<int, int>> last_programmed(size_t n) {
        auto calls = m.trace.interrupts(0xA4);
        std::vector<std::pair<int, int>> out;
        for (size_t i = calls.size() >= n ? calls.size() - n : 0; i < calls.size(); ++i) {
            const auto& b = calls[i].block;
            out.emplace_back(b[0], b[1] | (b[2] << 8));
        }
        return out;
    }
    // True when the 8 x 8 block at (x, y) shows glyph g's dots in colour and nothing else.
    bool shows(int x, int y, int g, int colour) const {
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                const bool dot = (cus_palette_small_glyphs[g].bitmap[r] >> (7 - c)) & 1;
                if (px(x + c, y + r) != (dot ? colour : 0)) return false;
            }
        return true;
    }
    static std::string move_to(int x, int y) {
        return "move " + std::to_string(x) + " " + std::to_string(y) + "\n" + times("wait 1", 8);
    }
    static std::string right(int n) { return times("key RIGHT", n); }
    static constexpr const char* kAccept = "hold shift\nkey RETURN\n";
};

TEST_F(PaletteEditor, StepsChangeTheSetOnlyWhenAccepted) {
    struct Case {
        const char* name;
        int16_t mode;
        std::string script;
        int result;
        int entry;
        uint16_t before, after;
    } cases[] = {
        {"digital: up on red, down on blue", 0,
         right(16) + "key RETURN\nkey LEFT\nkey DOWN\nkey RETURN\n" + kAccept, 13, 5, 5, 6},
        {"digital: up on a component at 1", 0, right(15) + "key RETURN\n" + kAccept, 13, 5, 5, 5},
        {"digital: down on a component at 0", 0,
         right(16) + "key UP\nkey RETURN\n" + kAccept, 13, 5, 5, 5},
        {"analog: up at 15 keeps it", 1, right(2) + "key RETURN\n" + kAccept, 13, 0, 0xF00, 0xF00},
        {"analog: down steps", 1, right(2) + "key DOWN\nkey RETURN\nkey RETURN\n" + kAccept, 13, 0,
         0xF00, 0xD00},
        {"analog: down at 0 keeps it", 2, "key DOWN\nkey RETURN\n" + std::string(kAccept), 13, 0,
         0x0F0, 0x0F0},
        {"left from cell 0 is the last green, 8", 1, "key LEFT\nkey RETURN\n" + std::string(kAccept),
         13, 7, 0x123, 0x223},
        {"left from cell 0 is the last green, 16", 2,
         "key LEFT\nkey RETURN\n" + std::string(kAccept), 13, 15, 0x123, 0x223},
        {"right from the last cell is cell 0", 1,
         "key LEFT\nkey RIGHT\nkey RETURN\n" + std::string(kAccept), 13, 0, 0x123, 0x124},
        {"return alone never ends", 1, "key RETURN\nkey RETURN\nkey ESC\n", 27, 0, 0x120, 0x120},
        {"function key cancels", 1, "key RETURN\nkey F2\n", 27, 0, 0x120, 0x120},
        {"right click outside the mark cancels", 1, "key RETURN\nclick right\n", 27, 0, 0x120, 0x120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = c.mode == 2 ? 16 : 8;
        // The other entries: valid words of the mode, each kept as it was.
        for (int i = 0; i < 16; ++i)
            set[i] = uint16_t(i == c.entry ? c.before : c.mode == 0 ? i % 8 : 0x111 * (i % 2));
        std::vector<uint16_t> expected(set, set + 16);
        expected[size_t(c.entry)] = c.after;
        EXPECT_EQ(edit(c.mode, c.script), c.result);
        EXPECT_EQ(std::vector<uint16_t>(set, set + 16), expected);
        // On the way out every entry is programmed from the set, in order.
        std::vector<std::pair<int, int>> want;
        for (int i = 0; i < n; ++i) want.emplace_back(i, set[i]);
        EXPECT_EQ(last_programmed(size_t(n)), want);
    }
}

TEST_F(PaletteEditor, EachStepIsProgrammedAtOnce) {
    set[0] = 0x000;
    on_snap = [&](const std::string&) {
        EXPECT_EQ(last_programmed(1), (std::vector<std::pair<int, int>>{{0, 0x002}}));
    };
    EXPECT_EQ(edit(1, "key RETURN\nkey RETURN\nsnap s\nkey ESC\n"), 27);
    EXPECT_EQ(set[0], 0);
}

TEST_F(PaletteEditor, DigitalBandShowsTheCodeOnceAndUpdatesIt) {
    for (int i = 0; i < 8; ++i) set[i] = uint16_t(i);
    const int middle5 = 102 + 68 * 5 + 10;
    std::vector<bool> seen;
    on_snap = [&](const std::string& name) {
        const int g = name == "open" ? 5 : 7;
        seen.push_back(shows(middle5, kTop + 27, g, 7));
        seen.push_back(shows(middle5 - 10, kTop + 27, 0, 0));  // nothing on the blue cell
    };
    const std::string script = "snap open\n" + right(16) + "key RETURN\nsnap stepped\nkey ESC\n";
    EXPECT_EQ(edit(0, script), 27);
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(shows(102, kTop + 35, 18, 7));  // the focus left cell 0
    EXPECT_TRUE(shows(84 + 68 * 5 + 28, kTop + 4, 5, 7));  // entry 5's number
}

TEST_F(PaletteEditor, SixteenEntryBandShowsTwoDigitNumbersAndHexValues) {
    set[15] = 0xABC;
    EXPECT_EQ(edit(2, "key ESC\n"), 27);
    const int label = 84 + 34 * 15 + 12;
    EXPECT_TRUE(shows(label - 4, kTop + 4, 1, 7));
    EXPECT_TRUE(shows(label + 4, kTop + 4, 5, 7));
    const int cells[3] = {596, 606, 616};
    const int values[3] = {0xC, 0xB, 0xA};
    const int letters[3] = {kGlyphB, kGlyphR, kGlyphG};
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(shows(cells[c], kTop + 27, values[c], 7)) << c;
        EXPECT_TRUE(shows(cells[c], kTop + 53, letters[c], 5)) << c;
    }
    EXPECT_EQ(px(84 + 34 * 15 + 16, kTop + 18), 15);  // the swatch in its colour
}

// The main menu's palette item: the chosen mode's set from the settings is what the band
// prints and what its swatches show, words with bits above the components included, and
// the colour-mode list leaves nothing of itself or the menu behind.
TEST_F(PaletteEditor, ThePaletteItemsSwatchesShowTheValuesPrinted) {
    for (int16_t mode : {int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(mode);
        settle();
        cfg_set_defaults();
        cfg_settings.screen.colour_mode = mode;
        const int n = mode == 2 ? 16 : 8;
        uint16_t* words = cfg_settings.palette.words + 8 * mode;
        for (int i = 0; i < n; ++i) words[i] = uint16_t(0x1000 * (i % 3) + 0x257 * (i + 1));
        words[n - 1] = 0x5FFF;
        const std::vector<uint16_t> stored(words, words + n);
        // Another mode on the hardware first, so that choosing this one loads its defaults.
        ASSERT_EQ(gr_set_colours(7, 0, 0, int16_t(mode == 2 ? 1 : 2)), 0);
        cus_draw_menu();

        const int step = mode == 2 ? 34 : 68, cell_left = mode == 2 ? 86 : 102;
        std::vector<uint16_t> printed, shown;
        std::vector<int> swatch_colours;
        std::string cleared;
        on_snap = [&](const std::string&) {
            for (int i = 0; i < n; ++i) {
                uint16_t word = 0;
                for (int c = 0; c < 3; ++c)
                    for (int g = 0; g < 16; ++g)
                        if (shows(cell_left + step * i + 10 * c, kTop + 27, g, 7)) word |= uint16_t(g << (4 * c));
                printed.push_back(word);
                const int colour = px(84 + step * i + 4, kTop + 18);
                swatch_colours.push_back(colour);
                shown.push_back(gm.state.palette[size_t(colour & 15)]);
            }
            // What is left on the rows under the band and the list's bottom frame.
            for (int r = 10; r <= 14; ++r)
                for (char ch : row_text(r))
                    if (ch != ' ') cleared += ch;
        };
        ASSERT_EQ(run("key RETURN\nsnap band\nkey ESC\n", [] {
                      cus_menu_palette();
                      return 0;
                  }),
                  0);
        ASSERT_EQ(int(printed.size()), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(swatch_colours[size_t(i)], i);
            EXPECT_EQ(printed[size_t(i)], stored[size_t(i)] & 0xFFF) << i;
            EXPECT_EQ(shown[size_t(i)], printed[size_t(i)]) << i;
        }
        EXPECT_EQ(cleared, "");
        // Left with ESC: the set as stored, the hardware as the band showed it.
        EXPECT_EQ(std::vector<uint16_t>(words, words + n), stored);
        EXPECT_EQ(gm.state.palette[size_t(n - 1)], 0xFFF);
    }
}

TEST_F(PaletteEditor, ShiftMovesTheFocusToTheOkMark) {
    std::vector<int> seen;  // arrow of cell 0, top dot of the mark
    on_snap = [&](const std::string&) {
        seen.push_back(px(102 + 3, kTop + 35));
        seen.push_back(px(34, kTop + 38));
    };
    EXPECT_EQ(edit(0, "snap a\nhold shift\nsnap b\nrelease shift\nsnap c\nkey ESC\n"), 27);
    EXPECT_EQ(seen, (std::vector<int>{4, 7, 7, 4, 4, 7}));
}

TEST_F(PaletteEditor, MouseStepsAndTheOkMarkAccepts) {
    struct Case {
        const char* name;
        std::string script;
        int result;
        uint16_t after;
    } cases[] = {
        // The red cell's down arrow of entry 1, clicked twice, then the mark.
        {"click on arrows, then the mark", move_to(102 + 68 + 10 + 4, kTop + 47) +
                                               "click left\nclick left\n" +
                                               move_to(40, kTop + 45) + "click left\n",
         13, 0x050},
        {"right click on the mark does nothing", move_to(40, kTop + 45) + "click right\n" +
                                                     "key ESC\n",
         27, 0x070},
        {"right click elsewhere cancels", move_to(102 + 68 + 10 + 4, kTop + 47) +
                                              "click left\nclick right\n",
         27, 0x070},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set[1] = 0x070;
        EXPECT_EQ(edit(1, c.script), c.result);
        EXPECT_EQ(set[1], c.after);
    }
}

}  // namespace
