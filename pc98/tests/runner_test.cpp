// Running programs: scripted input through the program's input waits, the dumps, the
// exit statuses of every way a run ends, and the program's arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>

#include "pc98/cpu.h"
#include "pc98/crt.h"
#include "pc98/keyboard.h"
#include "pc98/run_state.h"
#include "pc98/runner.h"
#include "testsupport/temp_drive.h"

namespace pc98 {
namespace {

namespace fs = std::filesystem;

// What the test programs saw; reset for every test.
struct Seen {
    std::vector<uint8_t> keys;
    std::vector<uint64_t> key_times;
    std::vector<std::string> argv;
    std::vector<std::string> pngs;
    int empty_polls = 0;
    bool started = false;
    int window_waits = 0;
    bool window_had_script = false;
    std::string window_program;
    std::vector<uint8_t> shifts_seen;  // SHIFT as each change of it was seen, then at each key
} g;

void show(int col, uint8_t c) {
    pokeb(FarPtr(layout::kTextCodeSeg, uint16_t(col * 2)), c);
    pokeb(FarPtr(layout::kTextAttrSeg, uint16_t(col * 2)), 0xE1);
}
void show_text(const char* s) {
    for (int i = 0; s[i]; ++i) show(i, uint8_t(s[i]));
}

uint8_t dos_read_key(uint8_t ah, uint8_t al = 0) {
    Regs r{};
    r.h.ah = ah;
    r.h.al = al;
    int86(0x21, &r, &r);
    return r.h.al;
}

// Flushes the type-ahead before each read, shows each key, ends at ESC with status 5.
int flushing_reader(int, char**) {
    g.started = true;
    for (int col = 0;; ++col) {
        uint8_t b = dos_read_key(0x0C, 0x07);
        g.keys.push_back(b);
        g.key_times.push_back(machine().now_ns());
        show(col, b >= 0x20 && b < 0x7F ? b : '.');
        if (b == 0x1B) return 5;
    }
}

// Reads keys until the input runs out.
int endless_reader(int, char**) {
    g.started = true;
    show_text("END");
    for (;;) g.keys.push_back(dos_read_key(0x07));
}

// Polls until three bytes have come.
int poller(int, char**) {
    while (g.keys.size() < 3) {
        Regs r{};
        r.h.ah = 0x06;
        r.h.dl = 0xFF;
        int86(0x21, &r, &r);
        if (r.x.flags & kFlagZero)
            ++g.empty_polls;
        else
            g.keys.push_back(r.h.al);
    }
    return 0;
}

// Polls for two keys, watching SHIFT in the shift state as a program that takes it from
// its changes does.
int shift_watcher(int, char**) {
    auto shift = [] {
        return uint8_t(peekb(FarPtr(layout::kBiosWorkSeg, layout::kShiftStateOff)) & kShiftBit);
    };
    uint8_t last = 0;
    while (g.keys.size() < 2) {
        if (shift() != last) g.shifts_seen.push_back(last = shift());
        Regs r{};
        r.h.ah = 0x06;
        r.h.dl = 0xFF;
        int86(0x21, &r, &r);
        if (r.x.flags & kFlagZero) continue;
        g.keys.push_back(r.h.al);
        g.shifts_seen.push_back(shift());
    }
    return 0;
}

int returns_nine(int, char**) {
    show_text("END");
    return 9;
}
int exits_six(int, char**) {
    show_text("END");
    crt::exit(6);
}
int faults(int, char**) {
    show_text("END");
    Regs r{};
    int86(0xA7, &r, &r);
    return 0;
}
int records_argv(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) g.argv.emplace_back(argv[i]);
    return argv[argc] == nullptr ? 0 : 1;
}

// A window that only passes the waits on to the script it wraps.
struct FakeWindow : InputSource {
    InputSource* script;
    explicit FakeWindow(InputSource* s) : script(s) {}
    void on_input_wait(WaitKind kind) override {
        ++g.window_waits;
        if (script) script->on_input_wait(kind);
    }
};

void fake_video(Machine&, VideoHooks& hooks) {
    hooks.write_png = [](const std::string& path) { g.pngs.push_back(path); };
    hooks.open_window = [](InputSource* script,
                           const std::string& program) -> std::unique_ptr<InputSource> {
        g.window_had_script = script != nullptr;
        g.window_program = program;
        return std::make_unique<FakeWindow>(script);
    };
}

// The video side's faults at start, as the real one reports them.
void video_without_fonts(Machine&, VideoHooks&) {
    std::fprintf(stderr, "no fonts here\n");
    throw ProgramExit{kExitStartFault};
}
void video_without_display(Machine& m, VideoHooks& hooks) {
    fake_video(m, hooks);
    hooks.open_window = [](InputSource*, const std::string&) -> std::unique_ptr<InputSource> {
        std::fprintf(stderr, "no display here\n");
        return nullptr;
    };
}

using testsupport::read_host;

std::string first_line(const fs::path& p) {
    std::string text = read_host(p);
    return text.substr(0, text.find('\n'));
}

struct RunnerTest : ::testing::Test {
    testsupport::TempDir drive{"pc98runner"};
    const fs::path dir = drive.root;
    std::unique_ptr<Machine> m;
    std::string console;

