// The screen-data model and the KVR file format: one screen of the main program as the
// suite holds it in memory (environment values, palette, image names, 80 x 25 text
// cells with their tags, graphic objects) and the records the file is made of.
#pragma once

#include <cstdint>

#include "object_table.h"
#include "platform/sjis.h"

inline constexpr int kSdColumns = 80;
inline constexpr int kSdRows = 25;
inline constexpr int kSdCells = kSdColumns * kSdRows;
inline constexpr int kSdEnvCount = 12;
inline constexpr int kSdPaletteSize = 16;
inline constexpr int kSdNameSlot = 257;  // up to 256 characters and the NUL
inline constexpr int kSdReservedSize = 40;
inline constexpr int kSdSignatureSize = 8;

// The numbering of environment values; keys 1-12 are env index + 1.
enum EnvKey : uint16_t {
    kEnvTextColumns = 1,
    kEnvTextLines = 2,
    kEnvTextFont = 3,
    kEnvFkeyLine = 4,
    kEnvBorderColour = 5,
    kEnvResolution = 6,
    kEnvColourMode = 7,
    kEnvBrightness200 = 8,
    kEnvTextColumnOrigin = 9,
    kEnvTextLineOrigin = 10,
    kEnvGraphicXOrigin = 11,
    kEnvGraphicYOrigin = 12,
    kEnvPaletteFirst = 256,  // 256 + i: palette entry i (0-15)
};

// The cell the layer is filled with where nothing is placed.
inline constexpr TextCell kSdBlankCell = {0x20, 0, kCellBlank, 0xE1};

#pragma pack(push, 1)
struct ScreenData {
    uint16_t env[kSdEnvCount];  // EnvKey 1..12 at index key - 1
    uint16_t palette_count;     // 8, or 16 in colour mode 2
    uint16_t palette[kSdPaletteSize];
    char text_image_name[kSdNameSlot];
    char graphic_image_name[kSdNameSlot];
    TextCell cells[kSdCells];  // element 80 row + column
    uint16_t cell_tags[kSdCells];
    ObjectTable objects;
};

// ENV record.
struct EnvPair {
    uint16_t key;
    uint16_t value;
};

// TXT record: position, the four bytes of the cell in their order, the tag.
struct CellEntry {
    uint8_t column;
    uint8_t row;
    TextCell cell;
    uint16_t tag;
};

// Graphic objects, identical in memory and in the file. Every kind starts with the
// common head; coordinates are pixels, colours palette indexes.
struct ObjDot {
    GraphicObject head;  // kind 3
    int16_t x, y, colour;
};

struct ObjLine {
    GraphicObject head;  // kind 4
    int16_t x1, y1, x2, y2, colour;
    int16_t style;         // 0 solid, 1 with the line pattern
    uint16_t line_pattern;  // bit 15 is the first pixel
};

inline constexpr int kSdTileSize = 32;

struct ObjRectangle {
    GraphicObject head;  // kind 5
    int16_t x1, y1, x2, y2, colour;
    int16_t draw;        // 0 outline, 1 patterned, 2 filled, 3 outline + fill colour, 4 tile
    uint16_t param;      // line pattern (1), fill colour (3), tile length (4), else 0
    uint8_t tile[kSdTileSize];
};

struct ObjRoundRect {
    GraphicObject head;  // kind 6
    int16_t x1, y1, x2, y2, colour;
    int16_t radius_x, radius_y;
};

struct ObjCircle {
    GraphicObject head;  // kind 7
    int16_t cx, cy, rx, ry, colour;
    int16_t draw;   // 0 outline, 1 filled, 2 second colour, 3 tile
    uint16_t fill;  // fill colour (2) or tile length (3)
    uint8_t tile[kSdTileSize];
};

struct ObjArc {
    GraphicObject head;  // kind 8
    int16_t cx, cy, rx, ry, colour;
    int16_t start_x, start_y, end_x, end_y;
};

struct ObjFan {
    GraphicObject head;  // kind 9
    int16_t cx, cy, rx, ry, colour;
    int16_t draw;  // as for the circle
    int16_t start_x, start_y, end_x, end_y;
    uint16_t fill;
    uint8_t tile[kSdTileSize];
};

struct ObjPaint {
    GraphicObject head;  // kind 10
    int16_t x, y, border_colour, paint_colour;
};

struct ObjTilePaint {
    GraphicObject head;  // kind 11
    int16_t x, y, border_colour;
    uint16_t tile_length;
    uint8_t tile[kSdTileSize];
};

inline constexpr int kSdStringText = 161;  // at most 160 bytes and the NUL

struct ObjString {
    GraphicObject head;  // kind 12
    int16_t x1, y1, x2, y2, colour, back_colour;
    int16_t draw_mode;  // 0 PSET, 1 PRESET, 2 OR, 3 AND, 4 XOR
    char text[kSdStringText];  // Shift-JIS; FDxx / FExx: character xx of the 8x16 / 8x8 set
};
#pragma pack(pop)

static_assert(sizeof(EnvPair) == 4);
static_assert(sizeof(CellEntry) == 8);
static_assert(sizeof(ObjDot) == 9);
static_assert(sizeof(ObjLine) == 17);
static_assert(sizeof(ObjRectangle) == 49);
static_assert(sizeof(ObjRoundRect) == 17);
static_assert(sizeof(ObjCircle) == 49);
static_assert(sizeof(ObjArc) == 21);
static_assert(sizeof(ObjFan) == 57);
static_assert(sizeof(ObjPaint) == 11);
static_assert(sizeof(ObjTilePaint) == 43);
static_assert(sizeof(ObjString) == 178);

enum ObjKind : uint8_t {
    kObjDot = 3,
    kObjLine = 4,
    kObjRectangle = 5,
    kObjRoundRect = 6,
    kObjCircle = 7,
    kObjArc = 8,
    kObjFan = 9,
    kObjPaint = 10,
    kObjTilePaint = 11,
    kObjString = 12,
};
inline constexpr uint8_t kObjKindFirst = 3;
inline constexpr uint8_t kObjKindLast = 12;
inline constexpr int kSdLargestObject = sizeof(ObjString);

// An object of the table read as the record of its kind (the caller has checked the kind).
template <class Record>
const Record& sd_record(const GraphicObject* object) {
    return *reinterpret_cast<const Record*>(object);
}

// Record size by kind, for kinds 3..12 (index kind - 3).
extern const uint16_t sd_object_sizes[kObjKindLast - kObjKindFirst + 1];
// The size of a record of `kind`, 0 for a kind outside 3..12.
uint16_t sd_object_size(uint8_t kind);

// "KAVRO001", no terminator.
extern const char sd_signature[kSdSignatureSize];
