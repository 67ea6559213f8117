// The C library's streams, console output and input, paths, searches, far heap and exit
// over a temporary host directory.
#include "pc98/crt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "host_dir_fixture.h"
#include "pc98/dos_files.h"
#include "pc98/dos_memory.h"

namespace pc98 {
namespace {

namespace c = pc98::crt;

class CrtTest : public HostDirTest {
protected:
    void SetUp() override { start(); }

    // Reads a whole stream with fgetc.
    static std::string drain(c::FILE* f) {
        std::string s;
        for (int ch; (ch = c::fgetc(f)) != c::kEOF;) s += char(ch);
        return s;
    }
    std::string read_file(const char* name, const char* mode) {
        c::FILE* f = c::fopen(name, mode);
        if (!f) return "<none>";
        std::string s = drain(f);
        c::fclose(f);
        return s;
    }
};

TEST_F(CrtTest, TextModeWritesCrLfAndReadsItBackAsNewlines) {
    c::FILE* f = c::fopen("T.TXT", "wt");
    ASSERT_NE(f, nullptr);
    c::fputs("a\nb\n", f);
    c::fprintf(f, "%04X\n", 0x2A);
    EXPECT_EQ(c::ftell(f), 12);  // positions count the bytes on disk
    c::fclose(f);
    EXPECT_EQ(get("WORK/T.TXT"), "a\r\nb\r\n002A\r\n");

    f = c::fopen("t.txt", "r");
    char line[16];
    std::vector<std::string> lines;
    while (c::fgets(line, sizeof line, f)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a\n", "b\n", "002A\n"}));
    EXPECT_TRUE(c::feof(f));
    c::fclose(f);

    f = c::fopen("T.TXT", "wb");
    c::fwrite("x\ny", 1, 3, f);
    c::fclose(f);
    EXPECT_EQ(get("WORK/T.TXT"), "x\ny");
}

TEST_F(CrtTest, TextModeReadingFoldsCrLfAndStopsAtCtrlZ) {
    const std::string straddle = std::string(511, 'x') + "\r\ny";  // CR LF across a refill
    struct Case {
        std::string disk, text;
    } cases[] = {
        {"a\r\nb", "a\nb"},
        {"a\rb", "a\rb"},  // a lone CR stays
        {"a\r", "a\r"},
        {"\r\n\r\n", "\n\n"},
        {"one\r\ntwo\x1Ajunk\r\n", "one\ntwo"},
        {"\x1A", ""},
        {straddle, std::string(511, 'x') + "\ny"},
    };
    for (const Case& k : cases) {
        put("WORK/IN.TXT", k.disk);
        EXPECT_EQ(read_file("IN.TXT", "r"), k.text) << k.disk;
        EXPECT_EQ(read_file("IN.TXT", "rb"), k.disk);
    }
    // Ctrl-Z is a lasting end: the next read ends there again.
    put("WORK/IN.TXT", "ab\x1A" "cd");
    c::FILE* f = c::fopen("IN.TXT", "rt");
    EXPECT_EQ(drain(f), "ab");
    c::clearerr(f);
    EXPECT_EQ(c::fgetc(f), c::kEOF);
    EXPECT_EQ(c::ftell(f), 2);
    c::fclose(f);
}

TEST_F(CrtTest, OpenModesReadWriteAppendAndUpdate) {
    EXPECT_EQ(c::fopen("NONE.TXT", "r"), nullptr);
    EXPECT_EQ(c::fopen("NONE.TXT", "rw"), nullptr);  // not a mode
    EXPECT_EQ(c::fopen("NODIR\\X.TXT", "w"), nullptr);
    EXPECT_EQ(c::fopen("C:X.TXT", "w"), nullptr);

    put("WORK/A.BIN", "abc");
    c::FILE* f = c::fopen("a.bin", "ab");
    c::fputs("de", f);
    c::fclose(f);
    EXPECT_EQ(get("WORK/A.BIN"), "abcde");

    f = c::fopen("A.BIN", "a+b");  // reads anywhere, writes at the end
    c::fseek(f, 0, c::kSeekSet);
    EXPECT_EQ(c::fgetc(f), 'a');
    c::fputc('f', f);
    c::fclose(f);
    EXPECT_EQ(get("WORK/A.BIN"), "abcdef");

    f = c::fopen("A.BIN", "r+b");  // a write after a read lands where the reading stopped
    EXPECT_EQ(c::fgetc(f), 'a');
    c::fputc('X', f);
    EXPECT_EQ(c::fgetc(f), 'c');
    c::fclose(f);
    EXPECT_EQ(get("WORK/A.BIN"), "aXcdef");

    f = c::fopen("A.BIN", "w+");  // truncates, then reads back what it wrote
    c::fputs("new\n", f);
    c::fseek(f, 0, c::kSeekSet);
    EXPECT_EQ(drain(f), "new\n");
    c::fseek(f, -2, c::kSeekEnd);
    EXPECT_EQ(c::fgetc(f), '\n');
    c::fclose(f);
    EXPECT_EQ(get("WORK/A.BIN"), "new\r\n");

    f = c::fopen("A.BIN", "rb");
    EXPECT_EQ(c::fputc('z', f), c::kEOF);  // opened for reading only
    EXPECT_TRUE(c::ferror(f));
    EXPECT_EQ(c::fgetc(f), 'n');
    EXPECT_EQ(c::ungetc('Q', f), 'Q');
    EXPECT_EQ(c::ftell(f), 0);
    char buf[3];
    EXPECT_EQ(c::fread(buf, 1, 3, f), 3u);
    EXPECT_EQ(std::string(buf, 3), "Qew");
    c::fclose(f);
}

// Binary reads and writes move whole runs of the buffer: runs that cross its end, a read
// that ends the file part way through a record, and a write between reads all land as
// byte-at-a-time calls would.
TEST_F(CrtTest, BinaryRunsCrossTheBufferAndMixWithSeeksAndWrites) {
    std::string bytes;
    for (int i = 0; i < 40000; ++i) bytes += char(i * 7 % 251);
    c::FILE* f = c::fopen("RUNS.BIN", "w+b");
    for (size_t at = 0; at < bytes.size(); at += 1000)
        ASSERT_EQ(c::fwrite(bytes.data() + at, 1, 1000, f), 1000u);
    c::fseek(f, 0, c::kSeekSet);
    std::string back(bytes.size() + 16, '\0');
    size_t got = 0;
    for (size_t n : {1u, 16383u, 3u, 20000u})
        got += c::fread(back.data() + got, 1, n, f);
    EXPECT_EQ(c::ftell(f), long(got));
    EXPECT_EQ(c::fread(back.data() + got, 8, 1000, f), (bytes.size() - got) / 8);  // whole records
    EXPECT_TRUE(c::feof(f));
    back.resize(bytes.size());
    EXPECT_TRUE(back == bytes);

    c::fseek(f, 16380, c::kSeekSet);
    char run[8];
    ASSERT_EQ(c::fread(run, 1, 4, f), 4u);
    c::fseek(f, 0, c::kSeekCur);
    c::fwrite("WXYZ", 1, 4, f);  // at 16384, just past the first buffer's worth
    ASSERT_EQ(c::fread(run, 1, 8, f), 8u);
    EXPECT_EQ(std::string(run, 8), bytes.substr(16388, 8));
    c::fclose(f);
    bytes.replace(16384, 4, "WXYZ");
    EXPECT_TRUE(get("WORK/RUNS.BIN") == bytes);
}

TEST_F(CrtTest, ConsoleOutputIsWrittenAtOnceAndInputComesFromHandleZero) {
    c::printf("x=%d\n", 5);
    // Nothing waits in a buffer; the stream's CR LF reaches the host as its LF.
    EXPECT_EQ(console_, "x=5\n");
    c::puts("line");
    c::putchar('!');
    EXPECT_EQ(console_, "x=5\nline\n!");

    console_in_ = "long line\r\nsecond\nz";
    char buf[5];
    EXPECT_STREQ(c::gets_bounded(buf, sizeof buf), "long");  // the rest of the line is dropped
    EXPECT_STREQ(c::gets_bounded(buf, sizeof buf), "seco");
    EXPECT_EQ(c::getchar(), 'z');
    EXPECT_EQ(c::getchar(), c::kEOF);
    EXPECT_EQ(c::gets_bounded(buf, sizeof buf), nullptr);
}

TEST_F(CrtTest, ExitFlushesAndClosesStreamsAndTheMachineClosesWhatIsLeft) {
    c::FILE* f = c::fopen("OUT.TXT", "w");
    c::fputs("kept\n", f);
    EXPECT_EQ(get("WORK/OUT.TXT"), "");  // still in the buffer
    try {
        c::exit(7);
        FAIL() << "exit returned";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.status, 7);
    }
    EXPECT_EQ(get("WORK/OUT.TXT"), "kept\r\n");

    c::fputs("left", c::fopen("LEFT.TXT", "wb"));
    scope_.reset();
    machine_.reset();
    EXPECT_EQ(get("WORK/LEFT.TXT"), "left");
}

TEST_F(CrtTest, FullPathSearchesAndDiskFree) {
    char buf[32];
    EXPECT_STREQ(c::fullpath(buf, "x/../y.txt", sizeof buf), "A:\\WORK\\Y.TXT");
    EXPECT_STREQ(c::fullpath(buf, "/", sizeof buf), "A:\\");
    EXPECT_EQ(c::fullpath(buf, "C:\\", sizeof buf), nullptr);
    // maxlen counts the NUL: "A:\WORK\" and 23 letters fill 32 bytes, 24 do not.
    EXPECT_NE(c::fullpath(buf, std::string(23, 'N').c_str(), 32), nullptr);
    EXPECT_EQ(c::fullpath(buf, std::string(24, 'N').c_str(), 32), nullptr);

    put("WORK/ONE.KLP", "12345");
    mkdir("WORK/DIR");
    c::ffblk b{};
    std::vector<std::string> names;
    for (int r = c::findfirst("*.*", &b, 0x10); r == 0; r = c::findnext(&b))
        names.push_back(b.ff_name);
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "DIR", "ONE.KLP"}));
    ASSERT_EQ(c::findfirst("*.KLP", &b, 0), 0);
    EXPECT_EQ(int32_t{b.ff_fsize}, 5);  // a copy: the record is packed
    EXPECT_EQ(c::findnext(&b), -1);
    EXPECT_EQ(c::findfirst("*.XYZ", &b, 0), -1);

    c::dfree d{};
    c::getdfree(0, &d);
    EXPECT_EQ(d.df_bsec, 512u);
    EXPECT_LE(d.df_avail, d.df_total);
    c::getdfree(4, &d);  // D: does not exist
    EXPECT_EQ(d.df_sclus, 0xFFFFu);

    EXPECT_EQ(c::remove("ONE.KLP"), 0);
    EXPECT_EQ(c::remove("ONE.KLP"), -1);
}

