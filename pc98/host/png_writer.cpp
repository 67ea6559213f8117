// PNG output through libpng's simplified interface.
#include "pc98/host/png_writer.h"

#include <png.h>

#include <vector>

#include "pc98/video/composer.h"
#include "pc98/video/display.h"

namespace pc98::video {

bool write_png(const std::string& path, const uint32_t* pixels, int w, int h) {
    if (w <= 0 || h <= 0) return false;
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i) {
        rgb[3 * i] = uint8_t(pixels[i] >> 16);
        rgb[3 * i + 1] = uint8_t(pixels[i] >> 8);
        rgb[3 * i + 2] = uint8_t(pixels[i]);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGB;
    bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

bool write_screen_png(Machine& m, const std::string& path) {
    std::vector<uint32_t> frame(size_t(kScreenWidth) * kScreenHeight);
    compose_frame(m, frame.data(), true);
    return write_png(path, frame.data(), kScreenWidth, kScreenHeight);
}

}  // namespace pc98::video
