// MS-DOS memory blocks (INT 21h AH=48h, 49h, 4Ah) over the arena in conventional memory.
#pragma once

#include <cstdint>
#include <map>

#include "machine.h"

namespace pc98 {

class DosMemory {
public:
    DosMemory(uint16_t first_seg, uint16_t end_seg) : first_(first_seg), end_(end_seg) {}

    // Allocates `paras` paragraphs; returns the block's segment, or 0 with the largest
    // free block in `largest`.
    uint16_t allocate(uint16_t paras, uint16_t& largest);
    // Returns 0 or a DOS error code.
    uint16_t release(uint16_t seg);
    uint16_t resize(uint16_t seg, uint16_t paras, uint16_t& largest);
    uint16_t largest_free() const;
    uint16_t block_size(uint16_t seg) const;  // 0 when seg starts no block

    void install(Machine& m);

private:
    uint16_t free_after(uint16_t seg) const;  // paragraphs up to the next block

    uint16_t first_, end_;
    std::map<uint16_t, uint16_t> blocks_;  // segment -> paragraphs
};

}  // namespace pc98
