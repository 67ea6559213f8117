// The video-memory image files a screen names: raw copies of the text planes (character
// and attribute, 8192 bytes each) and of the four graphics planes (32000 bytes each),
// one file per plane, told apart by their extensions. Failures are reported through
// sd_report (messages 3, 4 and 5) and end the operation with the stream closed.
#pragma once

#include <cstdint>

#include "pc98/memory.h"

inline constexpr uint16_t kSdTextPlaneSize = 8192;
inline constexpr uint16_t kSdGraphicPlaneSize = 32000;

#pragma pack(push, 1)
// One file of an image: its extension and the plane it is the copy of.
struct SdImagePlane {
    const char* extension;
    uint16_t segment;  // the plane starts at offset 0 of this segment
    uint16_t size;
};
#pragma pack(pop)
static_assert(sizeof(SdImagePlane) == sizeof(const char*) + 4);

inline constexpr int kSdTextPlanes = 2;
inline constexpr int kSdGraphicPlanes = 4;
extern const SdImagePlane sd_text_planes[kSdTextPlanes];        // T A000h, A A200h
extern const SdImagePlane sd_graphic_planes[kSdGraphicPlanes];  // B A800h, R B000h, G B800h, E E000h

// Reads size bytes (at most a graphics plane's) of the file name into target: 0, or 1
// when it cannot be opened (message 3) or ends short (message 4), target then unchanged.
int16_t sd_load_image_file(const char* name, pc98::FarPtr target, uint16_t size);
// Writes size bytes from source as the file name through the safe save: 0, or 1 when it
// cannot be created (message 3) or a write, the flush, the close or the replacement fails
// (message 5; the older file as it was).
int16_t sd_save_image_file(const char* name, pc98::FarPtr source, uint16_t size);

// Loads the files of an image named image_name, each under that name with its plane's
// extension forced on, in table order; stops at the first file that fails (the planes
// before it stay loaded): 0, or 1 after a failure.
int16_t sd_load_image(const char* image_name, const SdImagePlane* planes, int count);
int16_t sd_load_text_image(const char* image_name);
int16_t sd_load_graphic_image(const char* image_name);
