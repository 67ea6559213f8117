// The converter's console dialogue byte for byte, its failure lines and exit statuses,
// and what a failed conversion leaves on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "converter_fixture.h"
#include "pc98/crt.h"

namespace cnv_test {
namespace {

// What the C library writes in text mode (lines ending in CR LF), as the console gives it
// to the host: lines end in LF.
const std::string kBanner =
    "KAVRO.EXE用データファイルコンバータ ver1.0\n"
    "               converts old KVE/KVT/KVG data sets to KVR screen data\n";
const std::string kReading = ">>> 変換元ファイル読み込み中...\n";
const std::string kReadFailed = "*** 変換元データの読み込みに失敗しました.\n";
const std::string kExpandFailed = "*** データのメモリ展開に失敗しました.\n";
const std::string kWriting = ">>> 変換先ファイル書き込み中...\n";
const std::string kWriteFailed = "*** 変換先データの書き込みに失敗しました.\n";
const std::string kDone = ">>> 正常に変換しました.\n";
const std::string kAsk = "変換元ファイル名=変換先ファイル名=";

std::string expanding(const char* version) {
    return std::string(">>> 変換元ファイル - ") + version + "形式, 展開中...\n";
}

using Dialogue = ConverterTest;

TEST_F(Dialogue, TwoArgumentsConvertWithTheseLines) {
    put_set("DATA", OldSet{});
    EXPECT_EQ(run({"DATA", "OUT.DAT"}), 0);
    EXPECT_EQ(out, kBanner + "[DATA]->[OUT.DAT]\n" + kReading + expanding("ver3.1") + kWriting +
                       kDone);
    EXPECT_TRUE(exists("OUT.KVR"));
    EXPECT_FALSE(exists("OUT.DAT"));
}

TEST_F(Dialogue, NamesAreAskedUnlessThereAreExactlyTwoArguments) {
    OldSet s;
    s.header.size = 52;
    put_set("DATA", s);
    const std::vector<std::string> arg_lists[] = {{}, {"X"}, {"X", "Y", "Z"}};
    for (const auto& args : arg_lists) {
        SCOPED_TRACE(args.size());
        EXPECT_EQ(run(args, "  DATA.OLD\n\tOUT\n"), 0);
        EXPECT_EQ(out, kBanner + kAsk + "[DATA.OLD]->[OUT]\n" + kReading + expanding("ver3.0") +
                           kWriting + kDone);
        EXPECT_TRUE(exists("OUT.KVR"));
    }
}

TEST_F(Dialogue, NamesTypedInUtf8FromAPipeAreFound) {
    put_set("表", OldSet{});
    EXPECT_EQ(run({}, "表\n出力\n"), 0) << out;
    EXPECT_EQ(out, kBanner + kAsk + "[表]->[出力]\n" + kReading + expanding("ver3.1") + kWriting +
                       kDone);
    EXPECT_TRUE(exists("出力.KVR"));
}

struct FailureCase {
    const char* what;
    std::vector<std::string> args;
    std::string typed;
    std::string lines;  // after the banner
};

TEST_F(Dialogue, EachFailureEndsWithItsLineAndStatus1) {
    put_set("DATA", OldSet{});
    put("NOKVT.KVE", OldHeader{}.bytes());
    put("NOKVT.KVG", "");
    const std::string long_name(257, 'N');
    const std::string fits(256, 'N');
    const FailureCase cases[] = {
        {"missing source", {"NONE", "OUT"}, "", "[NONE]->[OUT]\n" + kReading + kReadFailed},
        {"missing KVT", {"NOKVT", "OUT"}, "", "[NOKVT]->[OUT]\n" + kReading + kReadFailed},
        {"destination directory missing", {"DATA", "NODIR\\OUT"}, "",
         "[DATA]->[NODIR\\OUT]\n" + kReading + expanding("ver3.1") + kWriting + kWriteFailed},
        {"source name too long", {long_name, "OUT"}, "", kReadFailed},
        {"destination name too long", {"DATA", long_name}, "", kWriteFailed},
        {"no room for the extension", {fits, "OUT"}, "", kReadFailed},
        {"typed source too long", {}, long_name + " OUT\n", "変換元ファイル名=" + kReadFailed},
        {"typed destination too long", {}, "DATA " + long_name + "\n", kAsk + kWriteFailed},
        {"input ends before the source", {}, " \n", "変換元ファイル名=\n" + kReadFailed},
        {"input ends before the destination", {}, "DATA\n", kAsk + "\n" + kWriteFailed},
        // The end of input in the source's line ends the first prompt's line, and the next
        // read at the end the second's.
        {"input ends without a line end", {}, "表",
         "変換元ファイル名=\n変換先ファイル名=\n" + kWriteFailed},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.args, c.typed), 1);
        EXPECT_EQ(out, kBanner + c.lines);
        EXPECT_FALSE(exists("OUT.KVR"));
    }
}

// A machine whose far heap is used up before the converter starts.
int hungry_main(int argc, char** argv) {
    for (unsigned long left; (left = pc98::crt::farcoreleft()) > 0;)
        if (pc98::crt::farmalloc(left).is_null()) break;
    return cnv_main(argc, argv);
}

TEST_F(Dialogue, ExpansionFailureLeavesNoFile) {
    OldSet s;
    s.add(OldRecord(3));
    put_set("DATA", s);
    EXPECT_EQ(run({"DATA", "OUT"}, "", hungry_main), 1);
    EXPECT_EQ(out, kBanner + "[DATA]->[OUT]\n" + kReading + expanding("ver3.1") + kExpandFailed);
    EXPECT_FALSE(exists("OUT.KVR"));
}

// Host writes beyond `bytes` fail (EFBIG) while this lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_signal_ = signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, old_signal_);
    }

private:
    rlimit old_{};
    sighandler_t old_signal_;
};

TEST_F(Dialogue, WriteFailureLeavesTheOlderFileUntouched) {
    OldSet s;
    for (int i = 0; i < 40; ++i) s.add(OldRecord(3).words(4, {uint16_t(i), 1, 2}));
    put_set("DATA", s);
    const std::string older(600, 'o');
    put("OUT.KVR", older);
    int status;
    {
        FileSizeLimit limit(300);
        status = run({"DATA", "OUT"});
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out, kBanner + "[DATA]->[OUT]\n" + kReading + expanding("ver3.1") + kWriting +
                       kWriteFailed);
    EXPECT_EQ(get("OUT.KVR"), older);
    EXPECT_EQ(entries(), 4u);  // the set and the older file: no temporary file stays

    // Without the limit the same conversion replaces it.
    EXPECT_EQ(run({"DATA", "OUT"}), 0);
    EXPECT_EQ(parse_kvr(get("OUT.KVR")).objects.size(), 40u);
}

TEST_F(Dialogue, NamesMayNameDirectoriesWithEitherSeparator) {
    std::filesystem::create_directories(path("OLD/SETS"));
    std::filesystem::create_directories(path("NEW"));
    put_set("OLD/SETS/DATA", OldSet{});
    EXPECT_EQ(run({"OLD/SETS\\DATA", "NEW/OUT"}), 0) << out;
    EXPECT_TRUE(exists("NEW/OUT.KVR"));
}

}  // namespace
}  // namespace cnv_test
