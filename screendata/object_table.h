// The object table of a screen: one pointer per graphic object, in drawing order, each
// record a far-heap allocation of exactly its kind's size. Two programs use it with
// different limits, so the limit lives in the table.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
// The head every graphic object starts with; the kind's fields follow (screen_data.h).
struct GraphicObject {
    uint16_t tag;  // carried, never interpreted
    uint8_t kind;  // 3..12
};

struct ObjectTable {
    GraphicObject** objects;  // one entry per object, null while there is no table; the
                              // entries are host pointers to far-heap records
    uint16_t count;
    uint16_t limit;           // refuse another object once count reaches this
};
#pragma pack(pop)
static_assert(sizeof(GraphicObject) == 3);

inline constexpr uint16_t kSdCustomizerLimit = 16000;
inline constexpr uint16_t kSdConverterLimit = 501;

// Makes room for one more object and allocates its record of `size` bytes: 0 with the
// record in entry `count` (the count is the caller's to raise once the record is
// filled), 1 at the limit or when memory is exhausted (an existing table is kept).
int16_t sd_alloc_object(ObjectTable& table, uint16_t size);
// Frees every record and the table; the count becomes 0, the limit stays.
void sd_free_objects(ObjectTable& table);
// Gives back the table alone, for a run-state reset: the records are on the far heap of
// the machine they were read on, which may be gone, and go with its memory.
void sd_release_table(ObjectTable& table);
