// The converter's reader of old three-file data sets, with the conversion. The input is
// split into the set's files: its first byte is the header's length, the next two the
// cells file's (little-endian), the rest the objects file. The converter ends with 0 or
// 1 only (never for want of input, never by a fault); after a failure the destination
// it was to replace is byte for byte as it was, with no temporary file left; after a
// conversion the destination reads whole as a screen-data file.
#include <algorithm>
#include <cstring>
#include <string>

#include "converter/cnv_main.h"
#include "converter/tests/old_data_set.h"
#include "fuzz/rig.h"
#include "screendata/object_table.h"
#include "screendata/record_io.h"
#include "screendata/sd_reader.h"

namespace {

const std::string kOldDest = "an older screen the conversion must not damage";

// The input form of a set.
std::string input_of(const cnv_test::OldSet& s) {
    const std::string header = s.header.bytes();
    const size_t cells = s.cells.size();
    return std::string(1, char(header.size())) + char(cells & 0xFF) + char(cells >> 8) + header + s.cells + s.objects;
}

void make_seeds() {
    using cnv_test::OldRecord;
    cnv_test::OldSet v20;
    v20.header.size = 40;
    v20.cells = cnv_test::old_cell(0, 0, 'A', 0, 0xE1, '1') + cnv_test::old_cell(79, 24, 0x93, 0xfa, 0x45, '2');
    fuzz::put_texts({{"V20.SET", input_of(v20)}});
    cnv_test::OldSet v31;
    v31.header.colour_mode = 2;
    v31.cells = cnv_test::old_cell(3, 4, 'B', 0, 0xE1, '1');
    v31.add(OldRecord(3).words(4, {10, 20, 3}));
    v31.add(OldRecord(4).words(4, {1, 2, 3, 4, 5, 1, 0xF0F0}));
    v31.add(OldRecord(5).words(4, {1, 2, 3, 4, 5, 4, 9, 8}).ramp(20, 32));
    v31.add(OldRecord(11).words(4, {1, 2, 3, 4, 5, 6, 2}).words(20, {0x41, 0x42, 0}));
    fuzz::put_texts({{"V31.SET", input_of(v31)}});
    cnv_test::OldSet v30 = v31;
    v30.header.size = 52;
    v30.add(OldRecord(7, 0));
    fuzz::put_texts({{"V30.SET", input_of(v30)}});
}

void require_screen_file() {
    static SdReadModel model;
    std::memset(&model, 0, sizeof model);
    model.objects = ObjectTable{nullptr, 0, kSdCustomizerLimit};
    sd_report = nullptr;
    fuzz::require(sd_read_screen("OUT.KVR", model) == 0, "the converted file reads whole");
    fuzz::require(model.objects.count <= kSdConverterLimit, "at most 501 objects converted");
    sd_free_objects(model.objects);
}

void check(const uint8_t* data, size_t size) {
    if (size < 3) return;
    const size_t header = std::min<size_t>(data[0], size - 3);
    const size_t cells = std::min<size_t>(data[1] | data[2] << 8, size - 3 - header);
    const uint8_t* at = data + 3;
    fuzz::put_file("DATA.KVE", at, header);
    fuzz::put_file("DATA.KVT", at + header, cells);
    fuzz::put_file("DATA.KVG", at + header + cells, size - 3 - header - cells);
    fuzz::put_texts({{"OUT.KVR", kOldDest}});
    const auto entries = fuzz::drive_entries();

    const int status = fuzz::run_program({"CONVERT", cnv_main}, {"DATA", "OUT"}, "");
    fuzz::require(status == 0 || status == 1, "the converter ended with status " + std::to_string(status));
    fuzz::require(fuzz::drive_entries() == entries, "the conversion left other files than the destination");
    if (status == 1) {
        const fuzz::Bytes dest = fuzz::get_file("OUT.KVR");
        fuzz::require(std::string(dest.begin(), dest.end()) == kOldDest, "a failed conversion changed the destination");
        return;
    }
    fuzz::Rig rig;  // the reader's machine
    require_screen_file();
}

}  // namespace

const fuzz::Target fuzz::target = {nullptr, make_seeds, check};
