// The console (output, escape sequences, bell, INT 21h input calls, INT DCh screen calls,
// standard input), the BIOS and the text display ports.
#include "pc98/console.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "pc98/bios.h"
#include "pc98/cpu.h"
#include "pc98/devices/mode_flip_flop.h"
#include "pc98/devices/system_port.h"
#include "pc98/devices/text_gdc.h"
#include "pc98/machine.h"

// Counts every allocation of the test program, so a test can show that a path allocates
// nothing.
namespace {
std::atomic<long> g_allocations{0};
void* counted_alloc(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace
void* operator new(std::size_t n) {
    return counted_alloc(n);
}
void* operator new[](std::size_t n) {
    return counted_alloc(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace pc98 {
namespace {

// A machine whose console output is collected, with the trace on.
struct Rig {
    std::string out;
    std::unique_ptr<Machine> m;
    std::unique_ptr<MachineScope> scope;

    explicit Rig(ConsoleMode mode = ConsoleMode::Utf8) {
        MachineConfig c;
        c.console = mode;
        c.trace = true;
        c.console_out = [this](std::string_view s) { out += s; };
        m = std::make_unique<Machine>(c);
        scope = std::make_unique<MachineScope>(*m);
    }
};

Regs dos(uint8_t ah, uint8_t al = 0, uint8_t dl = 0) {
    Regs r{};
    r.h.ah = ah;
    r.h.al = al;
    r.h.dl = dl;
    int86(0x21, &r, &r);
    return r;
}

// Writes bytes one at a time through direct console output, as the programs do.
void dos_print(std::string_view bytes) {
    for (char c : bytes) dos(0x06, 0, uint8_t(c));
}

Regs screen_call(uint8_t ah, uint8_t dl, uint8_t dh = 0) {
    Regs r{};
    r.h.cl = 0x10;
    r.h.ah = ah;
    r.h.dl = dl;
    r.h.dh = dh;
    int86(0xDC, &r, &r);
    return r;
}

TEST(ConsoleOutput, EscapeSequencesChangeTheStateAndPrintNothing) {
    struct Case {
        const char* what;
        std::string bytes;
        bool cursor, fkey_line;
        std::string printed;
    };
    const Case cases[] = {
        {"cursor hidden", "\x1b[>5h", false, true, ""},
        {"cursor shown again", "\x1b[>5h\x1b[>5l", true, true, ""},
        {"function-key line hidden", "\x1b[>1h", true, false, ""},
        {"function-key line shown again", "\x1b[>1h\x1b[>1l", true, true, ""},
        {"text around a sequence", "A\x1b[>5hB", false, true, "AB"},
        {"another sequence passes", "\x1b[2J", true, true, "\x1b[2J"},
        {"a near miss passes", "\x1b[>5x", true, true, "\x1b[>5x"},
        {"an ESC that a second ESC ends", "\x1b\x1b[>1h", true, false, "\x1b"},
    };
    for (const Case& c : cases) {
        Rig rig;
        dos_print(c.bytes);
        Console& con = rig.m->console();
        EXPECT_EQ(con.cursor_shown(), c.cursor) << c.what;
        EXPECT_EQ(con.fkey_line_shown(), c.fkey_line) << c.what;
        EXPECT_EQ(rig.out, c.printed) << c.what;
        EXPECT_EQ(rig.m->trace.console_text(), c.bytes)
            << c.what << ": the trace has the program's bytes";
    }
}

TEST(ConsoleOutput, ShiftJisBecomesUtf8EvenWhenAPairIsSplit) {
    struct Case {
        const char* what;
        std::vector<std::string> writes;
        std::string printed;
    };
    const Case cases[] = {
        {"ASCII with backslash and tilde", {"a\\b~"}, "a\\b~"},
        {"kanji and hiragana", {"\x88\x9f\x82\xa0"}, "亜あ"},
        {"half-width katakana", {"\xb1\xdd"}, "ｱﾝ"},
        {"pair split over two writes", {"x\x82", "\xa0y"}, "xあy"},
        {"lead byte before a control code", {"\x82\t\n"}, "\uFFFD\t\n"},
        {"pair without a character", {"a\x85\x40z"}, "a\uFFFDz"},
        {"lead byte, escape, trail-like byte", {"\x82\x1b[>5hA"}, "\uFFFDA"},
    };
    for (const Case& c : cases) {
        Rig rig;
        for (const std::string& w : c.writes) rig.m->console().write(w);
        EXPECT_EQ(rig.out, c.printed) << c.what;
    }

    Rig rig;
    rig.m->console().write("x\x82");
    EXPECT_EQ(rig.out, "x") << "the lead byte waits for its trail";
    rig.m->console().flush_output();
    EXPECT_EQ(rig.out, "x\uFFFD") << "at the end a lone lead byte is shown as such";
}

TEST(ConsoleOutput, Utf8ModeEndsLinesWithLfAsTheHostDoes) {
    struct Case {
        const char* what;
        std::vector<std::string> writes;
        std::string printed;
    };
    const Case cases[] = {
        {"CR LF", {"a\r\nb\r\n"}, "a\nb\n"},
        {"CR LF split over two writes", {"a\r", "\nb"}, "a\nb"},
        {"a CR that returns over the line", {"50%\r60%\r\n"}, "50%\r60%\n"},
        {"a CR at the start of a line moves nothing", {"a\r\n\r", "\r\nb"}, "a\n\nb"},
        {"LF alone", {"a\nb"}, "a\nb"},
        {"a CR at the end is written at the flush", {"a\r"}, "a\r"},
        {"kanji before CR LF", {"\x95\x5c\r\n"}, "表\n"},
    };
    for (const Case& c : cases) {
        Rig rig;
        for (const std::string& w : c.writes) rig.m->console().write(w);
        rig.m->console().flush_output();
        EXPECT_EQ(rig.out, c.printed) << c.what;
    }
    Rig sjis(ConsoleMode::Sjis);
    sjis.m->console().write("a\r\n\r");
    EXPECT_EQ(sjis.out, "a\r\n\r") << "Shift-JIS mode: bytes as DOS writes them";
}

TEST(ConsoleOutput, ShiftJisModePassesBytesAndGraphModeHasNoPairs) {
    Rig sjis(ConsoleMode::Sjis);
    dos_print("\x82\xa0\x1b[>5h\x86");
    EXPECT_EQ(sjis.out, "\x82\xa0\x86");
    EXPECT_FALSE(sjis.m->console().cursor_shown());

    Rig graph;
    screen_call(0x0E, 3);
    EXPECT_TRUE(graph.m->console().graph_mode());
    dos_print("\x86\x41\xb1");
    EXPECT_EQ(graph.out, "\uFFFDAｱ") << "a graphic character stands alone";
    screen_call(0x0E, 0);
    EXPECT_FALSE(graph.m->console().graph_mode());
}

TEST(Beeper, SystemPortAndBellSwitchItAndAreTraced) {
    Rig rig;
    std::vector<bool> sounds;
    rig.m->system_port().on_beeper = [&](bool on) { sounds.push_back(on); };
    outp(0x37, 0x06);
    EXPECT_TRUE(rig.m->system_port().beeper_on());
    outp(0x37, 0x07);
    outp(0x37, 0x05);  // another bit of the system port
    uint64_t before = rig.m->now_ns();
    dos_print("a\x07");
    rig.m->console().write("b");
    EXPECT_GE(rig.m->now_ns() - before, SystemPort::kBellNs) << "the bell lasts a while of virtual time";
    EXPECT_EQ(rig.out, "ab");
    EXPECT_EQ(sounds, (std::vector<bool>{true, false, true, false}));
    std::vector<uint8_t> traced;
    for (const TraceEvent& e : rig.m->trace.of_kind(TraceEvent::Kind::Beep))
        traced.push_back(e.value);
    EXPECT_EQ(traced, (std::vector<uint8_t>{1, 0, 1, 0}));
    EXPECT_FALSE(rig.m->system_port().beeper_on());
}

// Records the program's input waits and answers a wait to read with `on_read`.
struct RecordingSource : InputSource {
    Machine& m;
    std::string on_read;
    std::vector<WaitKind> waits;
    explicit RecordingSource(Machine& mm, std::string r = "") : m(mm), on_read(std::move(r)) {}
    void on_input_wait(WaitKind kind) override {
        waits.push_back(kind);
        if (kind == WaitKind::Read) m.console().push_input(on_read);
    }
};

TEST(ConsoleInput, DirectCallsPollWaitAndFlush) {
    Rig rig;
    Console& con = rig.m->console();
    RecordingSource source(*rig.m, "q");
    rig.m->set_input_source(&source);

    Regs r = dos(0x06, 0x55, 0xFF);
    EXPECT_EQ(r.h.al, 0);
    EXPECT_TRUE(r.x.flags & kFlagZero) << "nothing waits";

    con.push_input("\x03\x10");
    r = dos(0x06, 0, 0xFF);
    EXPECT_EQ(r.h.al, 0x03);
    EXPECT_FALSE(r.x.flags & kFlagZero);
    EXPECT_EQ(dos(0x06, 0, 0xFF).h.al, 0x10) << "control codes are data";
    EXPECT_EQ(source.waits, std::vector<WaitKind>{WaitKind::Poll}) << "only the empty poll waits";

    EXPECT_EQ(dos(0x07).h.al, 'q');
    EXPECT_EQ(source.waits.back(), WaitKind::Read);

    con.push_input("z");
    EXPECT_EQ(dos(0x0C, 0x06, 0xFF).h.al, 0) << "flushed before the poll";
    con.push_input("z");
    EXPECT_EQ(dos(0x0C, 0x07).h.al, 'q') << "flushed before the read";
    con.push_input("z");
    dos(0x0C, 0x00);
    EXPECT_FALSE(con.has_input());
    rig.m->set_input_source(nullptr);
}

struct SilentSource : InputSource {
    void on_input_wait(WaitKind) override {}
};

TEST(ConsoleInput, EmptyPollsAllocateNothing) {
    Machine m;
    MachineScope scope(m);
    SilentSource silent;
    m.set_input_source(&silent);
    Regs r{};
    r.h.ah = 0x06;
    r.h.dl = 0xFF;
    long before = g_allocations.load();
    int keys = 0;
    for (int i = 0; i < 100000; ++i) {
        Regs out;
        int86(0x21, &r, &out);
        keys += out.h.al != 0;
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_EQ(keys, 0);
    m.set_input_source(nullptr);
}

// Standard input as a terminal, a pipe or a file gives it, in chunks.
MachineConfig chunked_input(ConsoleMode mode, const std::vector<std::string>& chunks,
                            size_t& next, std::string& out) {
    MachineConfig cfg;
    cfg.console = mode;
    cfg.console_out = [&out](std::string_view s) { out += s; };
    cfg.console_in = [&chunks, &next](char* buf, size_t n) -> size_t {
        if (next == chunks.size()) return 0;
        const std::string& s = chunks[next++];
        EXPECT_LE(s.size(), n);
        std::copy(s.begin(), s.end(), buf);
        return s.size();
    };
    return cfg;
}

TEST(ConsoleInput, StandardInputIsConvertedFromUtf8InUtf8Mode) {
    struct Case {
        const char* what;
        ConsoleMode mode;
        std::vector<std::string> chunks;
        std::string read;
    };
    const Case cases[] = {
        {"a character split over two reads",
         ConsoleMode::Utf8,
         {"a\xe3\x81",
          "\x82"
          "b\n"},
         "a\x82\xa0"
         "b\n"},
        {"a kanji with trail byte 5Ch, as a pipe gives it", ConsoleMode::Utf8,
         {"\xe8\xa1\xa8\n"}, "\x95\x5c\n"},
        {"no Shift-JIS form", ConsoleMode::Utf8, {"\xf0\x9f\x98\x80!"}, "?!"},
        {"incomplete at the end", ConsoleMode::Utf8, {"x\xe3\x81"}, "x?"},
        {"Shift-JIS console", ConsoleMode::Sjis, {"\x82\xa0", "\r\n"}, "\x82\xa0\r\n"},
    };
    for (const Case& c : cases) {
        size_t next = 0;
        std::string out;
        Machine m(chunked_input(c.mode, c.chunks, next, out));
        std::string got;
        char buf[3];  // smaller than what arrives, so reads are split
        while (size_t k = m.console().read_stdin(buf, sizeof buf)) got.append(buf, k);
        EXPECT_EQ(got, c.read) << c.what;
    }
}

TEST(ConsoleInput, TheEndOfInputAtAPromptEndsThePromptsLine) {
    const struct {
        const char* what;
        ConsoleMode mode;
        std::string before;  // written before the read that finds the end
        std::string printed;
    } cases[] = {
        {"a prompt", ConsoleMode::Utf8, "name=", "name=\n"},
        {"a prompt with a CR held back", ConsoleMode::Utf8, "name=\r", "name=\n"},
        {"a line already ended", ConsoleMode::Utf8, "done\r\n", "done\n"},
        {"nothing written", ConsoleMode::Utf8, "", ""},
        {"Shift-JIS console: bytes as written", ConsoleMode::Sjis, "name=", "name="},
    };
    for (const auto& c : cases) {
        std::vector<std::string> none;
        size_t next = 0;
        std::string out;
        Machine m(chunked_input(c.mode, none, next, out));
        m.console().write(c.before);
        char buf[8];
        EXPECT_EQ(m.console().read_stdin(buf, sizeof buf), 0u) << c.what;
        EXPECT_EQ(m.console().read_stdin(buf, sizeof buf), 0u) << c.what;
        m.console().write("*** next");
        m.console().flush_output();
        EXPECT_EQ(out, c.printed + "*** next") << c.what;
    }
}

TEST(ConsoleExtension, ScreenCallsKeepStateAndEraseFillsTextMemory) {
    Rig rig;
    Console& con = rig.m->console();
    rig.m->mem.fill(FarPtr(layout::kTextCodeSeg, 0), 0x41, 0x2000);
    rig.m->mem.fill(FarPtr(layout::kTextAttrSeg, 0), 0x05, 0x2000);
    screen_call(0x02, 0x45);
    screen_call(0x03, 20, 5);
    EXPECT_EQ(con.attribute(), 0x45);
    EXPECT_EQ(con.cursor_col(), 20);
    EXPECT_EQ(con.cursor_row(), 5);

    screen_call(0x0A, 2);
    EXPECT_EQ(con.cursor_col(), 0);
    EXPECT_EQ(con.cursor_row(), 0);
    for (uint16_t off = 0; off < 0x2000; off += 2) {
        ASSERT_EQ(peekw(FarPtr(layout::kTextCodeSeg, off)), 0x0020) << off;
        ASSERT_EQ(peekw(FarPtr(layout::kTextAttrSeg, off)), 0x00E1) << off;
    }
    EXPECT_EQ(rig.out, "") << "erasing prints nothing";
}

TEST(ConsoleExtension, CallsItDoesNotProvideFault) {
    struct Case {
        uint8_t cl, ah, dl;
        uint16_t ax;
    };
    const Case cases[] = {
        {0x09, 0, 0, 0},     // an unknown CL
        {0x10, 0x0A, 0, 0},  // erase of part of the screen
        {0x10, 0x0E, 1, 0},  // an unknown character mode
        {0x10, 0x30, 0, 0},  // an unknown screen call
        {0x0D, 0, 0, 32},    // no key 32
    };
    for (const Case& c : cases) {
        Rig rig;
        Regs r{};
        r.h.cl = c.cl;
        if (c.ax)
            r.x.ax = c.ax;
        else
            r.h.ah = c.ah;
        r.h.dl = c.dl;
        EXPECT_THROW(int86(0xDC, &r, &r), Fault) << int(c.cl) << " " << int(c.ah);
    }
}

TEST(Bios, TextModeAndRegisteredFunctions) {
    Rig rig;
    Bios& bios = rig.m->bios();
    EXPECT_EQ(bios.text_columns(), 80);
    EXPECT_EQ(bios.text_rows(), 25);
    const struct {
        uint8_t al;
        int columns, rows;
    } modes[] = {{3, 40, 20}, {1, 80, 20}, {2, 40, 25}, {0, 80, 25}};
    for (const auto& mode : modes) {
        Regs r{};
        r.h.ah = 0x0A;
        r.h.al = mode.al;
        int86(0x18, &r, &r);
        EXPECT_EQ(bios.text_columns(), mode.columns) << int(mode.al);
        EXPECT_EQ(bios.text_rows(), mode.rows) << int(mode.al);
    }

    Regs r{};
    r.h.ah = 0x47;
    EXPECT_THROW(int86(0x18, &r, &r), Fault);
    bios.register_function(0x47, [](Regs& regs, SRegs&) { regs.h.al = 0x99; });
    EXPECT_EQ(int86(0x18, &r, &r) & 0xFF, 0x99);
}

TEST(Bios, TextDisplayPortsAreKept) {
    Rig rig;
    TextGdc& gdc = rig.m->text_gdc();
    ModeFlipFlop& flip_flop = rig.m->mode_flip_flop();
    std::vector<uint8_t> passed_on;
    flip_flop.on_mode_write = [&](uint8_t v) { passed_on.push_back(v); };

    // CSRFORM takes three parameters; others' parameters and extra ones are not kept.
    outp(0x62, 0x4B);
    for (uint8_t p : {0x93, 0x0A, 0x9B, 0x55}) outp(0x60, p);
    outp(0x62, 0x0D);
    outp(0x60, 0x11);
    EXPECT_EQ(gdc.cursor_form(), (std::array<uint8_t, 3>{0x93, 0x0A, 0x9B}));
    EXPECT_EQ(inp(0x60) & 0x06, 0x04) << "the controller never reads as busy";

    struct Case {
        uint8_t value;
        int font;
        bool kanji_dots, low_brightness;
    };
    const Case flips[] = {
        {0x06, 6, false, false}, {0x0B, 6, true, false}, {0x09, 6, true, true},
        {0x07, 7, true, true},   {0x0A, 7, false, true}, {0x08, 7, false, false},
    };
    for (const Case& c : flips) {
        outp(0x68, c.value);
        EXPECT_EQ(flip_flop.mode().font, c.font) << int(c.value);
        EXPECT_EQ(flip_flop.mode().kanji_dot_access, c.kanji_dots) << int(c.value);
        EXPECT_EQ(flip_flop.mode().low_brightness_200, c.low_brightness) << int(c.value);
        EXPECT_EQ(flip_flop.mode().last[(c.value >> 1) & 7], c.value);
    }
    EXPECT_EQ(passed_on, (std::vector<uint8_t>{0x06, 0x0B, 0x09, 0x07, 0x0A, 0x08}));

    outp(0x6C, 0x50);
    EXPECT_EQ(flip_flop.border(), 0x50);
    EXPECT_TRUE(rig.m->unknown_ports().empty());
}

}  // namespace
}  // namespace pc98
