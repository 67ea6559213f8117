// Screen save and restore through the one buffer.
#include "platform/screen_save.h"

#include "pc98/cpu.h"
#include "pc98/machine.h"
#include "pc98/static_block.h"
#include "platform/graphics.h"
#include "platform/shapes.h"

namespace {

constexpr size_t kBufferBytes = 32000;
constexpr size_t kTextRun = 4095;  // covers the 4,000 bytes of an 80 x 25 screen
constexpr int kSlotStride = 4096;
constexpr int kAttrOffset = 8192;
constexpr pc98::FarPtr kTextCodes(0xA000, 0);
constexpr pc98::FarPtr kTextAttrs(0xA200, 0);
constexpr uint16_t kPlaneSegs[4] = {0xA800, 0xB000, 0xB800, 0xE000};
constexpr size_t kPlaneBytes = 32000;
// Slots whose two runs lie inside the buffer; any other slot is ignored.
constexpr int16_t kSlotCount = int16_t((kBufferBytes - kAttrOffset - kTextRun) / kSlotStride + 1);

bool valid_slot(int16_t slot) {
    return slot >= 0 && slot < kSlotCount;
}

pc98::FarPtr slot_codes(int16_t slot) {
    return scr_screen_buffer() + slot * kSlotStride;
}
pc98::FarPtr slot_attrs(int16_t slot) {
    return scr_screen_buffer() + (slot * kSlotStride + kAttrOffset);
}

// The plane p of the access page to or from the buffer.
void plane_to_buffer(int p) {
    pc98::mem().copy(scr_screen_buffer(), pc98::FarPtr(kPlaneSegs[p], 0), kPlaneBytes);
}
void buffer_to_plane(int p) {
    pc98::mem().copy(pc98::FarPtr(kPlaneSegs[p], 0), scr_screen_buffer(), kPlaneBytes);
}

}  // namespace

constexpr pc98::StaticBlock<uint8_t[kBufferBytes]> kScreenBufferBlock{"scr_screen_buffer"};

pc98::FarPtr scr_screen_buffer() { return kScreenBufferBlock.far(); }

void scr_save_text(int16_t slot) {
    if (!valid_slot(slot)) return;
    pc98::mem().copy(slot_codes(slot), kTextCodes, kTextRun);
    pc98::mem().copy(slot_attrs(slot), kTextAttrs, kTextRun);
}

void scr_restore_text(int16_t slot) {
    if (!valid_slot(slot)) return;
    pc98::mem().copy(kTextCodes, slot_codes(slot), kTextRun);
    pc98::mem().copy(kTextAttrs, slot_attrs(slot), kTextRun);
}

void scr_save_graphics() {
    for (int p = 0; p < gr_planes(); ++p) {
        plane_to_buffer(p);
        gr_set_draw_page(1);
        buffer_to_plane(p);
        gr_set_draw_page(0);
    }
}

void scr_restore_graphics() {
    for (int p = 0; p < gr_planes(); ++p) {
        gr_set_draw_page(1);
        plane_to_buffer(p);
        gr_set_draw_page(0);
        buffer_to_plane(p);
    }
}
