// The package's state, its dispatcher and the calls that set the screen up: GINIT,
// GSCREEN, GCOLOR1, GCOLOR2, GCLS and GPSET.
#include "pc98/video/grpkg.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "pc98/bios.h"
#include "pc98/video/grpkg_canvas.h"

namespace pc98::video {

using grpkg::Block;

namespace {

constexpr uint8_t kKeep = 0xFF;  // a GCOLOR1 field that keeps its value
constexpr uint8_t kBoard16Bits = 0x07;

// The default palettes that GINIT loads.
constexpr std::array<uint16_t, 16> kDigitalPalette = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr std::array<uint16_t, 16> kAnaloguePalette = {
    0x000, 0x00F, 0x0F0, 0x0FF, 0xF00, 0xF0F, 0xFF0, 0xFFF,
    0x777, 0x00A, 0x0A0, 0x0AA, 0xA00, 0xA0A, 0xAA0, 0xAAA};

bool env_is(const char* name, const char* value) {
    const char* v = std::getenv(name);
    return v && std::strcmp(v, value) == 0;
}

}  // namespace

GraphicsOptions graphics_options_from_environment() {
    GraphicsOptions o;
    o.board16 = !env_is("PC98_16COLOR", "0");
    o.ginit_fails = env_is("PC98_GINIT_FAIL", "1");
    return o;
}

GraphicsPackage::GraphicsPackage(Machine& m, GraphicsMemory& gm, const GlyphSource* glyphs,
                                 const GraphicsOptions& options)
    : m_(m), gm_(gm), glyphs_(glyphs), options_(options) {
    injected_.fill(-1);
    load_default_palettes();
}

// Both palettes to their defaults, the digital one shown (the colour mode is 0).
void GraphicsPackage::load_default_palettes() {
    gm_.state.palette = kDigitalPalette;
    unshown_palette_ = kAnaloguePalette;
}

void GraphicsPackage::install() {
    lay_out_rom();
    m_.bios().register_function(0x47, [this](Regs& r, SRegs& s) { bios_line(r, s); });
    FarPtr cap(layout::kBiosWorkSeg, layout::kDisplayCapOff);
    uint8_t v = m_.mem.peek(cap);
    m_.mem.poke(cap, options_.board16 ? uint8_t(v | kBoard16Bits) : uint8_t(v & ~kBoard16Bits));
}

void GraphicsPackage::fail_next(uint8_t vector, uint8_t status) {
    if (vector >= grpkg::kFirstVector && vector <= grpkg::kLastVector)
        injected_[vector - grpkg::kFirstVector] = status;
}

void GraphicsPackage::dispatch(uint8_t vector, Regs& r, SRegs& s) {
    int& injected = injected_[vector - grpkg::kFirstVector];
    if (injected >= 0) {
        r.h.ah = uint8_t(injected);
        injected = -1;
        return;
    }
    r.h.ah = call(vector, Block{m_.mem, FarPtr(s.ds, r.x.bx)});
}

uint8_t GraphicsPackage::call(uint8_t vector, const Block& b) {
    switch (vector) {
        case 0xA0: return ginit();
        case 0xA1: return gscreen(b);
        case 0xA3: return gcolor1(b);
        case 0xA4: return gcolor2(b);
        case 0xA5: return gcls();
        case 0xA6: return gpset(b);
        case 0xA7: return gline(b);
        case 0xA8: return gcircle(b);
        case 0xA9: return gpaint1(b);
        case 0xAA: return gpaint2(b);
        case 0xAD: return gput2(b);
        default: return grpkg::kNotSupported;  // A2h, ABh, ACh
    }
}

Canvas GraphicsPackage::canvas() {
    return Canvas(gm_, gm_.state.access_page, gm_.state.lines());
}

bool GraphicsPackage::read_tile(FarPtr at, int length, Ink& ink) const {
    if (length > grpkg::kMaxTileLength) return false;
    std::array<uint8_t, grpkg::kMaxTileLength> bytes{};
    for (int i = 0; i < length; ++i) bytes[i] = m_.mem.peek(at + i);
    ink = Ink::tile(bytes.data(), length, plane_count());
    return true;
}

uint8_t GraphicsPackage::ginit() {
    if (options_.ginit_fails) return grpkg::kStartFailed;
    DisplayState& st = gm_.state;
    st.lines400 = true;
    st.graphics_shown = true;
    st.display_page = 0;
    gm_.set_access_page(0);
    st.colour_mode = 0;
    load_default_palettes();
    background_ = 0;
    foreground_ = 7;
    border_ = 0;
    return grpkg::kOk;
}

uint8_t GraphicsPackage::gscreen(const Block& b) {
    uint8_t mode = b.b(0), hide = b.b(1), page = b.b(2), display = b.b(3);
    // The display code: bit 1 chooses the shown page (the tools' 1 shows page 0).
    if (mode > 3 || page > 1 || display > 3) return grpkg::kBadParameter;
    DisplayState& st = gm_.state;
    st.lines400 = mode >= 2;
    st.graphics_shown = hide == 0;
    st.display_page = display >> 1;
    gm_.set_access_page(page);
    return grpkg::kOk;
}

uint8_t GraphicsPackage::gcolor1(const Block& b) {
    uint8_t bg = b.b(1), border = b.b(2), fg = b.b(3), mode = b.b(4);
    auto bad_colour = [](uint8_t c) { return c != kKeep && c > 15; };
    if (bad_colour(bg) || bad_colour(border) || bad_colour(fg) || (mode != kKeep && mode > 2))
        return grpkg::kBadParameter;
    if (bg != kKeep) background_ = bg;
    if (border != kKeep) border_ = border;
    if (fg != kKeep) foreground_ = fg;
    // A colour mode chooses which palette is shown; neither is reloaded (only GINIT does).
    if (mode != kKeep) {
        if ((gm_.state.colour_mode == 0) != (mode == 0))
            std::swap(gm_.state.palette, unshown_palette_);
        gm_.state.colour_mode = mode;
    }
    return grpkg::kOk;
}

uint8_t GraphicsPackage::gcolor2(const Block& b) {
    uint8_t index = b.b(0);
    uint16_t colour = b.uw(1);
    int mode = gm_.state.colour_mode;
    int size = mode == 2 ? 16 : 8;
    uint16_t limit = mode == 0 ? 7 : 0xFFF;
    if (index >= size || colour > limit) return grpkg::kBadParameter;
    gm_.state.palette[index] = colour;
    return grpkg::kOk;
}

uint8_t GraphicsPackage::gcls() {
    for (int p = 0; p < kPlaneCount; ++p)
        std::memset(gm_.access_plane(p), (background_ >> p) & 1 ? 0xFF : 0x00, kPlaneSize);
    return grpkg::kOk;
}

uint8_t GraphicsPackage::gpset(const Block& b) {
    canvas().pset(b.w(0), b.w(2), b.b(4));
    return grpkg::kOk;
}

GraphicsPackage& install_graphics(Machine& m, const GlyphSource* glyphs,
                                  const GraphicsOptions& options) {
    GraphicsMemory& gm = m.attach(std::make_unique<GraphicsMemory>(m));
    m.map_port(kAccessPagePort, &gm);
    GraphicsPackage& pkg = m.attach(std::make_unique<GraphicsPackage>(m, gm, glyphs, options));
    pkg.install();
    return pkg;
}

}  // namespace pc98::video
