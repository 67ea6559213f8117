// Segment F990h: the package's entry table and the ANK character table.
//
// The handlers are native services, which the machine finds by the linear address of a
// vector's target; a handler's offset in F990h is therefore the distance from F9900h to
// its native entry. The last entry (ADh) sits at F990h:0038h, so its handler offset is the
// word at F990h:003Ah, which is also the base of the ANK table: the 16 bytes of code c lie
// at base + (c - 42h) x 16. The table thus surrounds the ADh handler's own entry; a run of
// native entries is reserved for it so that no later service is given an address inside.
#include <algorithm>
#include <iterator>
#include <string>

#include "pc98/video/grpkg.h"

namespace pc98::video {

namespace {

constexpr int kGlyphBytes = 16;
constexpr int kTableBytes = 256 * kGlyphBytes;
constexpr int kEntrySpacing = 4;  // bytes between consecutive native entries
constexpr int kTableSlots = kTableBytes / kEntrySpacing;
constexpr int kHandlerSlot = grpkg::kAnkBaseCode * kGlyphBytes / kEntrySpacing;
static_assert(grpkg::kEntriesOff + (grpkg::kVectorCount - 1) * 4 + 2 == grpkg::kAnkPointerOff,
              "the ADh entry's handler offset must be the ANK table pointer");

const char* const kCallNames[grpkg::kVectorCount] = {
    "GINIT", "GSCREEN", "GVIEW", "GCOLOR1", "GCOLOR2", "GCLS", "GPSET",
    "GLINE", "GCIRCLE", "GPAINT1", "GPAINT2", "GGET", "GPUT1", "GPUT2"};

}  // namespace

void GraphicsPackage::lay_out_rom() {
    const uint32_t rom_base = uint32_t(grpkg::kRomSeg) * 16;
    auto rom_offset = [&](FarPtr entry) {
        uint32_t lin = entry.linear();
        if (lin < rom_base || lin - rom_base > 0xFFFF)
            m_.fault("graphics package: native entry " + to_string(entry) + " outside F990h");
        return uint16_t(lin - rom_base);
    };
    auto service = [this](uint8_t v) {
        return [this, v](Regs& r, SRegs& s) { dispatch(v, r, s); };
    };

    Memory& mem = m_.mem;
    mem.pokew(FarPtr(grpkg::kRomSeg, grpkg::kCountOff), grpkg::kVectorCount);
    for (int i = 0; i < grpkg::kVectorCount; ++i) {
        uint8_t v = uint8_t(grpkg::kFirstVector + i);
        std::string name = std::string("graphics package ") + kCallNames[i];
        FarPtr entry;
        if (v == grpkg::kLastVector) {
            FarPtr first, last;
            for (int slot = 0; slot < kTableSlots; ++slot) {
                last = m_.native_entry(name, service(v));
                if (slot == 0) first = last;
                if (slot == kHandlerSlot) entry = last;
            }
            if (last.linear() - first.linear() != uint32_t(kTableBytes - kEntrySpacing))
                m_.fault("graphics package: the ANK table's entries are not contiguous");
        } else {
            entry = m_.native_entry(name, service(v));
        }
        uint16_t off = rom_offset(entry);
        FarPtr slot(grpkg::kRomSeg, uint16_t(grpkg::kEntriesOff + i * 4));
        mem.pokew(slot, v);
        mem.pokew(slot + 2, off);
        m_.set_vector(v, FarPtr(grpkg::kRomSeg, off));
    }

    // The glyphs, written over the reserved entries' markers (the machine dispatches a
    // native service by its address, not by the bytes there).
    uint16_t base = mem.peekw(FarPtr(grpkg::kRomSeg, grpkg::kAnkPointerOff));
    uint8_t glyph[kGlyphBytes];
    for (int code = 0; code < 256; ++code) {
        std::fill(std::begin(glyph), std::end(glyph), 0);
        if (glyphs_) glyphs_->ank16(uint8_t(code), glyph);
        mem.write(FarPtr(grpkg::kRomSeg, uint16_t(base + (code - grpkg::kAnkBaseCode) * kGlyphBytes)),
                  glyph, kGlyphBytes);
    }
}

}  // namespace pc98::video
