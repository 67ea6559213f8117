// The record writers: what they write, how failures are reported, and that a file is
// only replaced once it was written whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "screendata/record_io.h"
#include "screendata/screen_data.h"
#include "screendata_fixture.h"

namespace sd_test {
namespace {

std::vector<int16_t> g_reported;
void collect(int16_t message) { g_reported.push_back(message); }

struct RecordIoTest : MachineDirTest {
    RecordIoTest() {
        g_reported.clear();
        sd_report = collect;
    }
    ~RecordIoTest() override { sd_report = nullptr; }
};

TEST_F(RecordIoTest, BlocksPairsStringsAndObjectsReplaceTheOlderFile) {
    put("OUT.KVR", "older contents");
    ObjectTable t{nullptr, 0, 10};
    ASSERT_EQ(sd_alloc_object(t, sizeof(ObjPaint)), 0);
    *reinterpret_cast<ObjPaint*>(t.objects[0]) = ObjPaint{{0x1234, kObjPaint}, 1, 2, 3, 4};
    t.count = 1;

    ASSERT_EQ(sd_create_file("OUT.KVR"), 0);
    std::memcpy(sd_scratch(), "GRH", 3);
    EXPECT_EQ(sd_write_block(3), 0);
    EXPECT_EQ(sd_write_env_pair(0x0102, 0xA0B0), 0);
    EXPECT_EQ(sd_write_string("AB", 257), 0);
    EXPECT_EQ(sd_write_objects(t), 0);
    EXPECT_EQ(get("OUT.KVR"), "older contents");  // not yet replaced
    EXPECT_EQ(sd_finish_file(), 0);
    EXPECT_EQ(get("OUT.KVR"), std::string("GRH\x02\x01\xB0\xA0" "AB\0" "\x0B\0" "\x34\x12\x0A"
                                          "\1\0\2\0\3\0\4\0",
                                          3 + 4 + 3 + 2 + 11));
    EXPECT_EQ(entries(), 1u);  // no temporary file remains
    EXPECT_TRUE(g_reported.empty());
    sd_free_objects(t);
}

TEST_F(RecordIoTest, CreateFailureIsReportedAsMessage3) {
    EXPECT_EQ(sd_create_file("NODIR\\OUT.KVR"), 1);
    EXPECT_EQ(sd_create_file(std::string(257, 'A').c_str()), 1);
    EXPECT_EQ(g_reported, (std::vector<int16_t>{kSdMsgNotFile, kSdMsgNotFile}));
    EXPECT_EQ(sd_stream, nullptr);
}

TEST_F(RecordIoTest, FailedReplacementKeepsTheOlderFileAndRemovesTheTemporary) {
    // A directory of the destination's name cannot be replaced by a file.
    std::filesystem::create_directory(path("OUT.KVR"));
    ASSERT_EQ(sd_create_file("OUT.KVR"), 0);
    EXPECT_EQ(sd_write_block(8), 0);
    EXPECT_EQ(sd_finish_file(), 1);
    EXPECT_EQ(g_reported, (std::vector<int16_t>{kSdMsgWriteError}));
    EXPECT_TRUE(std::filesystem::is_directory(path("OUT.KVR")));
    EXPECT_EQ(entries(), 1u);
    EXPECT_EQ(sd_stream, nullptr);
}

TEST_F(RecordIoTest, AReadOnlyDestinationStaysByteForByteAndTheWriteErrorIsReported) {
    put("OUT.KVR", "older contents");
    ASSERT_EQ(::chmod(path("OUT.KVR").c_str(), 0444), 0);
    ASSERT_EQ(sd_create_file("OUT.KVR"), 0);
    EXPECT_EQ(sd_write_block(8), 0);
    EXPECT_EQ(sd_finish_file(), 1);
    EXPECT_EQ(g_reported, (std::vector<int16_t>{kSdMsgWriteError}));
    EXPECT_EQ(get("OUT.KVR"), "older contents");
    EXPECT_EQ(entries(), 1u);
}

}  // namespace
}  // namespace sd_test
