// The converter's one data area: the screen being built and the old data set as read.
// It lies in the machine's static memory, so it is all zero when the program starts.
#pragma once

#include <cstdint>

#include "screendata/screen_data.h"

inline constexpr int kOldHeaderSize = 62;
inline constexpr int kOldObjectSize = 58;
inline constexpr int kOldObjectSlots = 501;

// The old text cells as four planes of 80 x 25 bytes.
enum OldPlane { kPlaneFirst = 0, kPlaneSecond = 1, kPlaneAttr = 2, kPlaneKind = 3 };

#pragma pack(push, 1)
// The old header (KVE) in its raw form; fields from offset 40 on exist from version 3.0.
struct OldScreenHeader {
    int16_t text_lines;       // 0
    int16_t colour_mode;      // 2
    uint16_t palette[16];     // 4
    uint16_t unused36;        // 36
    int16_t border_colour;    // 38
    int16_t text_columns;     // 40
    int16_t text_font;        // 42
    int16_t fkey_line;        // 44
    int16_t resolution;       // 46
    int16_t brightness_200;   // 48
    uint16_t unused50;        // 50
    uint8_t unused52[10];     // 52
};

// One KVT record, setting one cell.
struct OldCellRecord {
    uint16_t column;
    uint16_t row;
    uint8_t first;
    uint8_t second;
    uint8_t attr;
    uint8_t kind;  // '0' .. '5'
};

// One KVG record: in-use word, old kind, then 54 bytes of the kind's fields.
struct OldObjectRecord {
    uint16_t in_use;
    uint16_t kind;
    uint8_t fields[kOldObjectSize - 4];
};

struct ConverterWorkspace {
    ScreenData screen;  // image names stay empty
    OldScreenHeader old_header;
    uint8_t old_planes[4][kSdCells];
    OldObjectRecord old_objects[kOldObjectSlots];
};
#pragma pack(pop)
static_assert(sizeof(OldScreenHeader) == kOldHeaderSize);
static_assert(sizeof(OldCellRecord) == 8);
static_assert(sizeof(OldObjectRecord) == kOldObjectSize);

// The workspace of the current machine.
ConverterWorkspace& cnv_workspace();
