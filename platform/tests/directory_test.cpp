// Listing a temporary directory (subdirectories first, then the pattern's files), the
// quicksort over a far table, and the free-memory query.
#include "platform/directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "pc98/cpu.h"
#include "pc98/dos_memory.h"
#include "temp_dir_machine.h"

namespace {

struct Entry {
    std::string name;
    int16_t kind;
    bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << e.name << "/" << e.kind;
}

struct Listing : platform_test::TempDirMachine {
    Listing() {
        make_dir("TOP/SUB1");
        make_dir("TOP/SUB2");
        make_file("TOP/A.KLP");
        make_file("TOP/B.TXT");
    }

    // The whole listing of a pattern, and the state word it leaves.
    std::vector<Entry> list(const char* pattern, int16_t& state) {
        std::vector<Entry> entries;
        state = 0;
        char name[kDirNameSize];
        int16_t kind = -1;
        while (dir_next(pattern, &state, name, &kind)) {
            entries.push_back({name, kind});
            if (entries.size() > 20) break;
        }
        EXPECT_EQ(kind, kDirEnd);
        return entries;
    }
};

TEST_F(Listing, SubdirectoriesFirstThenTheFilesOfThePattern) {
    const std::vector<Entry> dirs = {{".\\", 1}, {"..\\", 1}, {"SUB1\\", 1}, {"SUB2\\", 1}};
    struct Case {
        const char* pattern;
        std::vector<Entry> files;
    };
    const Case cases[] = {
        {"A:\\TOP\\*.KLP", {{"A.KLP", 2}}},
        {"A:\\TOP\\", {{"A.KLP", 2}, {"B.TXT", 2}}},  // a directory lists all its files
        {"top/*.txt", {{"B.TXT", 2}}},
        {"A:\\TOP\\*.X", {}},
    };
    for (const Case& c : cases) {
        std::vector<Entry> expected = dirs;
        expected.insert(expected.end(), c.files.begin(), c.files.end());
        int16_t state = -1;
        EXPECT_EQ(list(c.pattern, state), expected) << c.pattern;
        EXPECT_EQ(state, 1);
    }
}

TEST_F(Listing, MissingDirectoryEndsAtOnceAndOtherStatesGiveNothing) {
    int16_t state = -1;
    EXPECT_TRUE(list("A:\\NOPE\\*.*", state).empty());
    EXPECT_EQ(state, 1);

    state = 2;
    char name[kDirNameSize] = "KEEP";
    int16_t kind = 7;
    EXPECT_EQ(dir_next("A:\\TOP\\*.*", &state, name, &kind), 0);
    EXPECT_STREQ(name, "KEEP");
    EXPECT_EQ(kind, 7);
}

TEST_F(Listing, LargestFreeBlockInBytes) {
    EXPECT_EQ(mem_largest_free(), int32_t(m->dos_memory().largest_free()) * 16);
    pc98::Regs r{};
    r.h.ah = 0x48;
    r.x.bx = 0x100;
    pc98::int86(0x21, &r, &r);
    EXPECT_EQ(mem_largest_free(), int32_t(m->dos_memory().largest_free()) * 16);
    EXPECT_EQ(mem_largest_free(),
              int32_t(pc98::layout::kArenaEndSeg - pc98::layout::kArenaSeg - 0x100) * 16);
}

// A table of 14-byte names in machine memory, sorted through counting callbacks.
constexpr uint16_t kSlot = 14;
int g_compares = 0;
int g_swaps = 0;

int16_t compare_names(pc98::FarPtr a, pc98::FarPtr b) {
    ++g_compares;
    int c = std::strcmp(reinterpret_cast<const char*>(pc98::host_of(a)),
                        reinterpret_cast<const char*>(pc98::host_of(b)));
    return int16_t(c < 0 ? -1 : c > 0);
}

void swap_names(pc98::FarPtr a, pc98::FarPtr b) {
    ++g_swaps;
    uint8_t tmp[kSlot];
    std::memcpy(tmp, pc98::host_of(a), kSlot);
    std::memmove(pc98::host_of(a), pc98::host_of(b), kSlot);
    std::memcpy(pc98::host_of(b), tmp, kSlot);
}

struct SortTest : ::testing::Test {
    pc98::Machine m;
    pc98::MachineScope scope{m};
    // Offset 0x100 so that the table is reached through a far pointer with an offset.
    pc98::FarPtr base = m.reserve_static("sort table", 0x100 + 256 * kSlot) + 0x100;

    std::vector<std::string> sort(const std::vector<std::string>& names) {
        for (size_t i = 0; i < names.size(); ++i)
            m.mem.write_string(base + int(i * kSlot), names[i]);
        g_compares = g_swaps = 0;
        sort_table(base, kSlot, int16_t(names.size()), compare_names, swap_names);
        std::vector<std::string> out;
        for (size_t i = 0; i < names.size(); ++i)
            out.push_back(m.mem.read_string(base + int(i * kSlot), kSlot - 1));
        return out;
    }
};

TEST_F(SortTest, AscendingWithEveryElementKept) {
    std::vector<std::vector<std::string>> cases = {
        {"B", "A", "D"},  {"A", "B", "C", "D", "E"},           {"E", "D", "C", "B", "A"},
        {"SAME", "SAME"}, {"..\\", "SUB2\\", "SUB1\\", "A\\"}, {"X", "A", "X", "A", "X", "M"},
    };
    // 256 names, many repeated, in a scrambled order.
    std::vector<std::string> big;
    uint32_t seed = 12345;
    for (int i = 0; i < 256; ++i) {
        seed = seed * 1103515245u + 12345u;
        big.push_back("N" + std::to_string((seed >> 16) % 97));
    }
    cases.push_back(big);
    for (const auto& names : cases) {
        std::vector<std::string> expected = names;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sort(names), expected) << names.size() << " names starting " << names[0];
    }
}

TEST_F(SortTest, FewerThanTwoElementsCallNoCallback) {
    for (int16_t count : {0, 1, -1}) {
        m.mem.write_string(base, "Z");
        g_compares = g_swaps = 0;
        sort_table(base, kSlot, count, compare_names, swap_names);
        EXPECT_EQ(g_compares + g_swaps, 0) << count;
    }
    EXPECT_EQ(sort({"B", "A", "D"}), (std::vector<std::string>{"A", "B", "D"}));
    EXPECT_GT(g_swaps, 0);
}

}  // namespace
