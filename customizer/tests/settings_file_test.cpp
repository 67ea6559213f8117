// Loading and saving the settings file, the message-bar field's forms, and the dump.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "pc98/dos_files.h"
#include "settings_fixture.h"

namespace settings_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Every byte of every block different from the defaults and from its neighbours.
void fill_distinct() {
    auto* base = reinterpret_cast<uint8_t*>(&cfg_settings);
    for (int i = 0; i < kCfgBlockCount; ++i)
        for (size_t k = 0; k < cfg_blocks[i].size; ++k)
            base[cfg_blocks[i].image_offset + k] = uint8_t(k * 7 + i * 13 + 1);
}

TEST_F(SettingsFixture, SaveThenLoadGivesEveryBlockBackWithStringsTerminated) {
    fill_distinct();
    Bytes saved = image_blocks();
    set_path("A:\\MY");
    ASSERT_EQ(cfg_save(), kCfgOk);
    EXPECT_STREQ(cfg_settings.path, "A:\\MY.CFG");
    EXPECT_EQ(read_host_bytes(host("MY.CFG")), saved);

    cfg_set_defaults();
    cfg_settings.modified = 1;
    ASSERT_EQ(cfg_load(), kCfgOk);
    EXPECT_EQ(+cfg_settings.modified, 1);  // the callers own the flag
    // The loaded strings end inside their slots; nothing else differs.
    Bytes expected = saved;
    for (int k = 0; k < kPathSlotCount; ++k) expected[22028 + 257 * k + 256] = 0;
    for (int i = 0; i < kCfgFunctionKeys; ++i) {
        expected[24084 + 0x28 + 7 * i + 6] = 0;
        expected[24084 + 0xB4 + 7 * i + 6] = 0;
    }
    EXPECT_EQ(image_blocks(), expected);
}

TEST_F(SettingsFixture, ALongerFileLoadsItsFirstBlocks) {
    fill_distinct();
    Bytes file = image_blocks();
    file.resize(24444 + 100, 0x5A);
    write_host(host("LONG.CFG"), file);
    cfg_set_defaults();
    set_path("A:\\LONG.CFG");
    ASSERT_EQ(cfg_load(), kCfgOk);
    // Up to the path block, whose slots get their terminators.
    Bytes got = image_blocks();
    got.resize(22028);
    file.resize(22028);
    EXPECT_EQ(got, file);
}

TEST_F(SettingsFixture, ShortMissingAndDirectoryLoadsChangeNothing) {
    std::filesystem::create_directory(host("SUB.CFG"));
    struct Case {
        const char* name;
        size_t bytes;  // written to the host first; 0 for none
        int16_t result, message;
    };
    const Case cases[] = {
        {"A:\\NONE.CFG", 0, kCfgNoFile, 3},
        {"A:\\B1.CFG", 22, kCfgIoError, 4},
        {"A:\\B2.CFG", 30, kCfgIoError, 4},
        {"A:\\ALMOST.CFG", 24443, kCfgIoError, 4},
        {"A:\\EMPTY.CFG", 1, kCfgIoError, 4},
        {"A:\\SUB.CFG", 0, kCfgNoFile, 3},  // a directory cannot be opened as a file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes) write_host(host(c.name + 3), Bytes(c.bytes, 0x77));
        std::vector<uint8_t> before(sizeof cfg_settings);
        set_path(c.name);
        std::memcpy(before.data(), &cfg_settings, sizeof cfg_settings);
        int16_t result = cfg_load();
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(cfg_load_message(result), c.message);
        EXPECT_EQ(std::memcmp(before.data(), &cfg_settings, sizeof cfg_settings), 0);
    }
}

