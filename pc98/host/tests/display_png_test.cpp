// PNG output, read back through libpng.
#include <gtest/gtest.h>
#include <png.h>

#include <memory>
#include <string>
#include <vector>

#include "pc98/host/png_writer.h"
#include "pc98/machine.h"
#include "pc98/video/display.h"

namespace pc98::video {
namespace {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    uint32_t at(int x, int y) const {
        const uint8_t* p = &rgb[size_t(3 * (y * width + x))];
        return 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
};

bool read_png(const std::string& path, Image& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    out.width = int(image.width);
    out.height = int(image.height);
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    bool ok = png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

TEST(PngWriterTest, PixelsSurviveTheRoundTrip) {
    const uint32_t pixels[] = {0xFF123456, 0xFF000000, 0xFFFFFFFF,
                               0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    std::string path = ::testing::TempDir() + "/pc98_png_round_trip.png";
    ASSERT_TRUE(write_png(path, pixels, 3, 2));
    Image img;
    ASSERT_TRUE(read_png(path, img));
    EXPECT_EQ(img.width, 3);
    EXPECT_EQ(img.height, 2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(img.at(i % 3, i / 3), pixels[i]) << i;
    EXPECT_FALSE(write_png("/nonexistent-dir/x.png", pixels, 3, 2));
}

TEST(PngWriterTest, ScreenIsComposedAtFullSize) {
    MachineConfig config;
    config.console_out = [](std::string_view) {};
    Machine m{config};
    MachineScope scope{m};
    GraphicsMemory& gm = m.attach(std::make_unique<GraphicsMemory>(m));
    gm.state.palette[2] = 2;
    gm.plane(0, 1)[399 * 80 + 79] = 0x01;  // red at the last pixel
    m.mem.poke(FarPtr(0xA000, 0), 0x41);
    m.mem.poke(FarPtr(0xA200, 0), 0xE9);  // underlined white; no glyphs installed
    std::string path = ::testing::TempDir() + "/pc98_screen.png";
    ASSERT_TRUE(write_screen_png(m, path));
    Image img;
    ASSERT_TRUE(read_png(path, img));
    EXPECT_EQ(img.width, 640);
    EXPECT_EQ(img.height, 400);
    EXPECT_EQ(img.at(639, 399), 0xFFFF0000u);
    EXPECT_EQ(img.at(638, 399), 0xFF000000u);
    EXPECT_EQ(img.at(3, 15), 0xFFFFFFFFu);
    EXPECT_EQ(img.at(3, 14), 0xFF000000u);
}

}  // namespace
}  // namespace pc98::video
