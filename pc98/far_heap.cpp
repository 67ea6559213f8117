/*
 * Serves far allocations by cutting paragraphs off the current chunk, a large block taken from
 * DosMemory. A freed block goes on a list for its exact size and is tried first by the next
 * request of that size. Each chunk counts its live blocks; when the count reaches zero, the
 * chunk's listed blocks are forgotten and it returns to DOS.
 */
#include "far_heap.h"

#include <algorithm>

#include "dos_memory.h"

namespace pc98 {

// Steps back from the first chunk above seg. It does not check that seg lies inside the chunk
// found, so callers pass segments of this heap's blocks.
uint16_t FarHeap::chunk_of(uint16_t seg) const {
    auto it = chunks_.upper_bound(seg);
    return it == chunks_.begin() ? 0 : std::prev(it)->first;
}

bool FarHeap::new_chunk(uint16_t at_least) {
    uint16_t largest = 0;
    uint16_t paras = std::max(kChunkParas, at_least);
    uint16_t seg = dos_.allocate(paras, largest);
    if (!seg && largest >= at_least) {
        // Memory is short: take what is left, as long as the block fits in it.
        paras = largest;
        seg = dos_.allocate(paras, largest);
    }
    if (!seg) return false;
    chunks_[seg] = Chunk{paras, 0, 0};
    // From here on blocks are cut from the new chunk; the unused tail of the previous one is left.
    current_ = seg;
    return true;
}

void FarHeap::drop_chunk(uint16_t chunk) {
    // Forget the chunk's freed blocks, then give it back to DOS.
    const Chunk& c = chunks_.at(chunk);
    // A segment left on a list would be handed out again after DOS had taken the memory back.
    for (auto& [paras, segs] : free_)
        segs.erase(std::remove_if(segs.begin(), segs.end(),
                                  [&](uint16_t s) { return s >= chunk && s < chunk + c.paras; }),
                   segs.end());
    dos_.release(chunk);
    if (current_ == chunk) current_ = 0;
    chunks_.erase(chunk);
}

FarPtr FarHeap::allocate(unsigned long size) {
    // Rounds up to whole paragraphs: 17 bytes need 2.
    unsigned long need = (size + 15) / 16;
    if (size == 0 || need > 0xFFFF) return FarPtr();
    uint16_t paras = uint16_t(need);
    uint16_t seg = 0;
    if (auto it = free_.find(paras); it != free_.end() && !it->second.empty()) {
        seg = it->second.back();  // a freed block of exactly this size
        it->second.pop_back();
    } else {
        auto fits = [&] {
            if (!current_) return false;
            const Chunk& c = chunks_.at(current_);
            // Added in 32 bits, since the sum of two 16-bit counts may pass FFFFh.
            return uint32_t(c.used) + paras <= c.paras;
        };
        if (!fits() && !new_chunk(paras)) return FarPtr();
        Chunk& c = chunks_.at(current_);
        seg = uint16_t(current_ + c.used);
        c.used = uint16_t(c.used + paras);
    }
    blocks_[seg] = paras;
    // A reused block may belong to a chunk other than the current one, so its chunk is looked up.
    ++chunks_.at(chunk_of(seg)).live;
    return FarPtr(seg, 0);
}

void FarHeap::release(FarPtr block) {
    auto it = block.off == 0 ? blocks_.find(block.seg) : blocks_.end();
    if (it == blocks_.end()) return;  // not a block of this heap: ignored, as farfree does
    uint16_t chunk = chunk_of(block.seg);
    // Listed before the count is tested, so that drop_chunk removes this block too.
    free_[it->second].push_back(block.seg);
    blocks_.erase(it);
    if (--chunks_.at(chunk).live == 0) drop_chunk(chunk);
}

unsigned long FarHeap::largest_free() const {
    unsigned long best = dos_.largest_free();
    if (current_) {
        const Chunk& c = chunks_.at(current_);
        best = std::max<unsigned long>(best, c.paras - c.used);
    }
    return best * 16;
}

}  // namespace pc98
