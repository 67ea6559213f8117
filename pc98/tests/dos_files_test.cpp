// DOS names, handles and directory searches over a temporary host directory.
#include "pc98/dos_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <vector>

#include "host_dir_fixture.h"
#include "pc98/cpu.h"
#include "pc98/dos.h"

namespace pc98 {
namespace {

// 表 is 95h 5Ch in Shift-JIS: its trail byte is the backslash.
const std::string kHyoSjis = "\x95\x5C";
const std::string kHyoUtf8 = "\xE8\xA1\xA8";

class DosFilesTest : public HostDirTest {
protected:
    void SetUp() override {
        put("ROOT.TXT", "r");
        put("WORK/Data.klp", "hello");
        put("WORK/B.KLP", "");
        put("WORK/readme.txt", "");
        put("WORK/NOEXT", "");
        put("WORK/LongFileName.txt", "long");
        put("WORK/.hidden", "dot");
        put("WORK/\xC3\xA9.txt", "");  // é has no Shift-JIS form
        put("WORK/\xE6\x97\xA5\xE6\x9C\xAC.txt", "");  // 日本.txt
        mkdir("WORK/SUB1");
        mkdir("WORK/sub2");
        mkdir("WORK/" + kHyoUtf8);
        put("WORK/" + kHyoUtf8 + "/IN.TXT", "in");
        put("WORK/CASE/Mixed.txt", "lower");
        put("WORK/CASE/MIXED.TXT", "upper");
        start("WORK");
    }

    DosFileSystem& fs() { return machine_->files(); }

    std::vector<std::string> list(const std::string& pattern, uint16_t attrib,
                                  uint16_t* error = nullptr) {
        std::vector<std::string> names;
        FindData d{};
        uint16_t err = fs().find_first(pattern, attrib, d);
        for (; err == kDosOk; err = fs().find_next(d)) names.push_back(d.name);
        if (error) *error = err;
        return names;
    }

    // Opens for reading and returns the whole content, or the error as "#N".
    std::string read_all(const std::string& name) {
        uint16_t h = 0;
        if (uint16_t err = fs().open(name, 0, h)) return "#" + std::to_string(err);
        char buf[64];
        uint16_t got = 0;
        fs().read(h, buf, sizeof buf, got);
        fs().close(h);
        return std::string(buf, got);
    }

    // Calls INT 21h; given names, with DS:DX at `name` and ES:DI at `name2` in machine
    // memory.
    Regs dos(Regs r, const std::string& name = "", const std::string& name2 = "") {
        FarPtr a = machine_->reserve_static("names", 1024);
        SRegs s = machine_->program_sregs();
        if (!name.empty() || !name2.empty()) {
            machine_->mem.write_string(a, name);
            machine_->mem.write_string(a + 512, name2);
            s.ds = s.es = a.seg;
            r.x.dx = a.off;
            r.x.di = uint16_t(a.off + 512);
        }
        int86x(0x21, &r, &r, &s);
        return r;
    }