    void SetUp() override {
        g = Seen{};
        make_machine(dir);
    }
    void TearDown() override { m.reset(); }
    void make_machine(const fs::path& cwd) {
        MachineConfig c;
        c.drive_roots[0] = dir.string();
        c.host_cwd = cwd.string();
        c.console_out = [this](std::string_view s) { console += s; };
        m = std::make_unique<Machine>(std::move(c));
    }
    std::string prefix() const { return (dir / "dump").string(); }
    int run(int (*main)(int, char**), std::optional<std::string> script,
            VideoAttach video = nullptr, bool window = false, std::string trace_path = {}) {
        RunSettings s;
        s.script = std::move(script);
        s.dump_prefix = prefix();
        s.window = window;
        s.trace_path = std::move(trace_path);
        return run_in_machine(*m, ProgramSpec{"test", main, video}, s);
    }
};

std::string blank_padded(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

TEST_F(RunnerTest, ScriptStepsArriveOneAtEachInputWaitAndSnapsDumpTheScreen) {
    m->trace.enabled = true;
    const char* script =
        "# keys reach the program through INT 21h, past its flush of the type-ahead\n"
        "key a\n"
        "\n"
        "key ctrl+C\n"
        "snap one\n"
        "click left\n"
        "wait 12\n"
        "key RETURN\n"
        "key B\n"
        "key ESC\n";
    EXPECT_EQ(run(flushing_reader, script, fake_video), 5);
    EXPECT_EQ(g.keys, (std::vector<uint8_t>{'a', 0x03, 0x0D, 'B', 0x1B}));
    ASSERT_EQ(g.key_times.size(), 5u);
    EXPECT_GE(g.key_times[2] - g.key_times[1], 13 * kNsPerTick);  // wait 12 and the click's tick
    EXPECT_LT(g.key_times[1] - g.key_times[0], kNsPerTick);

    std::string snap = read_host(prefix() + "-one.txt");
    EXPECT_EQ(snap.substr(0, snap.find('\n')), blank_padded("a."));
    EXPECT_EQ(std::count(snap.begin(), snap.end(), '\n'), 25);
    EXPECT_EQ(first_line(prefix() + ".txt"), blank_padded("a..B."));
    EXPECT_EQ(g.pngs, (std::vector<std::string>{prefix() + "-one.png", prefix() + ".png"}));
    // No pointing device is attached: the click is only recorded.
    auto notes = m->trace.of_kind(TraceEvent::Kind::Note);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].text.find("line 6"), std::string::npos) << notes[0].text;
}

TEST_F(RunnerTest, AKeyWithShiftHoldsItAcrossWaitsAsHoldAndReleaseDo) {
    EXPECT_EQ(run(shift_watcher, "key shift+LEFT\nkey a\n"), 0);
    EXPECT_EQ(g.keys, (std::vector<uint8_t>{0x1D, 'a'}));
    // Held, then the key with it held, then let go before the next key.
    EXPECT_EQ(g.shifts_seen, (std::vector<uint8_t>{1, 1, 0, 0}));
}

TEST_F(RunnerTest, TypedTextArrivesAsShiftJisOnPolls) {
    EXPECT_EQ(run(poller, "wait 1\ntype x日\n"), 0);
    EXPECT_EQ(g.keys, (std::vector<uint8_t>{'x', 0x93, 0xFA}));
    EXPECT_GE(g.empty_polls, 1);
    EXPECT_GE(m->now_ns(), kNsPerTick);
}

