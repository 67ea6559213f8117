// The safe save and the whole load over a temporary drive: what reaches the disk, and that
// nothing is lost when a write, the replacement or a read fails.
#include "platform/safe_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pc98/dos_files.h"
#include "temp_dir_machine.h"

namespace {

namespace crt = pc98::crt;

struct SafeFiles : kbfiles_test::TempDirMachine {
    size_t entries() const { return dir.entries(); }
};

const std::string kNew(3000, 'n');

bool write_new(crt::FILE* f, const void*) { return file_write_exact(f, kNew.data(), kNew.size()); }
// A writer that wrote part of the file and then saw a failure.
bool fail_midway(crt::FILE* f, const void*) {
    file_write_exact(f, "x", 1);
    return false;
}

TEST_F(SafeFiles, ASaveReplacesTheOldFileOnlyWhenAllOfItWasWritten) {
    make_file("OLD.KTP", "old bytes");
    ASSERT_EQ(file_save("OLD.KTP", "wb", write_new, nullptr), kFileOk);
    EXPECT_EQ(host("OLD.KTP"), kNew);
    EXPECT_EQ(entries(), 1u);

    make_file("OLD.KTP", "old bytes");
    EXPECT_EQ(file_save("OLD.KTP", "wb", fail_midway, nullptr), kFileIoError);
    // The writer sees nothing: the stream's buffer fails when it is written out.
    pc98::DiskFaults full;
    full.fill_after = 1024;
    m->files().set_disk_faults(full);
    EXPECT_EQ(file_save("OLD.KTP", "wb", write_new, nullptr), kFileIoError);
    m->files().set_disk_faults({});
    EXPECT_EQ(host("OLD.KTP"), "old bytes");
    EXPECT_EQ(entries(), 1u);  // no temporary file stays
}

TEST_F(SafeFiles, ATargetThatCannotBeReplacedOrCreatedKeepsEverything) {
    make_dir("DIR.KLP");
    make_file("RO.KLP", "kept");
    std::filesystem::permissions(std::filesystem::path(root) / "RO.KLP",
                                 std::filesystem::perms::owner_read);
    struct Case {
        std::string name;
        int16_t result;
    } cases[] = {
        {"DIR.KLP", kFileIoError},
        {"RO.KLP", kFileIoError},
        {"NODIR\\X.KLP", kFileNoFile},
        {"SAME.$$$", kFileNoFile},  // no other name for the temporary file
        {std::string(257, 'A'), kFileNoFile},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file_save(c.name.c_str(), "wb", write_new, nullptr), c.result) << c.name;
        EXPECT_EQ(entries(), 2u) << c.name;
    }
    EXPECT_EQ(host("RO.KLP"), "kept");
}

bool read_three(crt::FILE* f, void* into) { return file_read_exact(f, into, 3); }

TEST_F(SafeFiles, ALoadSucceedsOnlyWhenTheReaderHadTheWholeFile) {
    make_file("TWO.KLP", "ab");
    make_file("FOUR.KLP", "abcd");
    make_dir("DIR.KLP");
    struct Case {
        const char* name;
        int16_t result;
    } cases[] = {{"FOUR.KLP", kFileOk}, {"TWO.KLP", kFileIoError}, {"NONE.KLP", kFileNoFile},
                 {"DIR.KLP", kFileNoFile}};
    for (const Case& c : cases) {
        char scratch[4] = "---";
        EXPECT_EQ(file_load(c.name, "rb", read_three, scratch), c.result) << c.name;
        if (c.result == kFileOk) {
            EXPECT_STREQ(scratch, "abc");
        }
    }
}

}  // namespace
