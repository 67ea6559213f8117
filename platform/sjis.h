// Shift-JIS text and text cells: the 4-byte cell that input fields, the text writers and
// the screen data share, the text attribute byte and its field form, byte classes,
// display widths, the conversion to the JIS code of text video memory, and the
// conversions between strings and cell arrays.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
// One text column. A cell array ends at the first cell whose c0 is 0.
struct TextCell {
    uint8_t c0;    // single-byte character, lead byte, or (right half) trail byte
    uint8_t c1;    // trail byte of a narrow double-byte character, else 0
    uint8_t kind;  // CellKind
    uint8_t attr;  // TextAttr
};

// The attribute byte in six words; the flags are 0 or 1.
struct AttrFields {
    int16_t colour;  // 0-7: black, blue, red, magenta, green, cyan, yellow, white
    int16_t secret;  // 1 = not visible
    int16_t blink;
    int16_t reverse;
    int16_t underline;
    int16_t vertical_line;
};
#pragma pack(pop)
static_assert(sizeof(TextCell) == 4);
static_assert(sizeof(AttrFields) == 12);

// The text attribute byte as attribute video memory takes it.
using TextAttr = uint8_t;
enum : uint8_t {
    kAttrVisible = 0x01,
    kAttrBlink = 0x02,
    kAttrReverse = 0x04,
    kAttrUnderline = 0x08,
    kAttrVerticalLine = 0x10,
    kAttrColourMask = 0xE0,  // bits 5-7: blue, red, green
};
inline constexpr int kAttrColourShift = 5;

// What a TextCell holds. The screen data also carries 4 and 5; the writers show every
// kind not named here as a single-byte character.
enum : uint8_t {
    kCellBlank = 0,
    kCellLeftHalf = 1,
    kCellRightHalf = 2,
    kCellNarrow = 3,
    kCellSingle = 6,
};

// Kinds of the character at a string position (sj_char_kind).
enum : int16_t {
    kCharSingle = 0,
    kCharDouble = 1,
    kCharNarrow = 2,
};

int16_t sj_is_lead(uint8_t byte);
// 1 for a byte that can follow a lead byte as the second byte of a character.
int16_t sj_is_trail(uint8_t byte);
int16_t sj_is_narrow(uint16_t code);
uint16_t sj_make_code(int16_t lead, int16_t trail);
// A lead byte directly followed by the NUL counts as a single-byte character.
int16_t sj_char_kind(const char* p);
// A second entry of the library to sj_char_kind, for callers outside the suite (no tool calls it).
int16_t sj_char_kind_twin(const char* p);
int16_t sj_byte_class(const char* s, int16_t i);  // 0 single, 1 lead, 2 trail
int16_t sj_width(const char* s);
uint16_t sj_to_jis(uint16_t code);

void tv_decode_attr(int16_t attr, AttrFields* fields);
int16_t tv_encode_attr(const AttrFields* fields);

// cells must hold strlen(text) + 1 cells; text must hold 2 x cell_count + 1 bytes.
void cell_from_text(TextCell* cells, const char* text, int16_t attr);
void cell_to_text(char* text, const TextCell* cells);
int16_t cell_count(const TextCell* cells);
void cell_fill(TextCell* cells, int16_t c0, int16_t c1, int16_t kind, int16_t attr, int16_t n);