TEST_F(SettingsFixture, MessageBarFieldBothWays) {
    struct Case {
        int16_t lines, index, row;
    };
    const Case cases[] = {
        {25, 0, 0}, {25, 1, 11}, {25, 2, 23}, {25, 3, -1},
        {20, 0, 0}, {20, 1, 9},  {20, 2, 18}, {20, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, index " << c.index);
        cfg_settings.screen.text_lines = c.lines;
        cfg_settings.startup.message_bar_line = c.index;
        cus_convert_message_bar_line(1);
        EXPECT_EQ(+cfg_settings.startup.message_bar_line, c.row);
        cus_convert_message_bar_line(0);
        EXPECT_EQ(+cfg_settings.startup.message_bar_line, c.index);
    }
    // A row of neither table, or a row of the other table, is kept and written back as it
    // is, also where it looks like an index.
    for (int16_t unmatched : {5, 11, -7, 1, 2, 3}) {
        SCOPED_TRACE(unmatched);
        cfg_settings.screen.text_lines = 20;
        cfg_settings.startup.message_bar_line = unmatched;
        cus_convert_message_bar_line(0);
        EXPECT_EQ(+cfg_settings.startup.message_bar_line, unmatched);
        cus_convert_message_bar_line(1);
        EXPECT_EQ(+cfg_settings.startup.message_bar_line, unmatched);
    }
    // Once the user chose a row, the field is an index again.
    cfg_settings.startup.message_bar_line = 2;
    cus_message_bar_line_chosen();
    cus_convert_message_bar_line(1);
    EXPECT_EQ(+cfg_settings.startup.message_bar_line, 18);
}

TEST_F(SettingsFixture, SavedFileReplacesAnOlderOne) {
    write_host(host("KAVRO.CFG"), Bytes(100, 0x33));
    set_path("A:\\KAVRO.CFG");
    ASSERT_EQ(cfg_save(), kCfgOk);
    EXPECT_EQ(read_host_bytes(host("KAVRO.CFG")), image_blocks());
    EXPECT_EQ(drive.entries(), 1u);  // no temporary file stays
}

// A name of its own length, not a path slot: nothing past its NUL is read.
TEST_F(SettingsFixture, WritingToANameOfItsOwnLength) {
    const std::string name = "OWN.CFG";
    ASSERT_EQ(cfg_write_file(name.c_str()), kCfgOk);
    EXPECT_EQ(read_host_bytes(host("OWN.CFG")), image_blocks());
}

TEST_F(SettingsFixture, ASaveOverAReadOnlyFileFailsWithTheWriteErrorAndKeepsIt) {
    const Bytes old_file(24444, 0x5A);
    write_host(host("KAVRO.CFG"), old_file);
    ASSERT_EQ(::chmod(host("KAVRO.CFG").c_str(), 0444), 0);
    fill_distinct();
    set_path("A:\\KAVRO.CFG");
    int16_t result = cfg_save();
    EXPECT_EQ(result, kCfgIoError);
    EXPECT_EQ(cfg_save_message(result), 5);
    EXPECT_EQ(read_host_bytes(host("KAVRO.CFG")), old_file);
    EXPECT_EQ(drive.entries(), 1u);  // no temporary file stays
}

TEST_F(SettingsFixture, ASaveIntoAMissingDirectoryFails) {
    set_path("A:\\NODIR\\KAVRO.CFG");
    int16_t result = cfg_save();
    EXPECT_EQ(result, kCfgNoFile);
    EXPECT_EQ(cfg_save_message(result), 3);
}

TEST_F(SettingsFixture, ASaveOntoADirectoryFailsAndLeavesNoTemporaryFile) {
    std::filesystem::create_directory(host("SUB.CFG"));
    set_path("A:\\SUB.CFG");
    int16_t result = cfg_save();
    EXPECT_EQ(result, kCfgIoError);
    EXPECT_EQ(cfg_save_message(result), 5);
    EXPECT_TRUE(std::filesystem::is_directory(host("SUB.CFG")));
    EXPECT_EQ(drive.entries(), 1u);  // no temporary file stays
}

TEST_F(SettingsFixture, ASaveThatFailsPartWayLeavesTheOldFileWhole) {
    Bytes old_file(24444, 0x42);
    write_host(host("KAVRO.CFG"), old_file);
    fill_distinct();
    set_path("A:\\KAVRO.CFG");
    // The disk fills part-way through the writes, after the file was created.
    pc98::DiskFaults full;
    full.fill_after = 10000;
    m.files().set_disk_faults(full);
    int16_t result = cfg_save();
    EXPECT_EQ(result, kCfgIoError);
    EXPECT_EQ(cfg_save_message(result), 5);
    EXPECT_EQ(read_host_bytes(host("KAVRO.CFG")), old_file);
    EXPECT_EQ(drive.entries(), 1u);  // no temporary file stays
}

TEST_F(SettingsFixture, DumpGoesBesideTheSettingsFileWithTheIndexUnconverted) {
    std::filesystem::create_directory(host("DIR"));
    cfg_settings.startup.message_bar_line = kMsgBarBottom;
    set_path("A:\\DIR\\MY.CFG");
    EXPECT_EQ(cus_write_settings_dump(), 0);
    EXPECT_STREQ(cfg_settings.path, "A:\\DIR\\MY.DUM");
    Bytes file = read_host_bytes(host("DIR/MY.DUM"));
    EXPECT_EQ(file, image_blocks());
    EXPECT_EQ(file[12], 2);
    EXPECT_EQ(file[13], 0);

    set_path("A:\\GONE\\MY.CFG");
    EXPECT_EQ(cus_write_settings_dump(), 1);
}

TEST_F(SettingsFixture, DumpReportOnTheConsole) {
    struct Case {
        int16_t call, result, written;
        const char* text;
    };
    const Case cases[] = {
        {7, 0x12, 1,
         "BIOSでエラーが発生しました.\n\r   function = 7\n\r   return   = 0012h\n\r"
         "データをKAVRO.DUMに待避しました.\n\r"},
        {0, -1, 0,
         "BIOSでエラーが発生しました.\n\r   function = 0\n\r   return   = FFFFh\n\r"
         "データをKAVRO.DUMに待避できませんでした.\n\r"},
    };
    for (const Case& c : cases) {
        out.clear();
        std::string expected = c.text;
        // Standard output is a text stream: each \n goes out as CR LF.
        for (size_t at = 0; (at = expected.find('\n', at)) != std::string::npos; at += 2)
            expected.insert(at, "\r");
        cus_print_dump_report(c.call, c.result, c.written);
        pc98::crt::fflush(pc98::crt::stdout_stream());
        m.console().flush_output();
        EXPECT_EQ(out, expected);
    }
}

}  // namespace
}  // namespace settings_test
