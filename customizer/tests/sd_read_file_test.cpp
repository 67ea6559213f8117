// The reader's hand-over into the settings image: a file the converter wrote reads back
// with its values, and a file read only in part leaves the settings as they were.
#include <gtest/gtest.h>

#include <cstring>

#include "converter/screen_writer.h"
#include "converter/workspace.h"
#include "customizer/settings_image.h"
#include "screendata/record_io.h"
#include "screendata/sd_reader.h"
#include "screendata/tests/screendata_fixture.h"

namespace sd_test {
namespace {

std::vector<int16_t> g_reported;
void collect(int16_t message) { g_reported.push_back(message); }

struct SdReadFileTest : MachineDirTest {
    SdReadFileTest() {
        g_reported.clear();
        sd_report = collect;
        cfg_settings.objects.limit = kSdCustomizerLimit;
    }
    ~SdReadFileTest() override { sd_report = nullptr; }

    // A converted screen: 16 colours, two cells, a dot and a string.
    void convert(const char* name) {
        ScreenData& s = cnv_workspace().screen;
        const uint16_t env[kSdEnvCount] = {40, 20, 6, 0, 5, 0, 2, 1, 3, 4, 600, 190};
        std::memcpy(s.env, env, sizeof env);
        s.palette_count = 16;
        for (int i = 0; i < 16; ++i) s.palette[i] = uint16_t(0x111 * i);
        for (auto& c : s.cells) c = kSdBlankCell;
        s.cells[0] = TextCell{0x88, 0x9F, kCellLeftHalf, 0x45};
        s.cells[80 * 19 + 39] = TextCell{'Z', 0, kCellSingle, 0xE1};
        s.cell_tags[80 * 19 + 39] = 0x0102;
        s.objects.limit = kSdConverterLimit;
        ASSERT_EQ(sd_alloc_object(s.objects, sizeof(ObjDot)), 0);
        *reinterpret_cast<ObjDot*>(s.objects.objects[0]) = ObjDot{{7, kObjDot}, 639, 199, 15};
        s.objects.count = 1;
        ASSERT_EQ(sd_alloc_object(s.objects, sizeof(ObjString)), 0);
        ObjString str{};
        str.head = {8, kObjString};
        std::memcpy(str.text, "\xFD\x41\xFD\x42", 5);
        *reinterpret_cast<ObjString*>(s.objects.objects[1]) = str;
        s.objects.count = 2;
        char buf[300];
        std::strcpy(buf, name);
        ASSERT_EQ(cnv_write_screen_file(buf), 0);
        sd_free_objects(s.objects);
    }
};

TEST_F(SdReadFileTest, ConvertedFileReadsBackIntoTheSettings) {
    convert("SCREEN");
    std::strcpy(cfg_settings.paths.names[0], "SCREEN.KVR");
    std::strcpy(cfg_settings.paths.names[1], "OLD.TXI");
    cfg_settings.modified = 1;
    cfg_settings.palette.words[0] = 0x7777;  // mode 0's set is not the file's
    ASSERT_EQ(sd_read_file(), 0);
    EXPECT_EQ(g_reported, std::vector<int16_t>{kSdMsgReading});

    const ScreenEnvironment& sc = cfg_settings.screen;
    const OperationEnvironment& op = cfg_settings.operation;
    EXPECT_EQ((std::vector<int>{sc.text_columns, sc.text_lines, sc.text_font, sc.fkey_line,
                                sc.border_colour, sc.resolution, sc.colour_mode,
                                sc.brightness_200, op.text_column_origin, op.text_line_origin,
                                op.graphic_x_origin, op.graphic_y_origin}),
              (std::vector<int>{40, 20, 6, 0, 5, 0, 2, 1, 3, 4, 600, 190}));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(int(cfg_settings.palette.words[16 + i]), 0x111 * i);
    EXPECT_EQ(int(cfg_settings.palette.words[0]), 0x7777);
    EXPECT_STREQ(cfg_settings.paths.names[1], "");  // the converter keeps no image names
    EXPECT_EQ(cfg_settings.cells[0][0].kind, kCellLeftHalf);
    EXPECT_EQ(cfg_settings.cells[0][0].attr, 0x45);
    EXPECT_EQ(cfg_settings.cells[19][39].c0, 'Z');
    EXPECT_EQ(int(cfg_settings.cell_tags[19][39]), 0x0102);
    EXPECT_EQ(cfg_settings.cells[0][1].kind, kCellBlank);
    ASSERT_EQ(int(cfg_settings.objects.count), 2);
    const auto* d = reinterpret_cast<const ObjDot*>(cfg_settings.objects.objects[0]);
    EXPECT_EQ(int(d->x), 639);
    EXPECT_EQ(int(d->colour), 15);
    const auto* s = reinterpret_cast<const ObjString*>(cfg_settings.objects.objects[1]);
    EXPECT_STREQ(s->text, "\xFD\x41\xFD\x42");
    EXPECT_EQ(int(cfg_settings.modified), 0);
}

TEST_F(SdReadFileTest, ShortFileChangesNothing) {
    convert("FULL");
    const std::string whole = get("FULL.KVR");
    std::strcpy(cfg_settings.paths.names[0], "CUT.KVR");
    std::strcpy(cfg_settings.paths.names[1], "KEEP.TXI");
    cfg_settings.modified = 1;
    cfg_settings.screen.colour_mode = 0;
    ASSERT_EQ(sd_alloc_object(cfg_settings.objects, sizeof(ObjDot)), 0);
    cfg_settings.objects.count = 1;
    static SettingsImage before;  // too large for the stack
    before = cfg_settings;
    // Cut in the names, the ENV records, the cells and the last object.
    for (size_t cut : {size_t(30), size_t(60), size_t(100), whole.size() - 150,
                       whole.size() - 1}) {
        SCOPED_TRACE(cut);
        put("CUT.KVR", whole.substr(0, cut));
        g_reported.clear();
        EXPECT_EQ(sd_read_file(), 1);
        EXPECT_EQ(g_reported, (std::vector<int16_t>{kSdMsgReading, kSdMsgReadError}));
        EXPECT_EQ(std::memcmp(&before, &cfg_settings, sizeof before), 0);
    }
}

}  // namespace
}  // namespace sd_test
