// Shift-JIS classification, widths, the JIS conversion, attributes and cell arrays.
#include "platform/sjis.h"

namespace {

constexpr uint8_t kEsc = 0x1B;

uint8_t byte_at(const char* s, int i) { return static_cast<uint8_t>(s[i]); }

}  // namespace

int16_t sj_is_lead(uint8_t byte) {
    return (byte >= 0x80 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFE);
}

int16_t sj_is_trail(uint8_t byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

int16_t sj_is_narrow(uint16_t code) {
    return (code >= 0x8540 && code <= 0x869E) || (code >= 0xFD00 && code <= 0xFEFF);
}

uint16_t sj_make_code(int16_t lead, int16_t trail) {
    return static_cast<uint16_t>(((lead & 0xFF) << 8) | (trail & 0xFF));
}

int16_t sj_char_kind(const char* p) {
    // A lead byte cut by the terminator has no trail byte to pair with.
    if (!sj_is_lead(byte_at(p, 0)) || byte_at(p, 1) == 0) return kCharSingle;
    return sj_is_narrow(sj_make_code(byte_at(p, 0), byte_at(p, 1))) ? kCharNarrow : kCharDouble;
}

int16_t sj_char_kind_twin(const char* p) { return sj_char_kind(p); }

int16_t sj_byte_class(const char* s, int16_t i) {
    if (i < 0) return 0;
    int16_t state = 0;
    for (int k = 0; k <= i && s[k] != 0; ++k)
        state = state == 1 ? 2 : (sj_is_lead(byte_at(s, k)) ? 1 : 0);
    return state;
}

int16_t sj_width(const char* s) {
    int width = 0;
    int i = 0;
    while (s[i] != 0) {
        if (byte_at(s, i) == kEsc) {
            // ESC and the two bytes after it take no column; stop at a NUL among them.
            int skip = 1;
            while (skip < 3 && s[i + skip] != 0) ++skip;
            i += skip;
            continue;
        }
        int16_t kind = sj_char_kind(s + i);
        width += kind == kCharDouble ? 2 : 1;
        i += kind == kCharSingle ? 1 : 2;
    }
    return static_cast<int16_t>(width);
}

uint16_t sj_to_jis(uint16_t code) {
    int hi = code >> 8;
    int lo = code & 0xFF;
    if (hi > 0xFC) return static_cast<uint16_t>((((hi + 3) & 0xFF) << 8) | lo);
    if (hi > 0xDF) hi -= 0x40;
    hi = hi * 2 - 0xE1;
    if (lo > 0x7F) lo -= 1;
    if (lo > 0x9D) {
        hi += 1;
        lo -= 0x7D;
    } else {
        lo -= 0x1F;
    }
    return static_cast<uint16_t>(((hi & 0xFF) << 8) | (lo & 0xFF));
}

void tv_decode_attr(int16_t attr, AttrFields* fields) {
    const uint8_t a = static_cast<uint8_t>(attr);
    fields->colour = static_cast<int16_t>((a & kAttrColourMask) >> kAttrColourShift);
    fields->secret = (a & kAttrVisible) ? 0 : 1;
    fields->blink = (a & kAttrBlink) ? 1 : 0;
    fields->reverse = (a & kAttrReverse) ? 1 : 0;
    fields->underline = (a & kAttrUnderline) ? 1 : 0;
    fields->vertical_line = (a & kAttrVerticalLine) ? 1 : 0;
}

int16_t tv_encode_attr(const AttrFields* fields) {
    // The colour is not masked: an out-of-range colour spills as the caller gave it.
    int a = fields->colour * (1 << kAttrColourShift);
    if (fields->secret == 0) a += kAttrVisible;
    if (fields->blink == 1) a += kAttrBlink;
    if (fields->reverse == 1) a += kAttrReverse;
    if (fields->underline == 1) a += kAttrUnderline;
    if (fields->vertical_line == 1) a += kAttrVerticalLine;
    return static_cast<int16_t>(a);
}

void cell_from_text(TextCell* cells, const char* text, int16_t attr) {
    const uint8_t a = static_cast<uint8_t>(attr);
    int i = 0;
    TextCell* out = cells;
    while (text[i] != 0) {
        const uint8_t b0 = byte_at(text, i);
        switch (sj_char_kind(text + i)) {
        case kCharDouble:
            *out++ = TextCell{b0, 0, kCellLeftHalf, a};
            *out++ = TextCell{byte_at(text, i + 1), 0, kCellRightHalf, a};
            i += 2;
            break;
        case kCharNarrow:
            *out++ = TextCell{b0, byte_at(text, i + 1), kCellNarrow, a};
            i += 2;
            break;
        default:
            *out++ = TextCell{b0, 0, kCellSingle, a};
            i += 1;
            break;
        }
    }
    *out = TextCell{0, 0, 0, 0};
}

void cell_to_text(char* text, const TextCell* cells) {
    char* out = text;
    for (const TextCell* c = cells; c->c0 != 0; ++c) {
        *out++ = static_cast<char>(c->c0);
        if (c->kind == kCellNarrow) *out++ = static_cast<char>(c->c1);
    }
    *out = 0;
}

int16_t cell_count(const TextCell* cells) {
    int16_t n = 0;
    while (cells[n].c0 != 0) ++n;
    return n;
}

void cell_fill(TextCell* cells, int16_t c0, int16_t c1, int16_t kind, int16_t attr, int16_t n) {
    const TextCell fill{static_cast<uint8_t>(c0), static_cast<uint8_t>(c1),
                        static_cast<uint8_t>(kind), static_cast<uint8_t>(attr)};
    for (int16_t k = 0; k < n; ++k) cells[k] = fill;
}