TEST_F(CrtTest, ReplacePutsAFileInPlaceOfAnyOtherButAReadOnlyOneOrADirectory) {
    put("WORK/NEW.$$$", "new");
    put("WORK/old.kvr", "old");  // matched without regard to case: no second file appears
    EXPECT_EQ(c::rename("NEW.$$$", "OLD.KVR"), -1);  // DOS's rename keeps its rule
    ASSERT_EQ(c::replace("NEW.$$$", "OLD.KVR"), 0);
    EXPECT_EQ(get("WORK/old.kvr"), "new");
    EXPECT_FALSE(exists("WORK/NEW.$$$"));
    EXPECT_FALSE(exists("WORK/OLD.KVR"));

    // Two host files that differ only by case: the exact match is replaced, the other kept.
    put("WORK/NEW.$$$", "new");
    put("WORK/TWO.KVR", "upper");
    put("WORK/two.kvr", "lower");
    ASSERT_EQ(c::replace("NEW.$$$", "TWO.KVR"), 0);
    EXPECT_EQ(get("WORK/TWO.KVR"), "new");
    EXPECT_EQ(get("WORK/two.kvr"), "lower");

    put("WORK/NEW.$$$", "fresh");
    ASSERT_EQ(c::replace("NEW.$$$", "FRESH.KTP"), 0);
    EXPECT_EQ(get("WORK/FRESH.KTP"), "fresh");

    put("WORK/NEW.$$$", "new");
    mkdir("WORK/DIR");
    put("WORK/RO.KLP", "kept");
    std::filesystem::permissions(root_ + "/WORK/RO.KLP", std::filesystem::perms::owner_read);
    for (const char* refused : {"RO.KLP", "DIR", "NODIR\\X.KLP"}) {
        EXPECT_EQ(c::replace("NEW.$$$", refused), -1) << refused;
        EXPECT_EQ(get("WORK/NEW.$$$"), "new") << refused;
    }
    EXPECT_EQ(get("WORK/RO.KLP"), "kept");
    EXPECT_EQ(c::replace("MISSING.$$$", "OLD.KVR"), -1);
    EXPECT_EQ(get("WORK/old.kvr"), "new");
}

