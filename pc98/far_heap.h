// The C library's far heap on MS-DOS memory. Blocks are whole paragraphs at offset 0 of
// their segment; they are cut from large DOS blocks (chunks) so that many small records
// cost no DOS block each, and a chunk goes back to DOS once all its blocks are free.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "machine.h"

namespace pc98 {

class DosMemory;

class FarHeap : public Component {
public:
    explicit FarHeap(DosMemory& dos) : dos_(dos) {}

    FarPtr allocate(unsigned long size);  // null when nothing is left
    void release(FarPtr block);
    unsigned long largest_free() const;   // bytes one allocation could still get

    static constexpr uint16_t kChunkParas = 0x1000;  // 64 KiB

private:
    struct Chunk {
        uint16_t paras;  // size of the DOS block
        uint16_t used;   // paragraphs handed out from its start (bump)
        uint32_t live;   // blocks not yet freed
    };
    uint16_t chunk_of(uint16_t seg) const;
    bool new_chunk(uint16_t at_least);
    void drop_chunk(uint16_t chunk);

    DosMemory& dos_;
    std::map<uint16_t, Chunk> chunks_;                 // chunk segment -> chunk
    std::map<uint16_t, uint16_t> blocks_;              // block segment -> paragraphs
    std::map<uint16_t, std::vector<uint16_t>> free_;   // paragraphs -> freed blocks
    uint16_t current_ = 0;                             // the chunk bumped from
};

}  // namespace pc98
