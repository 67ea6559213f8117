// Loading and saving the video-memory image files in one transfer each: a load through a
// buffer that its plane takes only when full, a save through the suite's safe save.
#include "image_files.h"

#include <cstring>

#include "pc98/crt.h"
#include "pc98/cpu.h"
#include "platform/paths.h"
#include "platform/safe_files.h"
#include "record_io.h"

namespace crt = pc98::crt;

const SdImagePlane sd_text_planes[kSdTextPlanes] = {
    {"T", 0xA000, kSdTextPlaneSize},
    {"A", 0xA200, kSdTextPlaneSize},
};

const SdImagePlane sd_graphic_planes[kSdGraphicPlanes] = {
    {"B", 0xA800, kSdGraphicPlaneSize},
    {"R", 0xB000, kSdGraphicPlaneSize},
    {"G", 0xB800, kSdGraphicPlaneSize},
    {"E", 0xE000, kSdGraphicPlaneSize},
};

namespace {

inline constexpr int kNameMax = 256;

void report(int16_t message) {
    if (sd_report) sd_report(message);
}

// The message comes first, the close after it.
int16_t fail_closed(int16_t message) {
    report(message);
    crt::fclose(sd_stream);
    sd_stream = nullptr;
    return 1;
}

// A plane's bytes in video memory, as a save writes them.
struct Plane {
    const uint8_t* bytes;
    uint16_t size;
};

bool write_plane(crt::FILE* f, const void* from) {
    const auto& plane = *static_cast<const Plane*>(from);
    return file_write_exact(f, plane.bytes, plane.size);
}

}  // namespace

int16_t sd_load_image_file(const char* name, pc98::FarPtr target, uint16_t size) {
    sd_stream = crt::fopen(name, "rb");
    if (!sd_stream) {
        report(kSdMsgNotFile);
        return 1;
    }
    // The file is read whole before its plane takes it, so a short file changes nothing.
    static uint8_t whole[kSdGraphicPlaneSize];
    if (size > sizeof whole || crt::fread(whole, 1, size, sd_stream) != size)
        return fail_closed(kSdMsgReadError);
    std::memcpy(pc98::mem().span(target, size), whole, size);
    crt::fclose(sd_stream);
    sd_stream = nullptr;
    return 0;
}

int16_t sd_save_image_file(const char* name, pc98::FarPtr source, uint16_t size) {
    const Plane plane{pc98::mem().span(source, size), size};
    const int16_t result = file_save(name, "wb", write_plane, &plane);
    if (result == kFileOk) return 0;
    report(result == kFileNoFile ? kSdMsgNotFile : kSdMsgWriteError);
    return 1;
}

int16_t sd_load_image(const char* image_name, const SdImagePlane* planes, int count) {
    // The composed name passes through the scratch buffer; a name too long for its slot
    // names no file we could open.
    char* name = reinterpret_cast<char*>(sd_scratch());
    if (std::strlen(image_name) > size_t(kNameMax)) {
        report(kSdMsgNotFile);
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        std::strcpy(name, image_name);
        path_set_extension(name, planes[i].extension, kNameMax);
        if (sd_load_image_file(name, pc98::FarPtr(planes[i].segment, 0), planes[i].size)) return 1;
    }
    return 0;
}

int16_t sd_load_text_image(const char* image_name) {
    return sd_load_image(image_name, sd_text_planes, kSdTextPlanes);
}

int16_t sd_load_graphic_image(const char* image_name) {
    return sd_load_image(image_name, sd_graphic_planes, kSdGraphicPlanes);
}