    // A table of INT 21h name calls, each with the error it must give (0: success).
    struct NameCall {
        uint8_t ah, al;
        std::string name, name2;
        uint16_t error;
    };
    void expect_errors(const std::vector<NameCall>& calls) {
        for (const NameCall& c : calls) {
            Regs q{};
            q.h.ah = c.ah;
            q.h.al = c.al;
            q = dos(q, c.name, c.name2);
            EXPECT_EQ(q.x.cflag ? q.x.ax : 0, c.error)
                << std::hex << int(c.ah) << " " << int(c.al) << " " << c.name;
        }
    }
};

TEST_F(DosFilesTest, OpensByNameWithoutRegardToCaseAndReportsDosErrors) {
    struct Case {
        std::string name;
        std::string expect;
    } cases[] = {
        {"data.KLP", "hello"},
        {"DATA.KLP", "hello"},
        {"\\WORK\\Data.klp", "hello"},
        {"A:/work/./sub1/../data.klp", "hello"},
        {"..\\..\\..\\ROOT.TXT", "r"},  // ".." stops at the root
        {"B:\\DATA.KLP", "hello"},
        {"LONGFILENAME.TXT", "long"},  // cut to LONGFILE.TXT, which the long name answers to
        {"longfile.txt", "long"},
        {".hidden", "#2"},             // a host name without an alias
        {"*.KLP", "#2"},               // no wildcard opens anything
        {"D?TA.KLP", "#2"},
        {"SUB*\\X.TXT", "#3"},
        {"CASE\\MIXED.TXT", "upper"},  // the exact match wins
        {"case\\Mixed.txt", "lower"},
        {kHyoSjis + "\\IN.TXT", "in"},  // the trail byte 5Ch does not separate
        {"missing.txt", "#2"},
        {"NODIR\\DATA.KLP", "#3"},
        {"DATA.KLP\\X", "#3"},  // a file is no directory
        {"SUB1", "#5"},         // a directory cannot be opened
        {"A:\\", "#5"},
        {"C:DATA.KLP", "#15"},  // no C: drive
    };
    for (const Case& c : cases) EXPECT_EQ(read_all(c.name), c.expect) << c.name;
}

TEST_F(DosFilesTest, HandlesRunOutAfterTheStandardDevicesAndAreReused) {
    std::vector<uint16_t> open;
    uint16_t h = 0, err = kDosOk;
    while ((err = fs().open("DATA.KLP", 0, h)) == kDosOk) open.push_back(h);
    EXPECT_EQ(err, kDosTooManyHandles);
    ASSERT_EQ(open.size(), size_t(kMaxHandles - 5));
    EXPECT_EQ(open.front(), 5);
    EXPECT_EQ(fs().close(open[3]), kDosOk);
    EXPECT_EQ(fs().close(open[3]), kDosInvalidHandle);
    EXPECT_EQ(fs().create("NEW.TXT", 0, h), kDosOk);
    EXPECT_EQ(h, open[3]);
}

TEST_F(DosFilesTest, ListsEightDotThreeNamesByPatternAndAttribute) {
    const std::vector<std::string> dot_dirs = {".", "..", "B.KLP", "CASE", "DATA.KLP",
                                               "LONGFILE.TXT", "NOEXT", "README.TXT", "SUB1",
                                               "SUB2", "\x93\xFA\x96\x7B.TXT", kHyoSjis};
    struct Case {
        std::string pattern;
        uint16_t attrib;
        std::vector<std::string> names;
    } cases[] = {
        {"*.KLP", 0, {"B.KLP", "DATA.KLP"}},
        {"*.klp", 0x10, {"B.KLP", "DATA.KLP"}},
        {"?ATA.*", 0, {"DATA.KLP"}},
        {"*.", 0, {"NOEXT"}},
        {"*.", 0x10, {".", "..", "CASE", "NOEXT", "SUB1", "SUB2", kHyoSjis}},
        {"S*", 0x10, {"SUB1", "SUB2"}},  // "*" fills the name part; no extension
        {"*.*", 0, {"B.KLP", "DATA.KLP", "LONGFILE.TXT", "NOEXT", "README.TXT",
                    "\x93\xFA\x96\x7B.TXT"}},
        {"*.*", 0x10, dot_dirs},
        {"..\\*.*", 0x10, {"ROOT.TXT", "WORK"}},  // the root has no "." and ".."
        {"B:\\*.*", 0x10, {"B.KLP", "CASE", "DATA.KLP", "LONGFILE.TXT", "NOEXT", "README.TXT",
                           "SUB1", "SUB2", "\x93\xFA\x96\x7B.TXT", kHyoSjis}},
        {"CASE\\*.TXT", 0, {"MIXED.TXT"}},  // two host names, one DOS name
        {kHyoSjis + "\\*.*", 0, {"IN.TXT"}},
    };
    for (const Case& c : cases) EXPECT_EQ(list(c.pattern, c.attrib), c.names) << c.pattern;

    uint16_t err = 0;
    EXPECT_TRUE(list("*.XYZ", 0, &err).empty());
    EXPECT_EQ(err, kDosNoMoreFiles);
    list("NODIR\\*.*", 0, &err);
    EXPECT_EQ(err, kDosPathNotFound);
    list("C:*.*", 0, &err);
    EXPECT_EQ(err, kDosInvalidDrive);
}

TEST_F(DosFilesTest, FindDataCarriesAttributeAndSizeAndResumesFromItsOwnBytes) {
    FindData first{}, copy{};
    ASSERT_EQ(fs().find_first("*.*", 0x10, first), kDosOk);
    EXPECT_EQ(std::string(first.name), ".");
    EXPECT_EQ(first.attrib & kAttrDirectory, kAttrDirectory);
    copy = first;  // the search lives in the record, so a copy goes on from the same place
    ASSERT_EQ(fs().find_next(first), kDosOk);
    ASSERT_EQ(fs().find_next(copy), kDosOk);
    EXPECT_EQ(std::string(copy.name), "..");
    ASSERT_EQ(fs().find_first("DATA.KLP", 0, first), kDosOk);
    EXPECT_EQ(uint32_t{first.size}, 5u);  // a copy: the record is packed
    EXPECT_EQ(first.attrib & kAttrDirectory, 0);
}

TEST_F(DosFilesTest, FullPathResolvesDriveDotsAndSeparators) {
    struct Case {
        std::string name;
        std::string expect;  // "#N" for an error
    } cases[] = {
        {"data.klp", "A:\\WORK\\DATA.KLP"},
        {"..\\x.txt", "A:\\X.TXT"},
        {"../../../x", "A:\\X"},
        {"sub1/./a.b", "A:\\WORK\\SUB1\\A.B"},
        {"SUB1\\", "A:\\WORK\\SUB1"},
        {"\\", "A:\\"},
        {"", "A:\\WORK"},
        {"a:", "A:\\WORK"},
        {"B:x", "B:\\X"},
        {"b:\\..\\y", "B:\\Y"},
        {kHyoSjis + "\\" + kHyoSjis, "A:\\WORK\\" + kHyoSjis + "\\" + kHyoSjis},
        {"C:x", "#15"},
        {"Q:\\", "#15"},
    };
    for (const Case& c : cases) {
        std::string out;
        uint16_t err = fs().full_path(c.name, out);
        EXPECT_EQ(err ? "#" + std::to_string(err) : out, c.expect) << c.name;
    }
    // "A:\WORK\" is 8 bytes: a name of 248 fits 256 exactly, one more does not.
    std::string out;
    EXPECT_EQ(fs().full_path(std::string(248, 'N'), out, 256), kDosOk);
    EXPECT_EQ(out.size(), 256u);
    EXPECT_NE(fs().full_path(std::string(249, 'N'), out, 256), kDosOk);
}

TEST_F(DosFilesTest, ShiftJisNamesAreUtf8OnTheHostAndBack) {
    uint16_t h = 0, n = 0;
    ASSERT_EQ(fs().create(kHyoSjis + ".TXT", 0, h), kDosOk);
    EXPECT_EQ(fs().write(h, "x", 1, n), kDosOk);
    fs().close(h);
    EXPECT_EQ(get("WORK/" + kHyoUtf8 + ".TXT"), "x");
    EXPECT_EQ(list(kHyoSjis + ".*", 0), std::vector<std::string>{kHyoSjis + ".TXT"});
    // A new file keeps the name as the program gave it.
    ASSERT_EQ(fs().create("lower.Txt", 0, h), kDosOk);
    fs().close(h);
    EXPECT_TRUE(exists("WORK/lower.Txt"));

    struct Case {
        std::string host;
        std::optional<std::string> listed;
    } cases[] = {
        {"\xE6\x97\xA5\xE6\x9C\xAC.txt", "\x93\xFA\x96\x7B.TXT"},
        {"abcdefgh.ijk", "ABCDEFGH.IJK"},
        {"abcdefghi", "ABCDEFGH"},  // the 8.3 form: name part cut to 8
        {"a.html", "A.HTM"},        // extension cut to 3
        {"name.", "NAME"},
        {"a.b.c", std::nullopt},  // a second dot
        {".profile", std::nullopt},
        {".SAVE.CFG", std::nullopt},
        {"..", std::nullopt},
        {"a b", std::nullopt},
        {"longname+.txt", std::nullopt},  // refused, also where the cut would drop it
        {"\xC3\xA9", std::nullopt},  // no Shift-JIS form
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99",  // 10 bytes
         "\x93\xFA\x96\x7B\x8C\xEA\x82\xC5"},
    };
    for (const Case& c : cases) EXPECT_EQ(DosFileSystem::listed_name(c.host), c.listed) << c.host;
}

TEST_F(DosFilesTest, CurrentDirectoryThroughInt21) {
    std::string dir;
    auto cwd = [&](uint8_t drive) {
        Regs r{};
        r.h.ah = 0x47;
        r.h.dl = drive;
        FarPtr buf = machine_->reserve_static("cwd", 64);
        SRegs s = machine_->program_sregs();
        s.ds = buf.seg;
        r.x.si = buf.off;
        int86x(0x21, &r, &r, &s);
        return r.x.cflag ? "#" + std::to_string(r.x.ax) : machine_->mem.read_string(buf);
    };
    EXPECT_EQ(cwd(0), "WORK");
    EXPECT_EQ(cwd(2), "");  // B: at its root
    EXPECT_EQ(cwd(3), "#15");

    Regs r{};
    r.h.ah = 0x3B;
    EXPECT_EQ(dos(r, "sub2").x.cflag, 0);
    EXPECT_EQ(cwd(1), "WORK\\SUB2");
    EXPECT_EQ(dos(r, "..\\nothere").x.ax, kDosPathNotFound);
    EXPECT_EQ(dos(r, "..\\..\\..").x.cflag, 0);
    EXPECT_EQ(cwd(0), "");

    r.h.ah = 0x0E;
    r.h.dl = 1;
    dos(r);
    r.h.ah = 0x19;
    EXPECT_EQ(dos(r).h.al, 1);
    EXPECT_EQ(fs().full_path("X", dir), kDosOk);
    EXPECT_EQ(dir, "B:\\X");
}

TEST_F(DosFilesTest, FileCallsThroughInt21) {
    Regs r{};
    r.h.ah = 0x3C;
    r = dos(r, "out.bin");
    ASSERT_EQ(r.x.cflag, 0);
    uint16_t h = r.x.ax;

    r = Regs{};
    r.h.ah = 0x40;
    r.x.bx = h;
    r.x.cx = 11;
    EXPECT_EQ(dos(r, "hello world").x.ax, 11);
    r = Regs{};
    r.h.ah = 0x42;  // to the end: DX:AX is the size
    r.h.al = 2;
    r.x.bx = h;
    r = dos(r);
    EXPECT_EQ(r.x.ax, 11);
    EXPECT_EQ(r.x.dx, 0);
    r = Regs{};
    r.h.ah = 0x42;  // back to 5 from the start
    r.x.bx = h;
    r.x.dx = 5;
    EXPECT_EQ(dos(r).x.ax, 5);
    r = Regs{};
    r.h.ah = 0x40;  // writing nothing cuts the file here
    r.x.bx = h;
    EXPECT_EQ(dos(r).x.cflag, 0);
    r = Regs{};
    r.h.ah = 0x3E;
    r.x.bx = h;
    EXPECT_EQ(dos(r).x.cflag, 0);
    EXPECT_EQ(get("WORK/out.bin"), "hello");

    expect_errors({
        {0x3D, 0, "SUB1", "", kDosAccessDenied},
        {0x3D, 3, "DATA.KLP", "", kDosInvalidAccess},
        {0x3D, 2, "nope\\x", "", kDosPathNotFound},
        {0x41, 0, "nope.txt", "", kDosFileNotFound},
        {0x41, 0, "SUB1", "", kDosAccessDenied},
        {0x56, 0, "out.bin", "data.klp", kDosAccessDenied},  // the target exists
        {0x56, 0, "none.bin", "x.bin", kDosFileNotFound},
        {0x56, 0, "out.bin", "B:x.bin", 0x11},
        {0x56, 0, "out.bin", "SUB1\\MOVED.BIN", kDosOk},
        {0x41, 0, "sub1\\moved.bin", "", kDosOk},
    });
    EXPECT_FALSE(exists("WORK/out.bin"));
    EXPECT_FALSE(exists("WORK/SUB1/MOVED.BIN"));

    r = Regs{};
    r.h.ah = 0x43;
    EXPECT_EQ(dos(r, "SUB1").x.cx, kAttrDirectory);
}

TEST_F(DosFilesTest, ReadOnlyFilesRefuseEveryChangeWhoeverRunsTheProgram) {
    put("WORK/LOCKED.TXT", "keep");
    put("WORK/OTHER.TXT", "other");
    const std::string locked = root_ + "/WORK/LOCKED.TXT";
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    EXPECT_TRUE(host_file_read_only(locked));
    EXPECT_FALSE(host_file_read_only(root_ + "/WORK/OTHER.TXT"));

    Regs r{};
    r.h.ah = 0x43;
    EXPECT_EQ(dos(r, "locked.txt").x.cx, kAttrArchive | kAttrReadOnly);
    expect_errors({
        {0x41, 0, "LOCKED.TXT", "", kDosAccessDenied},
        {0x3D, 1, "LOCKED.TXT", "", kDosAccessDenied},
        {0x3D, 2, "locked.txt", "", kDosAccessDenied},
        {0x3C, 0, "LOCKED.TXT", "", kDosAccessDenied},  // create over it
        {0x56, 0, "OTHER.TXT", "LOCKED.TXT", kDosAccessDenied},
        {0x3D, 0, "LOCKED.TXT", "", kDosOk},  // reading is allowed
    });
    EXPECT_EQ(get("WORK/LOCKED.TXT"), "keep");
    EXPECT_EQ(get("WORK/OTHER.TXT"), "other");
    // Clearing the attribute through AX=4301h makes it deletable again.
    r = Regs{};
    r.x.ax = 0x4301;
    EXPECT_EQ(dos(r, "LOCKED.TXT").x.cflag, 0);
    r = Regs{};
    r.h.ah = 0x41;
    EXPECT_EQ(dos(r, "LOCKED.TXT").x.cflag, 0);
    EXPECT_FALSE(exists("WORK/LOCKED.TXT"));
}

TEST_F(DosFilesTest, CreatedAndRenamedNamesAreCutToEightDotThreeOrRefused) {
    // What a create or rename gave: "#N" for error N, else `host` when that file is there.
    auto outcome = [this](uint16_t err, const std::string& host) {
        return err ? "#" + std::to_string(err) : exists("WORK/" + host) ? host : std::string("?");
    };
    const std::string hyo4 = kHyoSjis + kHyoSjis + kHyoSjis + kHyoSjis;
    const std::string hyo4_utf8 = kHyoUtf8 + kHyoUtf8 + kHyoUtf8 + kHyoUtf8;
    struct Case {
        std::string name;
        std::string host;  // the host file made, "#N" for the error
    } cases[] = {
        {"abcdefghij.txt", "abcdefgh.txt"},
        {"mysettings.CFG", "mysettin.CFG"},
        {"page.html", "page.htm"},
        {"TRAIL.", "TRAIL"},
        {"X" + hyo4, "X" + kHyoUtf8 + kHyoUtf8 + kHyoUtf8},  // a pair is never split
        {hyo4 + "Z.TXT", hyo4_utf8 + ".TXT"},
        {"WILD*.TXT", "#3"},
        {"Q?.TXT", "#3"},
        {"A.B.C", "#3"},
        {"PLUS+.TXT", "#3"},
        {".TXT", "#3"},
        {"SUB1\\verylongname.c", "SUB1/verylong.c"},
        {"cutcut12\xFF\xFF.TXT", "cutcut12.TXT"},  // the bytes cut off have no host form
    };
    for (const Case& c : cases) {
        uint16_t h = 0;
        uint16_t err = fs().create(c.name, 0, h);
        if (!err) fs().close(h);
        EXPECT_EQ(outcome(err, c.host), c.host) << c.name;
    }
    // Every created name is listed, and found again by the name it was created with.
    EXPECT_EQ(list("*.CFG", 0), std::vector<std::string>{"MYSETTIN.CFG"});
    EXPECT_EQ(list("TRAIL", 0), std::vector<std::string>{"TRAIL"});
    EXPECT_EQ(read_all("mysettings.cfg"), "");
    EXPECT_EQ(read_all("TRAIL."), "");
    EXPECT_EQ(read_all("cutcut12\xFF\xFF.TXT"), "");

    struct Rename {
        std::string to, host;
    } renames[] = {
        {"NEW*.TXT", "#3"},
        {"renamedfile.text", "renamedf.tex"},
    };
    for (const Rename& c : renames)
        EXPECT_EQ(outcome(fs().rename("B.KLP", c.to), c.host), c.host) << c.to;
}

TEST_F(DosFilesTest, HostNamesDifferingInCaseAreListedOnceAsTheLookupFindsThem) {
    put("WORK/PAIR/abc.txt", "lower");
    put("WORK/PAIR/ABC.TXT", "upper case");  // the exact match of ABC.TXT
    put("WORK/PAIR/def.TXT", "first");
    put("WORK/PAIR/Def.txt", "byte order");  // no exact match: the first in byte order
    FindData d{};
    std::vector<std::pair<std::string, uint32_t>> listed;
    for (uint16_t err = fs().find_first("PAIR\\*.*", 0, d); err == kDosOk; err = fs().find_next(d))
        listed.emplace_back(d.name, uint32_t{d.size});
    const std::vector<std::pair<std::string, uint32_t>> expected = {{"ABC.TXT", 10},
                                                                    {"DEF.TXT", 10}};
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(read_all("PAIR\\ABC.TXT"), "upper case");
    EXPECT_EQ(read_all("PAIR\\DEF.TXT"), "byte order");
    EXPECT_EQ(read_all("pair\\abc.TXT"), "upper case");  // its capitals sort first
}

// Every call cuts a name to its 8.3 form and reaches the host entry that answers to it:
// a long name alone, the first in byte order of two long names sharing an alias, an
// exact 8.3 name rather than a long one beside it. A host name without an alias is
// neither listed nor reached.
TEST_F(DosFilesTest, EveryNameCallReachesTheHostFileThatAnswersToTheNamesEightDotThreeForm) {
    put("WORK/AKA/mysettings.CFG", "settings");
    put("WORK/AKA/longname1.txt", "one");
    put("WORK/AKA/longname2.txt", "two");
    put("WORK/AKA/NOTEBOOKS.TXT", "long twin");  // sorts before its exact twin
    put("WORK/AKA/notebook.txt", "exact");
    put("WORK/AKA/my notes.txt", "space");
    put("WORK/AKA/.hidden", "dot");
    put("WORK/AKA/a.b.c", "dots");
    put("WORK/AKA/longdirectory/in.txt", "inside");
    auto host_entries = [this] {
        auto it = std::filesystem::directory_iterator(root_ + "/WORK/AKA");
        return std::distance(it, std::filesystem::directory_iterator());
    };
    const auto entries = host_entries();

    EXPECT_EQ(list("AKA\\*.*", kAttrDirectory),
              (std::vector<std::string>{".", "..", "LONGDIRE", "LONGNAME.TXT", "MYSETTIN.CFG",
                                        "NOTEBOOK.TXT"}));
    struct Read {
        std::string name, expect;
    } reads[] = {
        {"AKA\\mysettings.cfg", "settings"},
        {"AKA\\MYSETTIN.CFG", "settings"},
        {"aka\\LONGNAME.TXT", "one"},
        {"AKA\\longname2.txt", "one"},  // cut first: LONGNAME.TXT
        {"AKA\\NOTEBOOKS.TXT", "exact"},
        {"AKA\\longdirectory\\in.txt", "inside"},
        {"AKA\\LONGDIRE\\IN.TXT", "inside"},
        {"AKA\\my notes.txt", "#2"},
        {"AKA\\MYNOTES.TXT", "#2"},
        {"AKA\\.hidden", "#2"},
        {"AKA\\a.b.c", "#2"},
    };
    for (const Read& c : reads) EXPECT_EQ(read_all(c.name), c.expect) << c.name;
    uint16_t attrib = 0;
    EXPECT_EQ(fs().get_attributes("AKA\\.hidden", attrib), kDosFileNotFound);
    EXPECT_EQ(fs().remove("AKA\\.hidden"), kDosFileNotFound);
    ASSERT_EQ(fs().change_dir("AKA\\LONGDIRECTORY"), kDosOk);
    std::string cwd;
    fs().current_dir(0, cwd);
    EXPECT_EQ(cwd, "WORK\\AKA\\LONGDIRE");
    ASSERT_EQ(fs().change_dir("..\\.."), kDosOk);

    // Writes reach the same host files under their own names; only a new name is made.
    auto write_file = [this](const std::string& name, const std::string& bytes, bool create) {
        uint16_t h = 0, n = 0;
        uint16_t err = create ? fs().create(name, 0, h) : fs().open(name, 1, h);
        if (err) return err;
        fs().write(h, bytes.data(), uint16_t(bytes.size()), n);
        return fs().close(h);
    };
    EXPECT_EQ(write_file("AKA\\MYSETTINGS.CFG", "created", true), kDosOk);
    EXPECT_EQ(get("WORK/AKA/mysettings.CFG"), "created");
    EXPECT_EQ(write_file("AKA\\notebooks.txt", "opened", false), kDosOk);
    EXPECT_EQ(get("WORK/AKA/notebook.txt"), "opened");
    EXPECT_EQ(write_file("AKA\\NEW.TMP", "replaced", true), kDosOk);
    EXPECT_EQ(fs().replace("AKA\\NEW.TMP", "AKA\\longname2.txt"), kDosOk);
    EXPECT_EQ(get("WORK/AKA/longname1.txt"), "replaced");
    EXPECT_EQ(get("WORK/AKA/longname2.txt"), "two");
    EXPECT_EQ(host_entries(), entries);
    EXPECT_EQ(fs().rename("AKA\\mysettings.cfg", "AKA\\NOTEBOOK.TXT"), kDosAccessDenied);
    EXPECT_EQ(fs().rename("AKA\\mysettings.cfg", "AKA\\settings.cfg"), kDosOk);
    EXPECT_EQ(get("WORK/AKA/settings.cfg"), "created");
    EXPECT_EQ(fs().remove("AKA\\LONGNAME.TXT"), kDosOk);
    EXPECT_FALSE(exists("WORK/AKA/longname1.txt"));
    EXPECT_EQ(read_all("AKA\\longname1.txt"), "two");  // the other long name answers now
    EXPECT_EQ(write_file("AKA\\brandnewname.txt", "", true), kDosOk);
    EXPECT_TRUE(exists("WORK/AKA/brandnew.txt"));
    EXPECT_EQ(write_file("AKA\\my notes.txt", "", true), kDosPathNotFound);
    EXPECT_EQ(host_entries(), entries);
    EXPECT_EQ(get("WORK/AKA/my notes.txt"), "space");
    EXPECT_EQ(get("WORK/AKA/.hidden"), "dot");
    EXPECT_EQ(list("AKA\\*.*", 0), (std::vector<std::string>{"BRANDNEW.TXT", "LONGNAME.TXT",
                                                              "NOTEBOOK.TXT", "SETTINGS.CFG"}));
}

// The program starts in the host's working directory, named by its aliases, or at the
// root when a directory on the way cannot be named so.
TEST_F(DosFilesTest, TheStartingDirectoryIsNamedByItsAliases) {
    mkdir("WORK/longdirectory/deeper");
    mkdir("WORK/twinnedname1");
    mkdir("WORK/twinnedname2");
    mkdir("WORK/.config");
    struct Case {
        std::string host, dos;
    } cases[] = {
        {"WORK/longdirectory/deeper", "WORK\\LONGDIRE\\DEEPER"},
        {"WORK/twinnedname1", "WORK\\TWINNEDN"},
        {"WORK/twinnedname2", ""},  // its alias is twinnedname1's
        {"WORK/.config", ""},
    };
    for (const Case& c : cases) {
        configure = [&](MachineConfig& cfg) { cfg.host_cwd = root_ + "/" + c.host; };
        start();
        std::string cwd = "?";
        fs().current_dir(0, cwd);
        EXPECT_EQ(cwd, c.dos) << c.host;
    }
}

// A search keeps its position in a 16-bit word: at its last value the search ends with
// "no more files" and stays ended, never starting over (the machine's knob puts that end
// within a few entries).
TEST_F(DosFilesTest, ASearchEndsAtItsLastPositionInsteadOfWrapping) {
    for (char c = 'A'; c <= 'H'; ++c) put(std::string("WORK/MANY/") + c + ".TXT", "");
    configure = [](MachineConfig& c) { c.search_end = 6; };
    start("WORK/MANY");
    struct Case {
        std::string pattern;
        uint16_t attrib;
        std::vector<std::string> names;
    } cases[] = {
        {"MANY\\*.*", kAttrDirectory, {".", "..", "A.TXT", "B.TXT", "C.TXT", "D.TXT"}},
        {"MANY\\*.*", 0, {"A.TXT", "B.TXT", "C.TXT", "D.TXT"}},
        {"B:\\*.*", kAttrDirectory, {"A.TXT", "B.TXT", "C.TXT", "D.TXT", "E.TXT", "F.TXT"}},
        {"MANY\\G.TXT", 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        FindData d{};
        uint16_t err = fs().find_first(c.pattern, c.attrib, d);
        for (; err == kDosOk && names.size() < 20; err = fs().find_next(d)) names.push_back(d.name);
        EXPECT_EQ(names, c.names) << c.pattern;
        EXPECT_EQ(err, kDosNoMoreFiles) << c.pattern;
        EXPECT_EQ(fs().find_next(d), kDosNoMoreFiles) << c.pattern;
    }
}

// A name missing in a directory is answered from what an earlier lookup read there, so
// every change since must show: another process's, and the system's own, which keep
// that reading instead of reading the directory again.
TEST_F(DosFilesTest, LookupsWithoutRegardToCaseSeeEveryChangeSinceTheDirectoryWasRead) {
    put("WORK/SEEN/Pair.txt", "mixed");
    put("WORK/SEEN/pair.txt", "lower");
    EXPECT_EQ(read_all("SEEN\\NEW.TXT"), "#2");
    put("WORK/SEEN/New.txt", "by the host");
    EXPECT_EQ(read_all("SEEN\\new.TXT"), "by the host");

    uint16_t h = 0;
    ASSERT_EQ(fs().create("SEEN\\made.txt", 0, h), kDosOk);
    fs().close(h);
    EXPECT_EQ(read_all("SEEN\\Made.TXT"), "");
    ASSERT_EQ(fs().remove("SEEN\\Pair.txt"), kDosOk);
    EXPECT_EQ(read_all("SEEN\\PAIR.TXT"), "lower");  // the case left over
    ASSERT_EQ(fs().rename("SEEN\\made.txt", "SEEN\\moved.txt"), kDosOk);
    EXPECT_EQ(read_all("SEEN\\Moved.TXT"), "");
    ASSERT_EQ(fs().create("SEEN\\Made.txt", 0, h), kDosOk);  // a free name again
    fs().close(h);
    EXPECT_FALSE(exists("WORK/SEEN/made.txt"));
    ASSERT_EQ(fs().replace("SEEN\\moved.txt", "SEEN\\NEW.TXT"), kDosOk);
    EXPECT_EQ(read_all("SEEN\\new.txt"), "");
    EXPECT_EQ(read_all("SEEN\\MOVED.TXT"), "#2");
    ASSERT_EQ(fs().replace("SEEN\\made.txt", "SEEN\\gone.txt"), kDosOk);
    EXPECT_EQ(read_all("SEEN\\Gone.TXT"), "");
}

// A search reads the names once and asks the host about each entry as it delivers it: a
// file that changed since the names were read shows as it is now, one that is gone is
// left out, and a link shows as what it leads to.
TEST_F(DosFilesTest, ASearchDeliversEachEntryAsTheHostHasItThen) {
    put("WORK/NOW/A.TXT", "1");
    put("WORK/NOW/B.TXT", "2");
    put("WORK/NOW/C.TXT", "3");
    std::filesystem::create_directory_symlink(root_ + "/WORK/SUB1", root_ + "/WORK/NOW/LINKDIR");
    using Seen = std::vector<std::pair<std::string, uint32_t>>;
    auto sizes = [this](bool remove_c) {
        Seen seen;
        FindData d{};
        for (uint16_t e = fs().find_first("NOW\\*.*", kAttrDirectory, d); e == kDosOk;
             e = fs().find_next(d)) {
            seen.emplace_back(d.name, uint32_t{d.size});
            if (remove_c && seen.size() == 3) std::filesystem::remove(root_ + "/WORK/NOW/C.TXT");
        }
        return seen;
    };
    const Seen after = {{".", 0}, {"..", 0}, {"A.TXT", 1}, {"B.TXT", 1}, {"LINKDIR", 0}};
    EXPECT_EQ(sizes(true), after);
    EXPECT_EQ(sizes(false), after);
    put("WORK/NOW/A.TXT", "longer");  // the directory itself is unchanged
    EXPECT_EQ(sizes(false), (Seen{{".", 0}, {"..", 0}, {"A.TXT", 6}, {"B.TXT", 1}, {"LINKDIR", 0}}));
}

TEST_F(DosFilesTest, StandardHandlesAreTheConsoleAndDiscardingDevices) {
    console_in_ = "typed";
    char buf[8];
    uint16_t n = 0;
    EXPECT_EQ(fs().read(0, buf, sizeof buf, n), kDosOk);
    EXPECT_EQ(std::string(buf, n), "typed");
    EXPECT_EQ(fs().write(1, "shown", 5, n), kDosOk);
    EXPECT_EQ(fs().write(3, "gone", 4, n), kDosOk);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(fs().write(4, "gone", 4, n), kDosOk);
    EXPECT_EQ(console_, "shown");
}

TEST_F(DosFilesTest, DiskFreeInDosNumbers) {
    Regs r{};
    r.h.ah = 0x36;
    r = dos(r);
    EXPECT_EQ(r.x.cx, 512);
    EXPECT_GE(r.x.ax, 1);
    EXPECT_LE(r.x.ax, 64);
    EXPECT_LE(r.x.bx, r.x.dx);
    r = Regs{};
    r.h.ah = 0x36;
    r.h.dl = 5;  // E: does not exist
    EXPECT_EQ(dos(r).x.ax, 0xFFFF);
}

}  // namespace
}  // namespace pc98
