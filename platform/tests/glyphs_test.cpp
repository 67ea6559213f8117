// Glyph blits by pixels on all four planes, glyph sizes, graphic strings by the package
// calls they make, and the glyph fetches from the RAM tables, the kanji ROM and F990h.
#include "platform/glyphs.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "pc98/cpu.h"
#include "pc98/devices/kanji_rom.h"
#include "pc98/machine.h"
#include "pc98/video/display.h"
#include "pc98/video/grpkg.h"
#include "platform/graphics.h"
#include "platform/sjis.h"
#include "platform/tests/traced_machine.h"
#include "platform/text_screen.h"

namespace {

// A character generator whose bitmaps are made from their codes.
struct CodeGlyphs : pc98::video::GlyphSource {
    bool kanji16(uint16_t jis, uint8_t out[32]) const override {
        for (int i = 0; i < 32; ++i) out[i] = uint8_t(jis * 7 + i * 13);
        return true;
    }
    void ank16(uint8_t code, uint8_t out[16]) const override {
        for (int i = 0; i < 16; ++i) out[i] = uint8_t(code ^ (i * 17));
    }
    void ank8(uint8_t code, uint8_t out[8]) const override {
        for (int i = 0; i < 8; ++i) out[i] = uint8_t(code + i);
    }
};
const CodeGlyphs kGlyphs;

struct GlyphTest : platform_test::TracedMachine {
    pc98::video::GraphicsPackage& pkg =
        pc98::video::install_graphics(m, &kGlyphs, pc98::video::GraphicsOptions{});
    pc98::video::GraphicsMemory& gm = *m.find<pc98::video::GraphicsMemory>();

    GlyphTest() {
        pc98::video::install_kanji_rom(m, kGlyphs);
        tv_state.columns = 80;
        tv_state.rows = 25;
        EXPECT_EQ(gr_init(), 0);
    }

    using Planes = std::array<std::vector<uint8_t>, 4>;
    Planes planes() const {
        Planes p;
        for (int i = 0; i < 4; ++i)
            p[i].assign(gm.plane(gm.state.access_page, i),
                        gm.plane(gm.state.access_page, i) + pc98::video::kPlaneWindow);
        return p;
    }
    void set_planes(const Planes& p) {
        for (int i = 0; i < 4; ++i) std::memcpy(gm.access_plane(i), p[i].data(), p[i].size());
    }
};

GlyphRecord glyph(uint8_t height, uint8_t width, uint8_t seed) {
    GlyphRecord g{height, width, {}};
    for (int i = 0; i < 32; ++i) g.bitmap[i] = uint8_t(seed + i * 37);
    return g;
}

// The planes after the glyph's dots that land on the screen are drawn into `p`: their
// pixels take the colour (put) or are exclusive-ored with it (xor).
void draw_model(GlyphTest::Planes& p, int x, int y, int colour, const GlyphRecord& g, bool xor_) {
    const bool wide = g.width_bytes == 2;
    const int rows = wide ? 16 : g.height_units * 8, width = wide ? 16 : 8;
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < width; ++col) {
            const uint8_t b = g.bitmap[r * (width / 8) + col / 8];
            const int px = x + col, py = y + r;
            if (!(b & (0x80 >> (col & 7))) || px < 0 || px >= 640 || py < 0 || py >= 400) continue;
            const int at = py * 80 + px / 8;
            const uint8_t bit = uint8_t(0x80 >> (px & 7));
            for (int i = 0; i < 4; ++i) {
                const bool on = (colour >> i) & 1;
                if (xor_)
                    p[i][at] ^= on ? bit : 0;
                else
                    p[i][at] = on ? (p[i][at] | bit) : (p[i][at] & uint8_t(~bit));
            }
        }
}

