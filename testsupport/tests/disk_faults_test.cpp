// The machine's disk faults under the DOS file calls and the C library: a write past the
// full mark puts down fewer bytes, a read reaching the failing byte reports an error.
#include <gtest/gtest.h>

#include "pc98/crt.h"
#include "pc98/dos_files.h"
#include "testsupport/disk_faults.h"
#include "testsupport/temp_drive.h"

namespace testsupport {
namespace {

constexpr uint16_t kSize = 1000;

struct DiskFaultsTest : ::testing::Test {
    TempDir drive{"faults"};
    pc98::Machine m{drive_config(drive.root)};
    pc98::MachineScope scope{m};
    std::string bytes = std::string(kSize, 'x');
};

TEST_F(DiskFaultsTest, AWriteStopsWhereTheDiskIsFull) {
    for (const DiskFaultCase& c : write_fault_cases(kSize)) {
        m.files().set_disk_faults(c.faults);
        uint16_t handle = 0, done = 0;
        ASSERT_EQ(m.files().create("A:\\OUT.BIN", 0, handle), pc98::kDosOk);
        EXPECT_EQ(m.files().write(handle, bytes.data(), kSize, done), pc98::kDosOk) << c.name;
        EXPECT_EQ(done, c.faults.fill_after) << c.name;
        EXPECT_EQ(m.files().write(handle, bytes.data(), 1, done), pc98::kDosOk) << c.name;
        EXPECT_EQ(done, 0) << c.name;
        m.files().close(handle);
        EXPECT_EQ(drive.get("OUT.BIN").size(), c.faults.fill_after) << c.name;
    }
}

TEST_F(DiskFaultsTest, AReadFailsAtItsByteThroughDosAndTheCLibrary) {
    drive.put("IN.BIN", bytes);
    for (const DiskFaultCase& c : read_fault_cases(kSize)) {
        m.files().set_disk_faults(c.faults);
        uint16_t handle = 0, done = 0;
        ASSERT_EQ(m.files().open("A:\\IN.BIN", 0, handle), pc98::kDosOk);
        std::string got(kSize, '\0');
        EXPECT_NE(m.files().read(handle, got.data(), kSize, done), pc98::kDosOk) << c.name;
        m.files().close(handle);

        pc98::crt::FILE* f = pc98::crt::fopen("A:\\IN.BIN", "rb");
        ASSERT_NE(f, nullptr);
        EXPECT_LT(pc98::crt::fread(got.data(), 1, kSize, f), size_t(kSize)) << c.name;
        EXPECT_TRUE(pc98::crt::ferror(f)) << c.name;
        pc98::crt::fclose(f);
    }
    m.files().set_disk_faults({});
    pc98::crt::FILE* f = pc98::crt::fopen("A:\\IN.BIN", "rb");
    std::string got(kSize, '\0');
    EXPECT_EQ(pc98::crt::fread(got.data(), 1, kSize, f), size_t(kSize));
    pc98::crt::fclose(f);
}

}  // namespace
}  // namespace testsupport
