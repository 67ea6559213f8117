#include "dos_memory.h"

#include <algorithm>

#include "dos.h"

namespace pc98 {

uint16_t DosMemory::free_after(uint16_t seg) const {
    auto next = blocks_.upper_bound(seg);
    uint16_t limit = next == blocks_.end() ? end_ : next->first;
    return uint16_t(limit - seg);
}

uint16_t DosMemory::largest_free() const {
    uint16_t largest = 0;
    uint16_t at = first_;
    for (const auto& [seg, paras] : blocks_) {
        largest = std::max<uint16_t>(largest, uint16_t(seg - at));
        at = uint16_t(seg + paras);
    }
    return std::max<uint16_t>(largest, uint16_t(end_ - at));
}

uint16_t DosMemory::allocate(uint16_t paras, uint16_t& largest) {
    // First fit from the low end of the arena, as MS-DOS does by default.
    uint16_t at = first_;
    for (auto it = blocks_.begin();; ++it) {
        uint16_t limit = it == blocks_.end() ? end_ : it->first;
        if (paras > 0 && uint32_t(limit) - at >= paras) {
            blocks_[at] = paras;
            return at;
        }
        if (it == blocks_.end()) break;
        at = uint16_t(it->first + it->second);
    }
    largest = largest_free();
    return 0;
}

uint16_t DosMemory::release(uint16_t seg) {
    if (blocks_.erase(seg) == 0) return kDosInvalidBlock;
    return 0;
}

uint16_t DosMemory::resize(uint16_t seg, uint16_t paras, uint16_t& largest) {
    auto it = blocks_.find(seg);
    if (it == blocks_.end()) return kDosInvalidBlock;
    uint16_t room = free_after(seg);
    if (paras > room) {
        largest = room;
        return kDosNotEnoughMemory;
    }
    it->second = paras;
    return 0;
}

uint16_t DosMemory::block_size(uint16_t seg) const {
    auto it = blocks_.find(seg);
    return it == blocks_.end() ? 0 : it->second;
}

void DosMemory::install(Machine& m) {
    Dos& dos = m.dos();
    dos.register_function(0x48, [this](Regs& r, SRegs&) {
        uint16_t largest = 0;
        uint16_t seg = allocate(r.x.bx, largest);
        if (seg) {
            r.x.ax = seg;
            dos_result(r, 0);
        } else {
            r.x.bx = largest;
            dos_result(r, kDosNotEnoughMemory);
        }
    });
    dos.register_function(0x49, [this](Regs& r, SRegs& s) { dos_result(r, release(s.es)); });
    dos.register_function(0x4A, [this](Regs& r, SRegs& s) {
        uint16_t largest = 0;
        uint16_t err = resize(s.es, r.x.bx, largest);
        if (err == kDosNotEnoughMemory) r.x.bx = largest;
        dos_result(r, err);
    });
}

}  // namespace pc98
