#include <gtest/gtest.h>

#include <string>

#include "listedit/list_editor.h"

namespace {

TEST(ListPaths, ExtensionReplacesWhatFollowsTheFirstDotOrBlankOfTheNamePart) {
    struct Case {
        const char* path;
        const char* ext;
        const char* want;
    } cases[] = {
        {"LIST", "*", "LIST.*"},
        {"LIST.TXT", "KLG", "LIST.KLG"},
        {"A.B.C", "KOP", "A.KOP"},
        {"LIST X", "KLG", "LIST.KLG"},
        {"DIR.D\\LIST", "*", "DIR.D\\LIST.*"},
        {"A:LIST.OLD", "KOP", "A:LIST.KOP"},
        {"", "*", ".*"},
        {"./NORM", "*", "./NORM.*"},
        {"../DIR/NORM", "KLG", "../DIR/NORM.KLG"},
    };
    for (const Case& c : cases) {
        char buf[64] = {};
        std::string(c.path).copy(buf, sizeof buf - 1);
        lst_set_extension_unbounded(buf, c.ext);
        EXPECT_STREQ(buf, c.want) << c.path;
    }
}

TEST(ListPaths, TailAfterTheLastDotOrSeparator) {
    struct Case {
        const char* path;
        const char* want;
    } cases[] = {
        {"LIST.KLG", "KLG"},
        {"A.B.KOP", "KOP"},
        {"NODOT", "NODOT"},
        {"DIR\\", ""},
        {"DIR.X\\NAME", "NAME"},
        {"A:NAME", "NAME"},
        {"LIST.", ""},
        {"./NORM", "NORM"},
        {"../DIR.X/NAME", "NAME"},
    };
    for (const Case& c : cases) {
        char out[64] = "junk";
        lst_path_tail_after_dot(c.path, out);
        EXPECT_STREQ(out, c.want) << c.path;
    }
}

}  // namespace
