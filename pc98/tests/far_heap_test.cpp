// The far heap: small records share DOS blocks, freed space is used again, and the memory
// goes back to DOS when everything is freed.
#include <gtest/gtest.h>

#include <vector>

#include "pc98/crt.h"
#include "pc98/dos_memory.h"
#include "pc98/machine.h"

namespace pc98 {
namespace {

struct FarHeapTest : ::testing::Test {
    Machine m;
    MachineScope scope{m};
};

TEST_F(FarHeapTest, SixteenThousandSmallRecordsFitAndAllComeBack) {
    const uint16_t before = m.dos_memory().largest_free();
    std::vector<FarPtr> blocks;
    for (int i = 0; i < 16001; ++i) {
        FarPtr p = crt::farmalloc(12);
        ASSERT_FALSE(p.is_null()) << "allocation " << i;
        EXPECT_EQ(p.off, 0);
        blocks.push_back(p);
    }
    // Neighbouring records do not overlap.
    EXPECT_EQ(blocks[1].seg, blocks[0].seg + 1);
    for (FarPtr p : blocks) crt::farfree(p);
    EXPECT_EQ(m.dos_memory().largest_free(), before);
}

TEST_F(FarHeapTest, FreedBlocksAreReusedAndExhaustionGivesNull) {
    FarPtr a = crt::farmalloc(100);
    FarPtr keep = crt::farmalloc(100);
    crt::farfree(a);
    EXPECT_EQ(crt::farmalloc(100), a);
    EXPECT_TRUE(crt::farmalloc(0).is_null());
    std::vector<FarPtr> all;
    while (true) {
        FarPtr p = crt::farmalloc(60000);
        if (p.is_null()) break;
        all.push_back(p);
    }
    EXPECT_FALSE(all.empty());
    EXPECT_LT(crt::farcoreleft(), 60000u);
    crt::farfree(FarPtr(keep.seg, 4));  // not a block's address: ignored
    for (FarPtr p : all) crt::farfree(p);
    EXPECT_GE(crt::farcoreleft(), 60000u);
}

}  // namespace
}  // namespace pc98
