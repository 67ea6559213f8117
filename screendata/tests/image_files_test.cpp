// The image files: each plane file lands at offset 0 of its plane, the load stops at the
// first file that fails, and a saved plane is its raw bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc98/cpu.h"
#include "screendata/image_files.h"
#include "screendata/record_io.h"
#include "screendata_fixture.h"

namespace sd_test {
namespace {

std::vector<int16_t> g_reported;
std::vector<bool> g_open_when_reported;  // whether the file was still open at each report
void collect(int16_t message) {
    g_reported.push_back(message);
    g_open_when_reported.push_back(sd_stream != nullptr);
}

struct ImageFilesTest : MachineDirTest {
    ImageFilesTest() {
        g_reported.clear();
        g_open_when_reported.clear();
        sd_report = collect;
    }
    ~ImageFilesTest() override { sd_report = nullptr; }

    // A plane file whose every byte tells which file it came from.
    static std::string plane_bytes(char tag, size_t n) { return std::string(n, tag); }
    static std::string plane(uint16_t segment, size_t n) {
        const uint8_t* p = pc98::host_of(pc98::FarPtr(segment, 0));
        return std::string(reinterpret_cast<const char*>(p), n);
    }
};

TEST_F(ImageFilesTest, TextImageFillsCharacterAndAttributePlanes) {
    put("PIC.T", plane_bytes('t', kSdTextPlaneSize));
    put("PIC.A", plane_bytes('a', kSdTextPlaneSize) + "beyond the plane");
    EXPECT_EQ(sd_load_text_image("PIC.TXI"), 0);  // the name's own extension is replaced
    EXPECT_EQ(plane(0xA000, kSdTextPlaneSize), plane_bytes('t', kSdTextPlaneSize));
    EXPECT_EQ(plane(0xA200, kSdTextPlaneSize), plane_bytes('a', kSdTextPlaneSize));
    EXPECT_EQ(pc98::peekb(pc98::FarPtr(0xA200, kSdTextPlaneSize)), 0);  // nothing past it
    EXPECT_TRUE(g_reported.empty());
    EXPECT_EQ(sd_stream, nullptr);
}

TEST_F(ImageFilesTest, GraphicLoadStopsAtTheFirstFailingFile) {
    struct Case {
        const char* name;
        std::string bad_extension;  // this file is missing or short
        bool short_file;
        int planes_loaded;
        int16_t message;
    };
    const Case cases[] = {
        {"all four", "", false, 4, 0},
        {"missing first", "B", false, 0, kSdMsgNotFile},
        {"missing E plane", "E", false, 3, kSdMsgNotFile},
        {"short R plane", "R", true, 1, kSdMsgReadError},
    };
    const char* extensions[] = {"B", "R", "G", "E"};
    const uint16_t segments[] = {0xA800, 0xB000, 0xB800, 0xE000};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_reported.clear();
        for (int i = 0; i < 4; ++i) {
            pc98::mem().fill(pc98::FarPtr(segments[i], 0), 0, kSdGraphicPlaneSize);
            const std::string file = std::string("DIR/G.") + extensions[i];
            std::filesystem::create_directories(path("DIR"));
            std::filesystem::remove(path(file));
            if (c.bad_extension == extensions[i] && !c.short_file) continue;
            const size_t n = c.bad_extension == extensions[i] ? kSdGraphicPlaneSize - 1
                                                              : kSdGraphicPlaneSize;
            put(file, plane_bytes(char('1' + i), n));
        }
        EXPECT_EQ(sd_load_graphic_image("DIR\\G"), c.message ? 1 : 0);
        EXPECT_EQ(g_reported, c.message ? std::vector<int16_t>{c.message} : std::vector<int16_t>{});
        for (int i = 0; i < 4; ++i) {
            const bool loaded = i < c.planes_loaded;
            EXPECT_EQ(pc98::peekb(pc98::FarPtr(segments[i], kSdGraphicPlaneSize - 1)),
                      loaded ? uint8_t('1' + i) : 0)
                << "plane " << extensions[i];
        }
        EXPECT_EQ(sd_stream, nullptr);
    }
}

TEST_F(ImageFilesTest, SavedPlaneIsItsRawBytesAndFailuresAreReported) {
    uint8_t* p = pc98::host_of(pc98::FarPtr(0xB000, 0));
    for (int i = 0; i < kSdGraphicPlaneSize; ++i) p[i] = uint8_t(i * 7);
    EXPECT_EQ(sd_save_image_file("OUT.R", pc98::FarPtr(0xB000, 0), kSdGraphicPlaneSize), 0);
    EXPECT_EQ(get("OUT.R"), plane(0xB000, kSdGraphicPlaneSize));

    EXPECT_EQ(sd_save_image_file("NODIR\\OUT.R", pc98::FarPtr(0xB000, 0), 16), 1);
    EXPECT_EQ(sd_load_image_file("NONE.T", pc98::FarPtr(0xA000, 0), 16), 1);
    EXPECT_EQ(sd_load_text_image(std::string(257, 'N').c_str()), 1);
    EXPECT_EQ(g_reported, (std::vector<int16_t>{kSdMsgNotFile, kSdMsgNotFile, kSdMsgNotFile}));
    EXPECT_EQ(sd_stream, nullptr);
}

// A short read is reported while the file is still open; it is closed after the message,
// and the plane keeps what it held.
TEST_F(ImageFilesTest, ShortReadIsReportedBeforeTheCloseAndLeavesThePlane) {
    put("SHORT.T", plane_bytes('t', 10));
    pc98::mem().fill(pc98::FarPtr(0xA000, 0), 'x', kSdTextPlaneSize);
    EXPECT_EQ(sd_load_image_file("SHORT.T", pc98::FarPtr(0xA000, 0), kSdTextPlaneSize), 1);
    EXPECT_EQ(g_reported, std::vector<int16_t>{kSdMsgReadError});
    EXPECT_EQ(g_open_when_reported, std::vector<bool>{true});
    EXPECT_EQ(plane(0xA000, kSdTextPlaneSize), plane_bytes('x', kSdTextPlaneSize));
    EXPECT_EQ(sd_stream, nullptr);
}

}  // namespace
}  // namespace sd_test
