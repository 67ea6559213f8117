// The reader of screen-data files: which records it takes and which it skips, that a
// file read only in part changes nothing, and the customizer's object limit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screendata/record_io.h"
#include "screendata/sd_reader.h"
#include "screendata_fixture.h"

namespace sd_test {
namespace {

std::vector<int16_t> g_reported;
void collect(int16_t message) { g_reported.push_back(message); }

std::string word(uint16_t w) { return {char(w & 0xFF), char(w >> 8)}; }

// A screen-data file built section by section.
struct Kvr {
    std::string text_name, graphic_name;
    std::vector<std::pair<uint16_t, uint16_t>> env;
    std::vector<std::string> cells;    // 8-byte TXT records
    std::vector<std::string> objects;  // record bytes, each written after its length
    std::vector<uint16_t> lengths;     // a length that differs from the record's own

    Kvr& cell(uint8_t column, uint8_t row, TextCell c, uint16_t tag) {
        cells.push_back(std::string{char(column), char(row), char(c.c0), char(c.c1),
                                    char(c.kind), char(c.attr)} +
                        word(tag));
        return *this;
    }
    Kvr& object(const std::string& bytes, int length = -1) {
        objects.push_back(bytes);
        lengths.push_back(length < 0 ? uint16_t(bytes.size()) : uint16_t(length));
        return *this;
    }
    std::string bytes() const {
        std::string b = std::string("KAVRO001") + std::string(40, ' ');
        b += text_name + '\0' + graphic_name + '\0';
        b += "ENV" + word(uint16_t(env.size()));
        for (auto [k, v] : env) b += word(k) + word(v);
        b += "TXT" + word(uint16_t(cells.size()));
        for (auto& c : cells) b += c;
        b += "GRH" + word(uint16_t(objects.size()));
        for (size_t i = 0; i < objects.size(); ++i) b += word(lengths[i]) + objects[i];
        return b;
    }
};

// A dot record: tag, kind, x, y, colour.
std::string dot(uint16_t tag, int16_t x) {
    return word(tag) + char(kObjDot) + word(uint16_t(x)) + word(2) + word(7);
}

struct SdReaderTest : MachineDirTest {
    SdReaderTest() {
        g_reported.clear();
        sd_report = collect;
        std::memset(&model, 0, sizeof model);
        model.objects.limit = kSdCustomizerLimit;
    }
    ~SdReaderTest() override {
        sd_free_objects(model.objects);
        sd_report = nullptr;
    }
    int16_t read(const std::string& bytes) {
        put("S.KVR", bytes);
        g_reported.clear();
        return sd_read_screen("S.KVR", model);
    }
    static inline SdReadModel model;
};

TEST_F(SdReaderTest, RecordsOutsideTheirRangesAreSkipped) {
    Kvr k;
    k.env = {{kEnvTextColumns, 40}, {kEnvColourMode, 1}, {kEnvColourMode, 3},
             {kEnvColourMode, 0xFFFF}, {0, 9}, {13, 9}, {272, 9}, {256 + 15, 0x0ABC},
             {kEnvGraphicYOrigin, 399}};
    k.cell(79, 24, {0x41, 0x00, 6, 0xE1}, 5)
        .cell(80, 0, {0x42, 0x00, 6, 0xE1}, 6)   // column past the layer
        .cell(0, 25, {0x43, 0x00, 6, 0xE1}, 7)   // row past the layer
        .cell(0xFF, 0xFF, {0x44, 0x00, 6, 0xE1}, 8)
        .cell(3, 1, {0x88, 0x9F, 4, 0x45}, 9);   // kinds 4 and 5 are carried
    std::string paint = word(1) + char(kObjPaint) + word(1) + word(2) + word(3) + word(4);
    k.object(dot(1, 10))
        .object(dot(2, 11) + "x", 10)                          // longer than a dot
        .object(paint.substr(0, 9), 9)                         // shorter than a paint
        .object(word(3) + char(2) + std::string(6, 0))         // kind 2 does not exist
        .object(word(4) + char(13) + std::string(6, 0))        // nor does 13
        .object(word(5), 2)                                    // shorter than the head
        .object("", 0)                                         // no bytes at all
        .object(std::string(300, 'z'))                         // longer than the scratch
        .object(paint);
    ASSERT_EQ(read(k.bytes()), 0);
    EXPECT_EQ(g_reported, std::vector<int16_t>{kSdMsgReading});
    EXPECT_EQ(model.env[kEnvTextColumns - 1], 40);
    EXPECT_EQ(model.env[kEnvColourMode - 1], 1);  // 3 and FFFFh dropped
    EXPECT_EQ(model.env[kEnvGraphicYOrigin - 1], 399);
    EXPECT_EQ(model.palette[15], 0x0ABC);
    EXPECT_EQ(model.palette[0], 0);

    int placed = 0;
    for (int i = 0; i < kSdCells; ++i) placed += model.cells[i].kind != kCellBlank;
    EXPECT_EQ(placed, 2);
    EXPECT_EQ(model.cells[24 * 80 + 79].c0, 0x41);
    EXPECT_EQ(model.cell_tags[24 * 80 + 79], 5);
    EXPECT_EQ(model.cells[80 + 3].kind, 4);
    EXPECT_EQ(model.cells[80 + 3].attr, 0x45);
    EXPECT_EQ(model.cell_tags[80 + 3], 9);
    EXPECT_EQ(model.cells[0].attr, 0xE1);  // the rest is the blank cell

    ASSERT_EQ(model.objects.count, 2);
    EXPECT_EQ(std::memcmp(model.objects.objects[0], dot(1, 10).data(), 9), 0);
    EXPECT_EQ(std::memcmp(model.objects.objects[1], paint.data(), 11), 0);
}

TEST_F(SdReaderTest, NamesEndInsideTheirSlots) {
    Kvr k;
    k.text_name = std::string(300, 'T');  // no NUL within 257 bytes
    std::string b = k.bytes();
    // The first 257 bytes fill the text slot; the rest of the run reads as the graphic
    // name and the file is then out of step, so the read fails short.
    ASSERT_EQ(read(b), 1);
    k.text_name = std::string(256, 'T');
    k.graphic_name = "PIC.GRI";
    ASSERT_EQ(read(k.bytes()), 0);
    EXPECT_EQ(std::string(model.text_image_name), std::string(256, 'T'));
    EXPECT_EQ(std::string(model.graphic_image_name), "PIC.GRI");
}

TEST_F(SdReaderTest, EveryTruncationIsAShortRead) {
    Kvr k;
    k.text_name = "A.TXI";
    k.env = {{kEnvTextColumns, 80}, {256, 1}};
    k.cell(0, 0, {0x41, 0x00, 6, 0xE1}, 0);
    k.object(dot(1, 1)).object(dot(2, 2));
    const std::string whole = k.bytes();
    // Each cut ends the file inside a different block; 0 bytes and the signature's own
    // first bytes included.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(read(whole.substr(0, cut)), 1);
        EXPECT_EQ(g_reported, (std::vector<int16_t>{kSdMsgReading, kSdMsgReadError}));
        EXPECT_EQ(model.objects.count, 0);
        EXPECT_EQ(static_cast<void*>(model.objects.objects), nullptr);
        EXPECT_EQ(sd_stream, nullptr);
    }
    EXPECT_EQ(read(whole), 0);
    EXPECT_EQ(model.objects.count, 2);
}

// Every byte of a valid file replaced by values that make counts, lengths, kinds and
// positions extreme: the read either succeeds within the model or fails closed.
TEST_F(SdReaderTest, CorruptedBytesStayWithinTheModel) {
    Kvr k;
    k.text_name = "A";
    k.env = {{kEnvColourMode, 2}, {256, 1}};
    k.cell(5, 5, {0x41, 0x00, 6, 0xE1}, 0);
    std::string paint = word(1) + char(kObjPaint) + word(1) + word(2) + word(3) + word(4);
    k.object(dot(1, 1)).object(paint);
    const std::string whole = k.bytes();
    for (size_t at = 0; at < whole.size(); ++at) {
        for (uint8_t value : {uint8_t(0x00), uint8_t(0x7F), uint8_t(0xFF)}) {
            std::string b = whole;
            b[at] = char(value);
            const int16_t result = read(b);
            EXPECT_EQ(sd_stream, nullptr);
            EXPECT_LE(model.env[kEnvColourMode - 1], 2);
            if (result) {
                EXPECT_EQ(static_cast<void*>(model.objects.objects), nullptr);
            }
            for (uint16_t i = 0; i < model.objects.count; ++i)
                EXPECT_NE(sd_object_size(model.objects.objects[i]->kind), 0);
            sd_free_objects(model.objects);
        }
    }
}

TEST_F(SdReaderTest, WrongSignatureOrMissingFile) {
    std::string b = Kvr{}.bytes();
    b[7] = '2';
    EXPECT_EQ(read(b), 1);
    EXPECT_EQ(g_reported, (std::vector<int16_t>{kSdMsgReading, kSdMsgNotDataFile}));
    g_reported.clear();
    EXPECT_EQ(sd_read_screen("NONE.KVR", model), 1);
    EXPECT_EQ(g_reported, std::vector<int16_t>{kSdMsgNotFile});
    EXPECT_EQ(sd_stream, nullptr);
}

TEST_F(SdReaderTest, ObjectsBeyondTheLimitStayUnread) {
    Kvr k;
    for (int i = 0; i <= kSdCustomizerLimit; ++i) k.object(dot(uint16_t(i), int16_t(i % 640)));
    ASSERT_EQ(read(k.bytes()), 0);
    EXPECT_EQ(g_reported, (std::vector<int16_t>{kSdMsgReading, kSdMsgDataOver}));
    ASSERT_EQ(model.objects.count, kSdCustomizerLimit);
    EXPECT_EQ(model.objects.objects[kSdCustomizerLimit - 1]->tag, kSdCustomizerLimit - 1);
}

}  // namespace
}  // namespace sd_test