struct FakePointer : PointerDevice {
    Machine& m;
    std::vector<std::string> events;
    explicit FakePointer(Machine& mm) : m(mm) {}
    void move_to(int x, int y) override {
        events.push_back("move " + std::to_string(x) + " " + std::to_string(y));
    }
    void set_button(int b, bool down) override {
        events.push_back(std::to_string(b) + (down ? " down @" : " up @") +
                         std::to_string(m.now_ns() / kNsPerTick));
    }
};

TEST_F(RunnerTest, MouseStepsDriveThePointerAndAClickHoldsForOneTick) {
    FakePointer pointer(*m);
    m->set_pointer(&pointer);
    EXPECT_EQ(run(endless_reader, "move 10 20\nclick left\npress right\nwait 3\nrelease right\n"), 3);
    EXPECT_EQ(pointer.events, (std::vector<std::string>{"move 10 20", "0 down @0", "0 up @1",
                                                        "1 down @1", "1 up @4"}));
    m->set_pointer(nullptr);
}

TEST_F(RunnerTest, EveryEndGivesItsStatusAndWritesTheFinalDump) {
    const struct {
        const char* what;
        int (*main)(int, char**);
        std::optional<std::string> script;
        int status;
        size_t keys;
        const char* stderr_says;
    } cases[] = {
        {"return from main", returns_nine, std::nullopt, 9, 0, ""},
        {"the C library's exit", exits_six, std::nullopt, 6, 0, ""},
        {"a fault", faults, std::nullopt, 4, 0, "INT A7h"},
        {"an empty script", endless_reader, "", 3, 0, ""},
        {"a script run out", endless_reader, "key a\n# done\nkey b\n", 3, 2, ""},
        {"no script and no window", endless_reader, std::nullopt, 3, 0, "input"},
    };
    for (const auto& c : cases) {
        g = Seen{};
        fs::remove(prefix() + ".txt");
        make_machine(dir);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(run(c.main, c.script), c.status) << c.what;
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.stderr_says), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(g.keys.size(), c.keys) << c.what;
        EXPECT_EQ(first_line(prefix() + ".txt"), blank_padded("END")) << c.what;
    }
}

TEST_F(RunnerTest, AFaultAtStartEndsTheRunWithItsMessageStatusOneAndTheDumps) {
    const struct {
        const char* what;
        VideoAttach video;
        bool window;
        std::string trace_path;
        const char* stderr_says;
    } cases[] = {
        {"the fonts are missing", video_without_fonts, false, {}, "no fonts here"},
        {"the window cannot open", video_without_display, true, {}, "no display here"},
        {"the trace cannot be written", fake_video, false, (dir / "none" / "t.txt").string(),
         "cannot write the trace"},
    };
    for (const auto& c : cases) {
        g = Seen{};
        fs::remove(prefix() + ".txt");
        make_machine(dir);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(run(returns_nine, "key a\n", c.video, c.window, c.trace_path), kExitStartFault)
            << c.what;
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.stderr_says), std::string::npos) << c.what << ": " << err;
        EXPECT_FALSE(g.started) << c.what;
        EXPECT_EQ(first_line(prefix() + ".txt"), blank_padded("")) << c.what;
    }
}

TEST_F(RunnerTest, TheTraceFileHasOneLinePerEventOfTheRun) {
    std::string path = (dir / "trace.txt").string();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run(faults, "", nullptr, false, path), kExitFault);
    ::testing::internal::GetCapturedStderr();
    std::string trace = read_host(path);
    EXPECT_NE(trace.find(" int A7 AX=0000"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" fault \"INT A7h: vector"), std::string::npos) << trace;
    EXPECT_EQ(trace.back(), '\n');
    EXPECT_FALSE(m->trace.enabled) << "the trace ends with the run";
    EXPECT_TRUE(m->trace.events().empty()) << "nothing is kept besides the file";
}

TEST_F(RunnerTest, AMalformedScriptIsRefusedBeforeTheProgramStarts) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run(endless_reader, "key a\n\nkey F11\n", fake_video, true), 2);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("line 3"), std::string::npos) << err;
    EXPECT_NE(err.find("F11"), std::string::npos) << err;
    EXPECT_FALSE(g.started);
    EXPECT_FALSE(fs::exists(prefix() + ".txt"));
    EXPECT_EQ(g.window_waits, 0);
}

