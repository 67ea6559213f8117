// Path routines with both separators and Shift-JIS names, and the file prompt's check
// on a drive over a temporary directory.
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "temp_dir_machine.h"

namespace {

// "表" in Shift-JIS: its trail byte is the backslash's code.
const std::string kHyo = "\x95\x5C";

// Runs an in-place routine on a buffer of exactly `size` bytes holding `path`.
template <typename F>
std::string in_place(const std::string& path, size_t size, F f) {
    std::vector<char> buf(size, '#');
    std::memcpy(buf.data(), path.c_str(), path.size() + 1);
    f(buf.data());
    return std::string(buf.data());
}

TEST(PathSetExtension, ForcesTheExtensionOnTheNamePart) {
    struct Case {
        std::string path, result;
    };
    const Case cases[] = {
        {"DATA.TXT", "DATA.KLP"},
        {"DATA", "DATA.KLP"},
        {"DATA  ", "DATA.KLP"},
        {"DATA.TXT.OLD", "DATA.KLP"},
        {"A:\\DIR.X\\NAME", "A:\\DIR.X\\NAME.KLP"},
        {"A:\\DIR\\", "A:\\DIR\\.KLP"},
        {"", ".KLP"},
        {".PROFILE", ".KLP"},
        {"A:DATA.TXT", "A:DATA.KLP"},
        {"dir.x/name", "dir.x/name.KLP"},
        {"data/old.txt", "data/old.KLP"},
        {"A.B\\C" + kHyo, "A.B\\C" + kHyo + ".KLP"},
        {"A." + kHyo, "A.KLP"},  // the trail byte is no separator: the dot ends the stem
        {kHyo + ".TXT", kHyo + ".KLP"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(in_place(c.path, 257, [](char* p) { path_set_extension(p, "KLP", 256); }),
                  c.result)
            << c.path;
}

// Refused, the name is unchanged and the result is false.
TEST(PathSetExtension, RefusesAResultLongerThanTheBound) {
    struct Case {
        size_t name_length;
        int16_t max;
        bool changed;
    };
    const Case cases[] = {
        {253, 256, false}, {252, 256, true}, {7, 10, false}, {6, 10, true}, {0, 3, false}};
    for (const Case& c : cases) {
        std::string name(c.name_length, 'N');
        // The buffer holds max + 1 bytes, as the contract asks.
        bool result = !c.changed;
        std::string got = in_place(name, size_t(c.max) + 1,
                                   [&](char* p) { result = path_set_extension(p, "KLP", c.max); });
        EXPECT_EQ(got, c.changed ? name + ".KLP" : name) << c.name_length << " in " << c.max;
        EXPECT_EQ(result, c.changed) << "the result says whether the extension is on";
        if (c.changed) {
            EXPECT_EQ(got.size(), c.name_length + 4);
        }
    }
}

TEST(PathParts, DirectoryAndNameWithBothSeparators) {
    struct Case {
        std::string path, dir, name;
    };
    const Case cases[] = {
        {"NAME.EXT", "", "NAME.EXT"},
        {"A:NAME", "A:", "NAME"},
        {"A:\\DIR\\NAME", "A:\\DIR\\", "NAME"},
        {"data/old", "data/", "old"},
        {"A:\\X/Y\\Z", "A:\\X/Y\\", "Z"},
        {"A:", "A:", ""},
        {"", "", ""},
        {"DIR\\" + kHyo, "DIR\\", kHyo},
        {"DIR\\A" + kHyo, "DIR\\", "A" + kHyo},
        {"DIR\\A\x95", "DIR\\", "A\x95"},  // a lead byte cut by the NUL
    };
    for (const Case& c : cases) {
        EXPECT_EQ(in_place(c.path, 257, path_dir), c.dir) << c.path;
        char name[257];
        path_name(c.path.c_str(), name);
        EXPECT_EQ(std::string(name), c.name) << c.path;
    }
}

TEST(PathReplaceName, KeepsTheDirectoryAndHonoursTheBound) {
    struct Case {
        std::string path, name;
        int16_t max;  // 0: the unbounded form
        std::string result;
    };
    const Case cases[] = {
        {"A:\\DIR\\OLD.KTP", "NEW.KTP", 256, "A:\\DIR\\NEW.KTP"},
        {"A:\\DIR\\OLD.KTP", "NEW.KTP", 15, "A:\\DIR\\NEW.KTP"},  // 7 + 7 below 15
        {"A:\\DIR\\OLD.KTP", "NEW.KTP", 14, "A:\\DIR\\"},         // 7 + 7 reach 14
        {"data/old.ktp", "NEW.KTP", 256, "data/NEW.KTP"},
        {"DIR\\" + kHyo, "X", 256, "DIR\\X"},
        {"A:OLD", "NEW", 0, "A:NEW"},
        {"OLD", "NEW", 0, "NEW"},
        {"A:\\DIR\\", "*.KLP", 0, "A:\\DIR\\*.KLP"},
    };
    for (const Case& c : cases) {
        std::string got = in_place(c.path, 257, [&](char* p) {
            if (c.max)
                path_replace_name_max(p, c.name.c_str(), c.max);
            else
                path_replace_name(p, c.name.c_str());
        });
        EXPECT_EQ(got, c.result) << c.path << " + " << c.name << " max " << c.max;
    }
}

TEST(PathKind, ClassifiesTypedPaths) {
    struct Case {
        std::string path;
        int16_t kind;
    };
    const Case cases[] = {
        {"", kPathBlank},
        {" A:\\X", kPathBlank},
        {"*.KLP", kPathPattern},
        {"A:\\D?R\\", kPathPattern},
        {"A:\\DIR\\*\\", kPathPattern},  // a wildcard wins over the separator
        {"A:\\DIR\\", kPathDir},
        {"B:", kPathDir},
        {"data/", kPathDir},
        {"A:\\DIR\\X.KLP", kPathPlain},
        {kHyo, kPathPlain},  // ends in a trail byte 5Ch, not a backslash
        {"DIR\\" + kHyo, kPathPlain},
        {"X\x95", kPathPlain},
    };
    for (const Case& c : cases)
        EXPECT_EQ(path_kind(c.path.c_str()), c.kind) << '"' << c.path << '"';
}

TEST(TxtCopy, CopiesWithTheNul) {
    char dst[8];
    std::memset(dst, '#', sizeof dst);
    txt_copy(dst, "AB");
    EXPECT_EQ(std::string(dst, 4), std::string("AB\0#", 4));
    txt_copy_twin(dst, "");
    EXPECT_EQ(dst[0], '\0');
    EXPECT_EQ(dst[1], 'B');
}

struct PathsOnDisk : platform_test::TempDirMachine {
    PathsOnDisk() {
        make_dir("DIR");
        make_file("DIR/F.TXT");
        make_dir("DATA/SUB");
        make_dir("表");  // listed as the Shift-JIS name 95h 5Ch
    }
};

TEST_F(PathsOnDisk, ExistsOnlyForFilesThatOpen) {
    struct Case {
        const char* path;
        int16_t result;
    };
    const Case cases[] = {
        {"A:\\DIR\\F.TXT", 1}, {"dir/f.txt", 1}, {"A:\\DIR\\G.TXT", 0},
        {"A:\\DIR", 0},        {"DATA\\SUB", 0}, {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(path_exists(c.path), c.result) << c.path;
}

TEST_F(PathsOnDisk, CheckPathClassifiesAndExpands) {
    struct Case {
        std::string path;
        int16_t result;
        std::string full;  // empty: the path is left as it was
    };
    const Case cases[] = {
        {"A:\\DIR\\F.TXT", kCheckFile, "A:\\DIR\\F.TXT"},
        {"DIR\\NEW.TXT", kCheckFile, "A:\\DIR\\NEW.TXT"},
        {"A:\\DIR", kCheckList, "A:\\DIR\\*.*"},
        {"DIR", kCheckList, "A:\\DIR\\*.*"},
        {"DATA/SUB", kCheckList, "A:\\DATA\\SUB\\*.*"},
        {"A:\\" + kHyo, kCheckList,
         "A:\\" + kHyo + "\\*.*"},  // its trail byte is no final backslash
        {"A:\\DIR\\*.KLP", kCheckList, "A:\\DIR\\*.KLP"},
        {"A:\\MISSING\\X.TXT", kCheckInvalid, "A:\\MISSING\\X.TXT"},
        {"Q:\\X.TXT", kCheckInvalid, ""},
        {"A:\\" + std::string(300, 'X'), kCheckInvalid, ""},
    };
    for (const Case& c : cases) {
        std::vector<char> buf(257, '#');
        std::memcpy(buf.data(), c.path.c_str(), std::min(c.path.size() + 1, buf.size()));
        buf[256] = '\0';
        const std::string before(buf.data());
        EXPECT_EQ(dir_check_path(buf.data()), c.result) << c.path;
        EXPECT_EQ(std::string(buf.data()), c.full.empty() ? before : c.full) << c.path;
    }
}

TEST_F(PathsOnDisk, CheckPathOfADeepDirectoryNeedsRoomForThePattern) {
    // Full forms of 251 and 252 characters: "\*.*" and the NUL fit 256 bytes only after
    // the shorter one.
    for (size_t length : {251u, 252u}) {
        std::string host, dos = "A:";
        while (dos.size() + 9 < length) {
            host += "DDDDDDDD/";
            dos += "\\DDDDDDDD";
        }
        std::string last(length - dos.size() - 1, std::string::value_type('E' + (length & 1)));
        host += last;
        dos += "\\" + last;
        ASSERT_EQ(dos.size(), length);
        make_dir(host);

        char buf[257];
        std::strcpy(buf, dos.c_str());
        if (length == 251) {
            EXPECT_EQ(dir_check_path(buf), kCheckList);
            EXPECT_EQ(std::string(buf), dos + "\\*.*");
        } else {
            EXPECT_EQ(dir_check_path(buf), kCheckInvalid);
            EXPECT_EQ(std::strlen(buf), length);
        }
    }
}

}  // namespace
