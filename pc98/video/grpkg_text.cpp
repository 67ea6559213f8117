// GPUT2: one character cell from the character generator in one of five draw modes.
#include <array>

#include "pc98/video/grpkg.h"
#include "pc98/video/grpkg_canvas.h"

namespace pc98::video {

using grpkg::Block;

namespace {

enum DrawMode : uint8_t { kPset = 0, kPreset = 1, kOr = 2, kAnd = 3, kXor = 4 };

// A glyph as rows of up to 16 dots, bit 15 the leftmost.
struct Cell {
    int width = 8, height = 16;
    std::array<uint16_t, 16> rows{};
};

Cell glyph_cell(const GlyphSource* glyphs, uint16_t code) {
    Cell cell;
    if (!glyphs) return cell;
    if (code <= 0x00FF || code >= 0x8000) {
        uint8_t g[16];
        glyphs->ank16(uint8_t(code), g);
        for (int r = 0; r < 16; ++r) cell.rows[r] = uint16_t(g[r] << 8);
    } else if (code <= 0x01FF) {
        uint8_t g[8];
        glyphs->ank8(uint8_t(code), g);
        cell.height = 8;
        for (int r = 0; r < 8; ++r) cell.rows[r] = uint16_t(g[r] << 8);
    } else {
        uint8_t g[32] = {};
        bool narrow = code >= 0x2920 && code <= 0x2B7F;  // the half-width rows: left half
        if (!narrow) cell.width = 16;
        if (glyphs->kanji16(code, g))
            for (int r = 0; r < 16; ++r)
                cell.rows[r] = uint16_t((g[2 * r] << 8) | (narrow ? 0 : g[2 * r + 1]));
    }
    return cell;
}

bool combine(uint8_t mode, bool screen, bool image) {
    switch (mode) {
        case kOr: return screen || image;
        case kAnd: return screen && image;
        case kXor: return screen != image;
        default: return image;  // PSET and PRESET write the image
    }
}

}  // namespace

uint8_t GraphicsPackage::gput2(const Block& b) {
    int x0 = b.w(0), y0 = b.w(2);
    uint16_t code = b.uw(4);
    uint8_t mode = b.b(6), fg = b.b(8), bg = b.b(9);
    if (mode > kXor) return grpkg::kBadParameter;
    Cell cell = glyph_cell(glyphs_, code);
    // PRESET puts each colour complemented, over the planes of the colour mode.
    uint8_t complement = mode == kPreset ? uint8_t((1 << plane_count()) - 1) : 0;
    Canvas c = canvas();
    for (int r = 0; r < cell.height; ++r) {
        for (int d = 0; d < cell.width; ++d) {
            int x = x0 + d, y = y0 + r;
            if (!c.inside(x, y)) continue;
            bool dot = (cell.rows[r] >> (15 - d)) & 1;
            uint8_t image = uint8_t((dot ? fg : bg) ^ complement);
            uint8_t screen = c.colour_at(x, y, kPlaneCount);
            uint8_t out = 0;
            for (int p = 0; p < kPlaneCount; ++p)
                out |= uint8_t(combine(mode, (screen >> p) & 1, (image >> p) & 1) << p);
            c.pset(x, y, out);
        }
    }
    return grpkg::kOk;
}

}  // namespace pc98::video
