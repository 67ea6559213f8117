// The object table: growth one entry at a time, the limit, exhausted memory, freeing.
#include <gtest/gtest.h>

#include "pc98/crt.h"
#include "screendata/screen_data.h"
#include "screendata_fixture.h"

namespace sd_test {
namespace {

using ObjectTableTest = MachineDirTest;

// Takes every paragraph of the far heap that is left, largest blocks first.
std::vector<pc98::FarPtr> take_all_memory() {
    std::vector<pc98::FarPtr> held;
    for (unsigned long left; (left = pc98::crt::farcoreleft()) > 0;) {
        pc98::FarPtr p = pc98::crt::farmalloc(left);
        if (p.is_null()) break;
        held.push_back(p);
    }
    return held;
}

// Allocates and fills one dot the way the callers do.
int16_t add_dot(ObjectTable& t, int16_t x) {
    if (sd_alloc_object(t, sizeof(ObjDot))) return 1;
    auto* dot = reinterpret_cast<ObjDot*>(t.objects[t.count]);
    *dot = ObjDot{{0, kObjDot}, x, 0, 1};
    ++t.count;
    return 0;
}

TEST_F(ObjectTableTest, GrowsToTheLimitAndRefusesBeyond) {
    ObjectTable t{nullptr, 0, 3};
    for (int16_t i = 0; i < 3; ++i) ASSERT_EQ(add_dot(t, i), 0);
    EXPECT_EQ(add_dot(t, 99), 1);
    ASSERT_EQ(int(t.count), 3);
    for (int16_t i = 0; i < 3; ++i) EXPECT_EQ(int(reinterpret_cast<ObjDot*>(t.objects[i])->x), i);
    sd_free_objects(t);
    EXPECT_EQ(int(t.count), 0);
    EXPECT_TRUE(t.objects == nullptr);
    EXPECT_EQ(int(t.limit), 3);
}

TEST_F(ObjectTableTest, ExhaustedMemoryKeepsTheTableAndFreeingGivesMemoryBack) {
    ObjectTable t{nullptr, 0, kSdCustomizerLimit};
    const unsigned long before = pc98::crt::farcoreleft();
    ASSERT_EQ(add_dot(t, 5), 0);
    std::vector<pc98::FarPtr> held = take_all_memory();
    EXPECT_EQ(add_dot(t, 6), 1);
    ASSERT_EQ(int(t.count), 1);
    ASSERT_TRUE(t.objects != nullptr);
    EXPECT_EQ(int(reinterpret_cast<ObjDot*>(t.objects[0])->x), 5);
    for (pc98::FarPtr p : held) pc98::crt::farfree(p);
    sd_free_objects(t);
    EXPECT_EQ(pc98::crt::farcoreleft(), before);
}

TEST_F(ObjectTableTest, FailureAtCountZeroLosesNothing) {
    ObjectTable t{nullptr, 0, kSdConverterLimit};
    std::vector<pc98::FarPtr> held = take_all_memory();
    EXPECT_EQ(sd_alloc_object(t, sizeof(ObjDot)), 1);
    EXPECT_EQ(int(t.count), 0);
    for (pc98::FarPtr p : held) pc98::crt::farfree(p);
    // The table made before the failure is used again, not lost.
    EXPECT_EQ(add_dot(t, 1), 0);
    sd_free_objects(t);
}

TEST(ObjectSizes, ByKind) {
    const uint16_t expect[] = {9, 17, 49, 17, 49, 21, 57, 11, 43, 178};
    for (uint8_t kind = 3; kind <= 12; ++kind) EXPECT_EQ(sd_object_size(kind), expect[kind - 3]);
    EXPECT_EQ(sd_object_size(2), 0);
    EXPECT_EQ(sd_object_size(13), 0);
}

}  // namespace
}  // namespace sd_test