TEST_F(GlyphTest, BlitsColourTheDotsOnAllPlanesAndWriteNothingOffTheScreen) {
    Planes start;
    const uint8_t fill[4] = {0x5A, 0xF0, 0x33, 0x81};
    for (int i = 0; i < 4; ++i) {
        start[i].assign(pc98::video::kPlaneWindow, 0);
        std::fill_n(start[i].begin(), pc98::video::kPlaneSize, fill[i]);
    }
    struct Case {
        int x, y, colour;
        GlyphRecord g;
    };
    const GlyphRecord narrow8 = glyph(1, 1, 3), narrow16 = glyph(2, 1, 5), wide = glyph(1, 2, 9);
    const Case cases[] = {
        {13, 0, 5, narrow8},      {0, 0, 0, narrow16},       {13, 20, 5, wide},
        {632, 100, 15, narrow16}, {630, 100, 10, wide},      {636, 100, 7, narrow8},
        {-3, 10, 6, wide},        {100, 395, 5, narrow16},   {100, -5, 3, wide},
        {-20000, 5, 1, wide},     {5, 30000, 1, narrow16},   {-8, 400, 2, wide},
        {-32768, -32768, 15, wide}, {639, 399, 9, wide},
    };
    for (const Case& c : cases) {
        for (bool xor_ : {false, true}) {
            SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " colour " +
                         std::to_string(c.colour) + (xor_ ? " xor" : " put"));
            set_planes(start);
            Planes want = start;
            draw_model(want, c.x, c.y, c.colour, c.g, xor_);
            (xor_ ? gr_xor_glyph : gr_put_glyph)(int16_t(c.x), int16_t(c.y), int16_t(c.colour), &c.g);
            EXPECT_EQ(planes(), want);
            if (xor_) {
                gr_xor_glyph(int16_t(c.x), int16_t(c.y), int16_t(c.colour), &c.g);
                EXPECT_EQ(planes(), start) << "twice restores";
            }
        }
    }
}

