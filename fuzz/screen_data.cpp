// The screen-data reader (KVR). Into the settings image: a failed read leaves the image
// byte for byte as it was; a file read whole is drawn by the preview (its text image and
// graphic image loaded as the file names them, every object) without a fault. As a
// model: what was read, written by the converter's writer, reads back the same, as far
// as that writer carries it (no image names; the non-blank cells of the screen's
// columns and rows).
#include <cstring>

#include "converter/screen_writer.h"
#include "converter/workspace.h"
#include "customizer/settings_image.h"
#include "fuzz/settings_target.h"
#include "screendata/preview.h"
#include "screendata/record_io.h"
#include "screendata/sd_reader.h"

namespace {

constexpr uint16_t kStartEnv[kSdEnvCount] = {80, 25, 7, 1, 0, 3, 0, 0, 0, 0, 0, 0};

ScreenData& workspace() { return cnv_workspace().screen; }

void add_object(ObjectTable& table, const void* record, uint16_t size) {
    sd_alloc_object(table, size);
    std::memcpy(table.objects[table.count++], record, size);
}

void write_workspace(const char* stem) {
    char name[kSdNameSlot];
    std::strcpy(name, stem);
    cnv_write_screen_file(name);
}

void make_seeds() {
    fuzz::Rig rig;
    ScreenData& s = workspace();
    std::memcpy(s.env, kStartEnv, sizeof s.env);
    s.palette_count = 8;
    for (int i = 0; i < kSdPaletteSize; ++i) s.palette[i] = uint16_t(i * 0x111);
    for (TextCell& c : s.cells) c = kSdBlankCell;
    s.objects = ObjectTable{nullptr, 0, kSdConverterLimit};
    write_workspace("EMPTY");
    s.cells[0] = TextCell{'A', 0, kCellSingle, 0xE1};
    s.cells[81] = TextCell{0x95, 0x5C, kCellSingle, 0x45};
    s.cell_tags[81] = 7;
    s.env[kEnvColourMode - 1] = 2;
    s.palette_count = 16;
    const ObjDot dot{{1, kObjDot}, 100, 50, 2};
    const ObjLine line{{2, kObjLine}, 10, 20, 300, 20, 4, 1, 0xF0F0};
    ObjRectangle rect{{3, kObjRectangle}, 20, 100, 120, 150, 7, 4, 8, {}};
    std::memset(rect.tile, 0x5A, sizeof rect.tile);
    const ObjCircle circle{{4, kObjCircle}, 400, 100, 30, 20, 1, 2, 6, {}};
    const ObjFan fan{{5, kObjFan}, 500, 300, 40, 40, 2, 0, 540, 300, 460, 300, 0, {}};
    const ObjString str{{6, kObjString}, 100, 300, 115, 315, 6, 0, 0, "\xFD\x41\x93\xfa"};  // A, 日
    add_object(s.objects, &dot, sizeof dot);
    add_object(s.objects, &line, sizeof line);
    add_object(s.objects, &rect, sizeof rect);
    add_object(s.objects, &circle, sizeof circle);
    add_object(s.objects, &fan, sizeof fan);
    add_object(s.objects, &str, sizeof str);
    write_workspace("OBJECTS");
    sd_free_objects(s.objects);
}

// The model read from name, its environment starting from kStartEnv: the read's result.
int16_t read_model(const char* name, SdReadModel& model) {
    std::memset(&model, 0, sizeof model);
    std::memcpy(model.env, kStartEnv, sizeof model.env);
    model.objects = ObjectTable{nullptr, 0, kSdCustomizerLimit};
    return sd_read_screen(name, model);
}

// The cells as the converter's writer carries them: the non-blank cells within the
// screen's columns and rows, every other one blank.
void writer_cells(const SdReadModel& m, TextCell* cells, uint16_t* tags) {
    const int rows = cnv_scan_rows(m.env[kEnvTextLines - 1]);
    const int columns = cnv_scan_columns(m.env[kEnvTextColumns - 1]);
    for (int at = 0; at < kSdCells; ++at) {
        const bool carried = at / kSdColumns < rows && at % kSdColumns < columns && m.cells[at].kind != kCellBlank;
        cells[at] = carried ? m.cells[at] : kSdBlankCell;
        tags[at] = carried ? m.cell_tags[at] : 0;
    }
}

void require_model_read_back(const SdReadModel& first) {
    ScreenData& s = workspace();
    std::memcpy(s.env, first.env, sizeof s.env);
    s.palette_count = kSdPaletteSize;
    std::memcpy(s.palette, first.palette, sizeof s.palette);
    std::memcpy(s.cells, first.cells, sizeof s.cells);
    std::memcpy(s.cell_tags, first.cell_tags, sizeof s.cell_tags);
    s.objects = first.objects;  // lent to the writer for the write
    write_workspace("OUT");
    s.objects = ObjectTable{nullptr, 0, kSdConverterLimit};

    static SdReadModel back;
    fuzz::require(read_model("OUT.KVR", back) == 0, "the converter's file of the screen reads");
    fuzz::require_same(first.env, back.env, sizeof back.env, "the environment reads back");
    fuzz::require_same(first.palette, back.palette, sizeof back.palette, "the palette reads back");
    static TextCell cells[kSdCells];
    static uint16_t tags[kSdCells];
    writer_cells(first, cells, tags);
    fuzz::require_same(cells, back.cells, sizeof cells, "the cells read back");
    fuzz::require_same(tags, back.cell_tags, sizeof tags, "the cell tags read back");
    fuzz::require(back.objects.count == first.objects.count, "the object count reads back");
    for (uint16_t i = 0; i < back.objects.count; ++i)
        fuzz::require_same(first.objects.objects[i], back.objects.objects[i],
                           sd_object_size(first.objects.objects[i]->kind), "object " + std::to_string(i) + " reads back");
    sd_free_objects(back.objects);
}

void check(const uint8_t*, size_t) {
    fuzz::Rig rig;

    sd_report = nullptr;
    static SdReadModel first;
    if (read_model("IN.KVR", first) == 0) {
        require_model_read_back(first);
        sd_free_objects(first.objects);
    }

    fuzz::default_settings();
    sd_use_message_box();
    std::strcpy(cfg_settings.paths.names[0], "IN.KVR");
    static SettingsImage before;
    before = cfg_settings;
    // Each message of the read and of the image loads takes a key.
    const std::string keys = "key RETURN\nkey RETURN\nkey RETURN\n";
    const auto read = rig.run(keys, [] { return int(sd_read_file()); });
    fuzz::require(read.has_value(), "the read waited for more than its messages");
    if (*read != 0) {
        fuzz::require_same(&before, &cfg_settings, sizeof before, "a failed read changed the settings");
        return;
    }
    cfg_update_derived();
    const auto drawn = rig.run(keys, [] {
        sd_draw_text_layer(0);
        sd_draw_graphic_layer(0);
        return 0;
    });
    fuzz::require(drawn.has_value(), "the preview waited for more than the image files' messages");
}

}  // namespace

const fuzz::Target fuzz::target = {"IN.KVR", make_seeds, check};
