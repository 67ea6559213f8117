// The file prompt on row 23, the free-space row, the callbacks of the listing's sort and
// the cutting of long paths to the columns they are shown in.
#include "toolkit/file_prompt.h"

#include <algorithm>
#include <cstring>

#include "pc98/cpu.h"
#include "pc98/machine.h"
#include "pc98/run_state.h"
#include "pc98/static_block.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/sjis.h"
#include "platform/text_screen.h"
#include "toolkit/line_field.h"

int16_t fsel_entry_count = 0;
PC98_RUN_STATE(fsel_entry_count);
char fsel_name_buffer[kFselSlotSize];
PC98_RUN_STATE(fsel_name_buffer);

namespace {

constexpr int16_t kPromptColumn = 6, kPromptRow = 23, kPromptWidth = 73;
constexpr int16_t kAttrEditing = 0xC5, kAttrStatus = 0x85;
constexpr int16_t kPathBound = kFselPathSize - 1;
constexpr int16_t kFreeWidth = 13;
// What MS-DOS reports at most for one drive: 65535 clusters of 32 KiB.
constexpr uint64_t kMaxReportedFree = 0x7FFF8000;

}  // namespace

constexpr pc98::StaticBlock<FselBuffer> kBufferBlock{"fsel_buffer"};

FselBuffer& fsel_buffer() { return kBufferBlock.get(); }

int16_t fsel_prompt(char* path, const char* ext, const char* title) {
    const int16_t key = fld_edit(kPromptColumn, kPromptRow, path, kPromptWidth, kAttrEditing,
                                 kAttrStatus, -1, 0, kFselPathSize);
    if (key != kKeyReturn) return 1;
    switch (path_kind(path)) {
        case kPathPlain:
            return 0;
        case kPathBlank:
        case kPathDir:
            path_replace_name_max(path, "*.*", kPathBound);
            path_set_extension(path, ext, kPathBound);
            break;
        default:
            break;
    }
    return fsel_browse(path, title) == kKeyReturn ? 0 : 1;
}

void fsel_show_free(char drive) {
    pc98::Regs r{};
    r.h.ah = 0x36;
    r.h.dl = uint8_t(txt_to_upper(drive) - 0x40);
    pc98::int86(0x21, &r, &r);
    const char* value = "             ";  // a drive that cannot be asked shows no number
    if (r.x.ax != 0xFFFF) {
        const uint64_t bytes = uint64_t(r.x.ax) * r.x.bx * r.x.cx;
        value = num_format_ulong(uint32_t(std::min(bytes, kMaxReportedFree)), kFreeWidth, 1);
    }
    tv_set_attr(kAttrStatus);
    // ディスク空き容量:%sバイト
    tv_printf_at(1, 23, "\x83\x66\x83\x42\x83\x58\x83\x4e\x8b\xf3\x82\xab\x97\x65\x97\xca:%s"
                        "\x83\x6f\x83\x43\x83\x67",
                 value);
}

int16_t fsel_compare_names(pc98::FarPtr a, pc98::FarPtr b) {
    for (int i = 0; i < kFselSlotSize; ++i) {
        const uint8_t ca = pc98::peekb(a + i), cb = pc98::peekb(b + i);
        if (ca != cb) return int16_t(ca - cb);
        if (ca == 0) break;
    }
    return 0;
}

void fsel_swap_names(pc98::FarPtr a, pc98::FarPtr b) {
    pc98::Memory& m = pc98::mem();
    m.read(a, fsel_name_buffer, kFselSlotSize);
    m.copy(a, b, kFselSlotSize);
    m.write(b, fsel_name_buffer, kFselSlotSize);
}

void fsel_path_tail(char* dst, const char* path, int16_t width) {
    const size_t n = std::strlen(path);
    if (n <= size_t(width)) {
        std::memcpy(dst, path, n + 1);
        return;
    }
    const int16_t start = int16_t(n - size_t(width));
    if (sj_byte_class(path, start) == 2) {
        dst[0] = ' ';
        std::memcpy(dst + 1, path + start + 1, size_t(width));  // width - 1 bytes and the NUL
        return;
    }
    std::memcpy(dst, path + start, size_t(width) + 1);
}