TEST_F(GlyphTest, BlitPlacesShiftedBytesAndCountsRowsByTheGlyphsWidth) {
    struct Case {
        GlyphRecord g;
        int x, y;
        int rows;             // rows written
        uint8_t col1, col2;   // blue bytes of the first row at columns x/8 and x/8 + 1
    };
    GlyphRecord full8{1, 1, {}}, full16{1, 2, {}}, tall8{2, 1, {}};
    std::memset(full8.bitmap, 0xFF, 32);
    std::memset(full16.bitmap, 0xFF, 32);
    std::memset(tall8.bitmap, 0xFF, 32);
    const Case cases[] = {
        {full8, 13, 0, 8, 0x07, 0xF8},
        {tall8, 13, 0, 16, 0x07, 0xF8},
        {full16, 13, 0, 16, 0x07, 0xFF},  // height byte 1, still 16 rows
        {tall8, 0, 395, 5, 0xFF, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        for (int i = 0; i < 4; ++i) std::fill_n(gm.access_plane(i), pc98::video::kPlaneWindow, 0);
        gr_put_glyph(int16_t(c.x), int16_t(c.y), 1, &c.g);
        const uint8_t* blue = gm.access_plane(0);
        EXPECT_EQ(blue[c.y * 80 + c.x / 8], c.col1);
        EXPECT_EQ(blue[c.y * 80 + c.x / 8 + 1], c.col2);
        int rows = 0;
        for (int r = 0; r < 400; ++r)
            rows += std::any_of(blue + r * 80, blue + r * 80 + 80, [](uint8_t b) { return b != 0; });
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(gm.access_plane(1)[c.y * 80 + c.x / 8], 0) << "colour 1 is blue only";
    }
}

TEST(GlyphSizeTest, ByCodeRange) {
    struct Case {
        uint16_t code;
        int w, h;
    };
    const Case cases[] = {{0x0000, 8, 16}, {0x00FF, 8, 16}, {0x0100, 8, 8},   {0x0150, 8, 8},
                          {0x01FF, 8, 8},  {0x0200, 16, 16}, {0x291F, 16, 16}, {0x2920, 8, 16},
                          {0x2B7F, 8, 16}, {0x2B80, 16, 16}, {0x3021, 16, 16}, {0x7FFF, 16, 16},
                          {0x8000, 8, 16}, {0x80B1, 8, 16}, {0xFFFF, 8, 16}};
    for (const Case& c : cases) {
        int16_t w = -1, h = -1;
        glyph_size(c.code, &w, &h);
        EXPECT_EQ(w, c.w) << std::hex << c.code;
        EXPECT_EQ(h, c.h) << std::hex << c.code;
    }
}

TEST_F(GlyphTest, StringsDrawCharacterByCharacterUntilOneWouldCrossAnEdge) {
    struct Call {
        int x, y;
        uint16_t code;
        bool operator==(const Call&) const = default;
    };
    struct Case {
        int x, y;
        std::string text;
        std::vector<Call> calls;
    };
    const uint16_t kan = sj_to_jis(0x889F);
    // Before any screen mode the layer has 200 lines.
    const Case cases[] = {
        {632, 0, "AB", {{632, 0, 0x8041}}},
        {0, 0, "A\x88\x9f\xb1", {{0, 0, 0x8041}, {8, 0, kan}, {24, 0, 0x80B1}}},
        {624, 0, "A\x88\x9f" "B", {{624, 0, 0x8041}}},
        {616, 0, "A\x88\x9f" "B", {{616, 0, 0x8041}, {624, 0, kan}}},
        {0, 184, "AB", {{0, 184, 0x8041}, {8, 184, 0x8042}}},
        {0, 185, "AB", {}},
        {0, 0, "Z\x88", {{0, 0, 0x805A}, {8, 0, 0x8088}}},
        {0, 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " + c.text);
        m.trace.clear();
        gr_put_string(int16_t(c.x), int16_t(c.y), c.text.c_str(), 4, 1, 7, 3);
        std::vector<Call> calls;
        for (const auto& e : m.trace.interrupts(0xAD)) {
            ASSERT_GE(e.block.size(), 10u);
            calls.push_back({int16_t(e.block[0] | e.block[1] << 8), int16_t(e.block[2] | e.block[3] << 8),
                             uint16_t(e.block[4] | e.block[5] << 8)});
            EXPECT_EQ(e.block[6], 4);
            EXPECT_EQ(e.block[9], 3);
        }
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(GlyphTest, FetchesFillTheRecordFromTablesAndRoms) {
    auto filled = [] {
        GlyphRecord g;
        std::memset(&g, 0xEE, sizeof g);
        return g;
    };
    for (int i = 0; i < 8; ++i) glyph_ram_tables.small[0x41].bitmap[i] = uint8_t(0xA0 + i);
    for (int i = 0; i < 16; ++i) glyph_ram_tables.second[0x41].bitmap[i] = uint8_t(0xB0 + i);

    GlyphRecord g = filled();
    glyph_get(0x0100, &g);
    EXPECT_EQ(g.height_units, 1);
    EXPECT_EQ(g.width_bytes, 1);
    EXPECT_TRUE(std::all_of(g.bitmap, g.bitmap + 32, [](uint8_t b) { return b == 0; }));

    g = filled();
    glyph_get(0x0141, &g);
    EXPECT_EQ(g.bitmap[7], 0xA7);
    EXPECT_EQ(g.bitmap[8], 0xEE) << "only the 10-byte record is copied";

    g = filled();
    glyph_get(0x8041, &g);
    EXPECT_EQ(g.height_units, 2);
    EXPECT_EQ(g.bitmap[15], 0xBF);

    m.trace.clear();
    g = filled();
    glyph_get(0x3021, &g);
    uint8_t want[32];
    kGlyphs.kanji16(0x3021, want);
    EXPECT_EQ(g.height_units, 2);
    EXPECT_EQ(g.width_bytes, 2);
    EXPECT_EQ(std::memcmp(g.bitmap, want, 32), 0);
    EXPECT_EQ(m.trace.port_writes(0x68), (std::vector<uint8_t>{0x0B, 0x0A}));
    EXPECT_EQ(m.trace.port_writes(0xA3), std::vector<uint8_t>{0x10});
    EXPECT_EQ(m.trace.port_writes(0xA1), std::vector<uint8_t>{0x21});
    EXPECT_EQ(m.trace.port_writes(0xA5).size(), 32u);

    g = filled();
    glyph_get(0x3000, &g);
    EXPECT_EQ(g.width_bytes, 2);
    EXPECT_TRUE(std::all_of(g.bitmap, g.bitmap + 32, [](uint8_t b) { return b == 0; }));

    for (int code : {0x41, 0x00, 0xFF}) {
        g = filled();
        glyph_ank_rom(int16_t(code), &g);
        uint8_t ank[16];
        kGlyphs.ank16(uint8_t(code), ank);
        EXPECT_EQ(g.height_units, 2);
        EXPECT_EQ(g.width_bytes, 1);
        EXPECT_EQ(std::memcmp(g.bitmap, ank, 16), 0) << code;
    }
    glyph_ram_tables.small[0x41] = Glyph8x8Record{1, 1, {}};
    glyph_ram_tables.second[0x41] = Glyph8x16Record{2, 1, {}};
}

}  // namespace
