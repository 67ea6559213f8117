// The machine core: memory and far pointers, the vector dispatch, DOS memory, the clock.
#include <gtest/gtest.h>

#include "pc98/cpu.h"
#include "pc98/dos.h"
#include "pc98/dos_memory.h"
#include "pc98/machine.h"

namespace pc98 {
namespace {

struct MachineTest : ::testing::Test {
    Machine m;
    MachineScope scope{m};
};

TEST(FarPtrTest, LinearAddressAndOffsetWrap) {
    EXPECT_EQ(FarPtr(0xA000, 0x0000).linear(), 0xA0000u);
    EXPECT_EQ(FarPtr(0x1234, 0x5678).linear(), 0x179B8u);
    EXPECT_EQ(FarPtr(0xFFFF, 0x0010).linear(), 0x00000u);  // 20-bit wrap
    FarPtr p(0x2000, 0xFFFF);
    EXPECT_EQ(p + 1, FarPtr(0x2000, 0x0000));  // the segment stays, the offset wraps
    EXPECT_EQ(FarPtr(0x2000, 0x0000) - 1, FarPtr(0x2000, 0xFFFF));
    EXPECT_EQ(to_string(FarPtr(0xA200, 0x1F)), "A200:001F");
}

TEST_F(MachineTest, WordsAreLittleEndianAndWrapInTheirSegment) {
    m.mem.pokew(FarPtr(0x3000, 0xFFFF), 0xBEEF);
    EXPECT_EQ(m.mem.peek(FarPtr(0x3000, 0xFFFF)), 0xEF);
    EXPECT_EQ(m.mem.peek(FarPtr(0x3000, 0x0000)), 0xBE);
    EXPECT_EQ(m.mem.peekw(FarPtr(0x3000, 0xFFFF)), 0xBEEF);
    // The same byte through two far pointers.
    pokeb(FarPtr(0xA000, 0x0010), 0x41);
    EXPECT_EQ(peekb(FarPtr(0xA001, 0x0000)), 0x41);
}

#pragma pack(push, 1)
struct Packed {
    uint16_t a;
    uint8_t b;
    uint32_t c;
};
#pragma pack(pop)

TEST_F(MachineTest, RecordsAreUsedInPlaceAndCheckedAgainstTheSegmentEnd) {
    FarPtr p(0x2000, 0x0100);
    m.mem.record<Packed>(p).c = 0x01020304;
    EXPECT_EQ(m.mem.peek(p + 3), 0x04);
    EXPECT_EQ(m.mem.peek(p + 6), 0x01);
    EXPECT_THROW(m.mem.record<Packed>(FarPtr(0x2000, 0xFFFC)), std::out_of_range);
}

int g_handler_calls = 0;
void counting_handler() { ++g_handler_calls; }

TEST_F(MachineTest, VectorsDispatchToNativeServicesProgramHandlersAndIrets) {
    Regs r{};
    m.install_native(0x60, "test", [](Regs& regs, SRegs&) { regs.x.ax = regs.x.bx + 1; });
    r.x.bx = 41;
    EXPECT_EQ(int86(0x60, &r, &r), 42);

    g_handler_calls = 0;
    setvect(0x61, far_proc(counting_handler));
    EXPECT_EQ(getvect(0x61), far_proc(counting_handler));
    int86(0x61, &r, &r);
    EXPECT_EQ(g_handler_calls, 1);

    FarPtr iret = m.reserve_static("iret", 1);
    pokeb(iret, 0xCF);
    setvect(0x62, iret);
    r.x.ax = 7;
    EXPECT_EQ(int86(0x62, &r, &r), 7);  // returns at once, registers untouched

    try {
        int86(0xA7, &r, &r);
        FAIL() << "an empty vector must fault";
    } catch (const Fault& f) {
        EXPECT_NE(std::string(f.what()).find("INT A7h"), std::string::npos) << f.what();
    }
}

TEST_F(MachineTest, DosSetsAndGetsVectors) {
    Regs r{};
    SRegs s = m.program_sregs();
    r.h.ah = 0x25;
    r.h.al = 0x06;
    s.ds = 0x1234;
    r.x.dx = 0x5678;
    int86x(0x21, &r, &r, &s);
    r.h.ah = 0x35;
    r.h.al = 0x06;
    int86x(0x21, &r, &r, &s);
    EXPECT_EQ(s.es, 0x1234);
    EXPECT_EQ(r.x.bx, 0x5678);
}

TEST_F(MachineTest, UnknownDosFunctionFaults) {
    Regs r{};
    r.h.ah = 0x99;
    EXPECT_THROW(int86(0x21, &r, &r), Fault);
}

TEST_F(MachineTest, DosMemoryAllocatesFreesResizesAndReportsTheLargestBlock) {
    auto call = [&](uint8_t ah, uint16_t bx, uint16_t es) {
        Regs r{};
        SRegs s = m.program_sregs();
        r.h.ah = ah;
        r.x.bx = bx;
        s.es = es;
        int86x(0x21, &r, &r, &s);
        return r;
    };
    const uint16_t arena = layout::kArenaEndSeg - layout::kArenaSeg;
    Regs r = call(0x48, 0xFFFF, 0);
    EXPECT_EQ(r.x.cflag, 1);
    EXPECT_EQ(r.x.ax, kDosNotEnoughMemory);
    EXPECT_EQ(r.x.bx, arena);

    Regs a = call(0x48, 0x100, 0);
    Regs b = call(0x48, 0x200, 0);
    ASSERT_EQ(a.x.cflag, 0);
    ASSERT_EQ(b.x.cflag, 0);
    EXPECT_EQ(b.x.ax, a.x.ax + 0x100);
    EXPECT_EQ(m.dos_memory().largest_free(), arena - 0x300);

    EXPECT_EQ(call(0x49, 0, a.x.ax).x.cflag, 0);
    EXPECT_EQ(call(0x49, 0, a.x.ax).x.ax, kDosInvalidBlock);  // freed twice
    Regs grow = call(0x4A, 0xFFFF, b.x.ax);
    EXPECT_EQ(grow.x.cflag, 1);
    EXPECT_EQ(grow.x.bx, arena - 0x100);  // all the room after b's start
    EXPECT_EQ(call(0x4A, 0x10, b.x.ax).x.cflag, 0);
    EXPECT_EQ(m.dos_memory().largest_free(), arena - 0x110);
}

TEST_F(MachineTest, StaticAreasAreZeroedParagraphAlignedAndStablePerTag) {
    FarPtr a = m.reserve_static("a", 3);
    FarPtr b = m.reserve_static("b", 6000);
    EXPECT_EQ(m.reserve_static("a", 3), a);
    EXPECT_EQ(b.linear() % 16, 0u);
    EXPECT_GE(b.linear(), a.linear() + 3);
    EXPECT_EQ(m.mem.peek(b + 5999), 0);
    EXPECT_THROW(m.reserve_static("a", 4), Fault);
    EXPECT_THROW(m.reserve_static("b", 16), Fault);
}

struct Ticker : EventSource {
    Machine& m;
    uint64_t next;
    int fired = 0;
    explicit Ticker(Machine& mm) : m(mm), next(kNsPerTick) {}
    uint64_t next_event_ns() const override { return next; }
    void fire() override {
        ++fired;
        // A timer latches one request however late it is served.
        next = (m.now_ns() / kNsPerTick + 1) * kNsPerTick;
    }
};

TEST_F(MachineTest, EventsFireInVirtualTimeOnlyWithInterruptsEnabled) {
    Ticker t(m);
    m.add_event_source(&t);
    m.pass_time(3 * kNsPerTick);
    EXPECT_EQ(t.fired, 3);
    disable();
    m.pass_time(2 * kNsPerTick);
    EXPECT_EQ(t.fired, 3);
    enable();  // the overdue event arrives once interrupts are back
    EXPECT_EQ(t.fired, 4);
    uint64_t before = m.now_ns();
    idle();  // jumps to the next event and delivers it
    EXPECT_EQ(t.fired, 5);
    EXPECT_GT(m.now_ns(), before);
    m.remove_event_source(&t);
}

TEST_F(MachineTest, AnIdleWaitWithNothingComingIsAnInputWait) {
    EXPECT_THROW(idle(), ProgramExit);
}

TEST_F(MachineTest, UnknownPortsReadFFAndAreRecorded) {
    m.trace.enabled = true;
    EXPECT_EQ(inp(0x1234), 0xFF);
    outp(0x1236, 5);
    ASSERT_EQ(m.unknown_ports().size(), 2u);
    EXPECT_EQ(m.unknown_ports()[1], 0x1236);
    EXPECT_EQ(m.trace.port_writes(0x1236), std::vector<uint8_t>{5});
}

}  // namespace
}  // namespace pc98

namespace pc98 {
namespace {

// Time that passes while the program waits for input inside a native service (a keyboard
// poll) delivers its interrupts then, as on the real machine.
struct PassTicks : InputSource {
    Machine& m;
    explicit PassTicks(Machine& mm) : m(mm) {}
    void on_input_wait(WaitKind) override { m.pass_time(3 * kNsPerTick); }
};

TEST_F(MachineTest, InterruptsArriveDuringAnInputWaitInsideANativeService) {
    Ticker t(m);
    m.add_event_source(&t);
    PassTicks source(m);
    m.set_input_source(&source);
    m.install_native(0x60, "poll", [this](Regs&, SRegs&) { m.input_wait(WaitKind::Poll); });
    Regs r{};
    int86(0x60, &r, &r);
    EXPECT_EQ(t.fired, 3);
    // Outside the wait a native service still runs undisturbed.
    m.install_native(0x61, "work", [this](Regs&, SRegs&) { m.pass_time(2 * kNsPerTick); });
    int86(0x61, &r, &r);
    EXPECT_EQ(t.fired, 4);  // the one overdue request, after the service returned
    m.set_input_source(nullptr);
    m.remove_event_source(&t);
}

}  // namespace
}  // namespace pc98