// The host names in WORK, in byte order, dot-files too.
std::vector<std::string> host_names(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The names a DOS search lists.
std::vector<std::string> listed() {
    std::vector<std::string> names;
    c::ffblk b{};
    for (int r = c::findfirst("*.*", &b, 0); r == 0; r = c::findnext(&b)) names.push_back(b.ff_name);
    return names;
}

TEST_F(CrtTest, ASavesTemporaryFileIsANewUnlistedFileOfItsOwnBesideItsTarget) {
    put("WORK/OLD.KTP", "old");
    put("WORK/OLD.$$$", "the user's");
    // The first name the machine tries is taken: a left-over is never opened.
    const std::string taken = ".OLD.KTP.save-" + std::to_string(::getpid()) + "-0";
    put("WORK/" + taken, "left over");
    c::FILE* raw = c::fopen_temp("OLD.KTP", "wb");
    c::FILE* text = c::fopen_temp("old.txt", "w");  // another extension, another file
    c::FILE* second = c::fopen_temp("OLD.KTP", "wb");
    ASSERT_TRUE(raw && text && second);
    EXPECT_EQ(host_names(root_ + "/WORK").size(), 6u);
    EXPECT_EQ(listed(), (std::vector<std::string>{"OLD.$$$", "OLD.KTP"}));
    c::fputs("new", raw);
    c::fputs("text\n", text);
    c::fputs("dropped", second);
    EXPECT_EQ(c::fclose_temp(raw, true), 0);
    EXPECT_EQ(c::fclose_temp(text, true), 0);
    EXPECT_EQ(c::fclose(second), 0);  // a plain close drops the file
    EXPECT_EQ(get("WORK/OLD.KTP"), "new");
    EXPECT_EQ(get("WORK/old.txt"), "text\r\n");
    EXPECT_EQ(get("WORK/OLD.$$$"), "the user's");
    EXPECT_EQ(get("WORK/" + taken), "left over");
    EXPECT_EQ(host_names(root_ + "/WORK"),
              (std::vector<std::string>{taken, "OLD.$$$", "OLD.KTP", "old.txt"}));
}

TEST_F(CrtTest, ASavesTemporaryFileIsRemovedOnEveryFailure) {
    put("WORK/RO.KLP", "kept");
    std::filesystem::permissions(root_ + "/WORK/RO.KLP", std::filesystem::perms::owner_read);
    mkdir("WORK/DIR");
    const auto before = host_names(root_ + "/WORK");
    struct Case {
        const char* what;
        const char* target;
        uint64_t disk_fills_after;
        bool keep;
    } cases[] = {
        {"the writer gave up", "RO.KLP", DiskFaults::kNever, false},
        {"a read-only target", "RO.KLP", DiskFaults::kNever, true},
        {"a directory in the place", "DIR", DiskFaults::kNever, true},
        {"the disk is full", "NEW.KLP", 2, true},
    };
    for (const Case& t : cases) {
        DiskFaults faults;
        faults.fill_after = t.disk_fills_after;
        machine_->files().set_disk_faults(faults);
        c::FILE* f = c::fopen_temp(t.target, "wb");
        ASSERT_NE(f, nullptr) << t.what;
        c::fputs("new", f);
        EXPECT_EQ(c::fclose_temp(f, t.keep), c::kEOF) << t.what;
        EXPECT_EQ(host_names(root_ + "/WORK"), before) << t.what;
    }
    machine_->files().set_disk_faults({});
    EXPECT_EQ(get("WORK/RO.KLP"), "kept");
    for (const char* refused : {"NODIR\\X.KLP", "A*.KLP", "\\"})
        EXPECT_EQ(c::fopen_temp(refused, "wb"), nullptr) << refused;
    EXPECT_EQ(c::fopen_temp("RO.KLP", "rb"), nullptr);  // a temporary file is written

    // One that the program never ended goes with the machine.
    c::fputs("half", c::fopen_temp("RO.KLP", "wb"));
    scope_.reset();
    machine_.reset();
    EXPECT_EQ(host_names(root_ + "/WORK"), before);
}

TEST_F(CrtTest, FarHeapLivesInDosMemory) {
    unsigned long before = c::farcoreleft();
    EXPECT_EQ(before, machine_->dos_memory().largest_free() * 16ul);
    FarPtr a = c::farmalloc(100);  // 7 paragraphs, cut from a DOS block of the heap's
    ASSERT_FALSE(a.is_null());
    EXPECT_EQ(a.off, 0);
    EXPECT_LT(machine_->dos_memory().largest_free() * 16ul, before - 112);
    EXPECT_LE(c::farcoreleft(), before - 112);
    EXPECT_TRUE(c::farmalloc(before + 1).is_null());
    EXPECT_TRUE(c::farmalloc(0).is_null());
    c::farfree(a);
    EXPECT_EQ(c::farcoreleft(), before);
}

}  // namespace
}  // namespace pc98