TEST_F(RunnerTest, TheWindowWrapsTheScriptWhenOneIsOpened) {
    EXPECT_EQ(run(flushing_reader, "key ESC\n", fake_video, true), 5);
    EXPECT_TRUE(g.window_had_script);
    EXPECT_EQ(g.window_waits, 1);
    EXPECT_EQ(g.window_program, "test") << "without a host name the window takes the program's own";
    g = Seen{};
    make_machine(dir);
    EXPECT_EQ(run(flushing_reader, "key ESC\n", fake_video, false), 5);
    EXPECT_EQ(g.window_waits, 0);
}

TEST_F(RunnerTest, ArgvZeroIsTheCurrentDirectoryAndTheProgramsDosName) {
    fs::create_directories(dir / "work" / "sub");
    make_machine(dir / "work" / "sub");
    EXPECT_EQ(run_in_machine(*m, ProgramSpec{"customizer", records_argv},
                             {"/W40", "MYSET", "日本 x"}, ""),
              0);
    EXPECT_EQ(g.argv, (std::vector<std::string>{"A:\\WORK\\SUB\\CUSTOMIZ.EXE", "/W40", "MYSET",
                                                "日本 x"}));
}

int starts(int, char**) {
    g.started = true;
    return 9;
}

// The process entry on the given values of the runner's variables (null: unset); the
// process's own values are put back after.
int run_process_with(std::initializer_list<std::pair<const char*, const char*>> vars) {
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const auto& [name, value] : vars) {
        const char* was = std::getenv(name);
        saved.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    char name[] = "test";
    char* argv[] = {name, nullptr};
    g = Seen{};
    const int status = run_program(1, argv, ProgramSpec{"test", starts});
    for (const auto& [var, was] : saved) {
        if (was)
            setenv(var.c_str(), was->c_str(), 1);
        else
            unsetenv(var.c_str());
    }
    return status;
}

TEST(RunnerEnvironment, AnUnknownValueOfAChoiceVariableIsRefusedNamingTheValuesItTakes) {
    const struct {
        const char* var;
        const char* value;
        const char* takes;
    } cases[] = {
        {"PC98_VIDEO", "windowed", "window or none"}, {"PC98_CONSOLE", "latin1", "utf8 or sjis"},
        {"PC98_16COLOR", "no", "0 or 1"},             {"PC98_MOUSE", "2", "0 or 1"},
        {"PC98_GINIT_FAIL", "yes", "0 or 1"},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(run_process_with({{"PC98_VIDEO", "none"}, {c.var, c.value}}), kExitBadScript)
            << c.var;
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string(c.var) + "=" + c.value), std::string::npos) << err;
        EXPECT_NE(err.find(c.takes), std::string::npos) << err;
        EXPECT_FALSE(g.started) << c.var;
    }
}

TEST(RunnerEnvironment, EveryValueAChoiceVariableTakesRunsTheProgram) {
    EXPECT_EQ(run_process_with({{"PC98_VIDEO", "none"}, {"PC98_CONSOLE", "sjis"},
                                {"PC98_16COLOR", "1"}, {"PC98_MOUSE", "0"},
                                {"PC98_GINIT_FAIL", "0"}}),
              9);
    EXPECT_TRUE(g.started);
    EXPECT_EQ(run_process_with({{"PC98_VIDEO", "none"}, {"PC98_CONSOLE", "utf8"},
                                {"PC98_16COLOR", "0"}, {"PC98_MOUSE", "1"},
                                {"PC98_GINIT_FAIL", ""}}),
              9)
        << "an empty value stands for the variable unset";
    EXPECT_TRUE(g.started);
}

// A program's record kept in a host variable, as the modules keep theirs.
struct RunCounter {
    int16_t runs;
    int16_t mark;
};
RunCounter run_counter = {0, 7};
PC98_RUN_STATE(run_counter);

int count_runs(int, char**) {
    run_counter.mark = 0;
    return ++run_counter.runs;
}

TEST(RunState, EachMachineAndEachProgramRunStartsFromTheStartingValues) {
    run_counter = {5, 5};
    Machine m;
    EXPECT_EQ(run_counter.runs, 0);
    EXPECT_EQ(run_counter.mark, 7);
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(run_in_machine(m, ProgramSpec{"count", count_runs}, {}, ""), 1) << round;
}

}  // namespace
}  // namespace pc98
