// Constants of the screen-data format.
#include "screen_data.h"

const uint16_t sd_object_sizes[kObjKindLast - kObjKindFirst + 1] = {
    sizeof(ObjDot),    sizeof(ObjLine),  sizeof(ObjRectangle), sizeof(ObjRoundRect),
    sizeof(ObjCircle), sizeof(ObjArc),   sizeof(ObjFan),       sizeof(ObjPaint),
    sizeof(ObjTilePaint), sizeof(ObjString),
};

const char sd_signature[kSdSignatureSize] = {'K', 'A', 'V', 'R', 'O', '0', '0', '1'};

uint16_t sd_object_size(uint8_t kind) {
    if (kind < kObjKindFirst || kind > kObjKindLast) return 0;
    return sd_object_sizes[kind - kObjKindFirst];
}
