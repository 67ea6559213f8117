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

struct SafeFiles : platform_test::TempDirMachine {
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
    // A user's own file of the extension $$$ is only a file: never opened, moved or
    // removed; targets of that extension, or one that DOS cuts to it, are saved as any.
    make_file("OLD.$$$", "the user's");
    struct Case {
        const char* target;
        const char* host;  // the name DOS stores it under
    } cases[] = {{"OLD.KTP", "OLD.KTP"}, {"SAME.$$$", "SAME.$$$"}, {"NOTE.$$$X", "NOTE.$$$"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        make_file(c.host, "old bytes");
        const size_t files = entries();
        ASSERT_EQ(file_save(c.target, "wb", write_new, nullptr), kFileOk);
        EXPECT_EQ(host(c.host), kNew);

        make_file(c.host, "old bytes");
        EXPECT_EQ(file_save(c.target, "wb", fail_midway, nullptr), kFileIoError);
        // The writer sees nothing: the stream's buffer fails when it is written out.
        pc98::DiskFaults full;
        full.fill_after = 1024;
        m->files().set_disk_faults(full);
        EXPECT_EQ(file_save(c.target, "wb", write_new, nullptr), kFileIoError);
        m->files().set_disk_faults({});
        EXPECT_EQ(host(c.host), "old bytes");
        EXPECT_EQ(entries(), files);  // no temporary file stays
    }
    EXPECT_EQ(host("OLD.$$$"), "the user's");
}

TEST_F(SafeFiles, TwoSavesUnderWayAtOnceEachWriteTheirOwnFile) {
    make_file("OLD.KTP", "old raw");
    make_file("OLD.TXT", "old text");
    FileSave raw, text;
    ASSERT_EQ(file_save_open(&raw, "OLD.KTP", "wb"), kFileOk);
    ASSERT_EQ(file_save_open(&text, "OLD.TXT", "wt"), kFileOk);
    ASSERT_TRUE(file_write_exact(raw.stream, "raw", 3));
    ASSERT_TRUE(file_write_exact(text.stream, "text\n", 5));
    EXPECT_EQ(file_save_close(&text, true), kFileOk);
    EXPECT_EQ(file_save_close(&raw, true), kFileOk);
    EXPECT_EQ(host("OLD.KTP"), "raw");
    EXPECT_EQ(host("OLD.TXT"), "text\r\n");
    EXPECT_EQ(entries(), 2u);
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
        {"WILD*.KLP", kFileNoFile},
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
