// The object table: grown one entry at a time, records on the machine's far heap.
#include "object_table.h"

#include <cstdlib>

#include "pc98/cpu.h"
#include "pc98/crt.h"

int16_t sd_alloc_object(ObjectTable& table, uint16_t size) {
    if (table.count >= table.limit) return 1;
    // realloc keeps the old table when it fails, so no table is ever lost here.
    void* grown = std::realloc(table.objects, (size_t(table.count) + 1) * sizeof(GraphicObject*));
    if (!grown) return 1;
    table.objects = static_cast<GraphicObject**>(grown);
    pc98::FarPtr record = pc98::crt::farmalloc(size);
    if (record.is_null()) return 1;  // the table keeps its extra entry
    table.objects[table.count] = reinterpret_cast<GraphicObject*>(pc98::host_of(record));
    return 0;
}

void sd_free_objects(ObjectTable& table) {
    for (uint16_t i = 0; i < table.count; ++i) pc98::crt::farfree(pc98::far_of(table.objects[i]));
    sd_release_table(table);
}

void sd_release_table(ObjectTable& table) {
    std::free(table.objects);
    table.objects = nullptr;
    table.count = 0;
}
