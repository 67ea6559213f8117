// The byte layouts of the pattern set and the list table, as the settings file and the
// raw pattern files carry them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "listedit/list_table.h"
#include "toolkit/pattern_set.h"

namespace {

template <typename T>
std::vector<uint8_t> bytes_of(const T& record) {
    std::vector<uint8_t> b(sizeof record);
    std::memcpy(b.data(), &record, sizeof record);
    return b;
}

int word_at(const std::vector<uint8_t>& b, size_t off) { return b[off] | (b[off + 1] << 8); }

TEST(RecordLayout, PatternSetFieldsAtTheirFileOffsets) {
    PatternSet set{};
    set.line_patterns[0] = 0x8001;
    set.line_patterns[99] = 0xF0F0;
    set.current_line = 42;
    set.tile_lengths[0] = 24;
    set.tile_lengths[99] = -1;  // a damaged file's value is carried as it is
    set.tiles[0][0] = 0x11;
    set.tiles[99][31] = 0x99;
    set.current_tile = 150;
    const std::vector<uint8_t> b = bytes_of(set);
    ASSERT_EQ(b.size(), 3604u);
    EXPECT_EQ(word_at(b, 0), 0x8001);
    EXPECT_EQ(word_at(b, 198), 0xF0F0);
    EXPECT_EQ(word_at(b, 200), 42);
    EXPECT_EQ(word_at(b, 202), 24);
    EXPECT_EQ(word_at(b, 400), 0xFFFF);
    EXPECT_EQ(b[402], 0x11);
    EXPECT_EQ(b[3601], 0x99);
    EXPECT_EQ(word_at(b, 3602), 150);
}

TEST(RecordLayout, ListTableFieldsAtTheirFileOffsets) {
    ListTable list{};
    list.count = 22;
    std::strcpy(list.titles[0], "Ab");
    std::memset(list.titles[21], 'T', kListTitleBytes - 1);
    std::strcpy(list.programs[0], "X.EXE");
    std::memset(list.programs[21], 'P', kListProgramBytes - 1);
    const std::vector<uint8_t> b = bytes_of(list);
    ASSERT_EQ(b.size(), 9022u);
    EXPECT_EQ(word_at(b, 0), 22);
    EXPECT_EQ(b[2], 'A');
    EXPECT_EQ(b[3], 'b');
    EXPECT_EQ(b[2 + 153 * 21], 'T');
    EXPECT_EQ(b[2 + 153 * 21 + 151], 'T');
    EXPECT_EQ(b[2 + 153 * 21 + 152], 0);
    EXPECT_EQ(b[3368], 'X');
    EXPECT_EQ(b[3368 + 257 * 21], 'P');
    EXPECT_EQ(b[3368 + 257 * 21 + 255], 'P');
    EXPECT_EQ(b[9021], 0);
}

}  // namespace
