// The video-memory image files a screen names, read into their planes (a text plane of
// 8192 bytes, a graphics plane of 32000). A failed read leaves the plane byte for byte as
// it was; a file read whole is in the plane as its bytes, and the plane saved as an image
// file reads back the same.
#include <vector>

#include "fuzz/rig.h"
#include "pc98/cpu.h"
#include "screendata/image_files.h"
#include "screendata/record_io.h"

namespace {

void make_seeds() {
    fuzz::Rig rig;
    uint8_t* text = pc98::mem().span(pc98::FarPtr(sd_text_planes[0].segment, 0), kSdTextPlaneSize);
    for (int i = 0; i < kSdTextPlaneSize; ++i) text[i] = uint8_t(i % 2 ? 0 : 'A' + i % 26);
    sd_save_image_file("SCREEN.T", pc98::FarPtr(sd_text_planes[0].segment, 0), kSdTextPlaneSize);
    uint8_t* plane = pc98::mem().span(pc98::FarPtr(sd_graphic_planes[0].segment, 0), kSdGraphicPlaneSize);
    for (int i = 0; i < kSdGraphicPlaneSize; ++i) plane[i] = uint8_t(i / 80 % 2 ? 0xAA : 0x55);
    sd_save_image_file("SCREEN.B", pc98::FarPtr(sd_graphic_planes[0].segment, 0), kSdGraphicPlaneSize);
}

void check_plane(const SdImagePlane& plane, const uint8_t* data, size_t size) {
    const pc98::FarPtr at(plane.segment, 0);
    uint8_t* memory = pc98::mem().span(at, plane.size);
    for (uint16_t i = 0; i < plane.size; ++i) memory[i] = uint8_t(0xC3 ^ i);
    const std::vector<uint8_t> before(memory, memory + plane.size);
    const std::string what = std::string("the image file of plane ") + plane.extension;
    if (sd_load_image_file("IN.IMG", at, plane.size) != 0) {
        fuzz::require_same(before.data(), memory, plane.size, "a failed read of " + what + " changed the plane");
        return;
    }
    fuzz::require(size >= plane.size, what + " read whole from a short file");
    fuzz::require_same(data, memory, plane.size, what + ": the plane holds the file's bytes");
    const std::vector<uint8_t> read(memory, memory + plane.size);
    fuzz::require(sd_save_image_file("OUT.IMG", at, plane.size) == 0, what + " is saved");
    std::fill(memory, memory + plane.size, uint8_t(0));
    fuzz::require(sd_load_image_file("OUT.IMG", at, plane.size) == 0, "the saved " + what + " reads");
    fuzz::require_same(read.data(), memory, plane.size, what + " reads back");
}

void check(const uint8_t* data, size_t size) {
    fuzz::Rig rig;
    sd_report = nullptr;
    check_plane(sd_text_planes[1], data, size);
    check_plane(sd_graphic_planes[3], data, size);
}

}  // namespace

const fuzz::Target fuzz::target = {"IN.IMG", make_seeds, check};
