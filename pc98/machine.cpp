#include "machine.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "bios.h"
#include "console.h"
#include "devices/mode_flip_flop.h"
#include "devices/system_port.h"
#include "devices/text_gdc.h"
#include "dos.h"
#include "dos_files.h"
#include "dos_memory.h"
#include "keyboard.h"
#include "run_state.h"

namespace pc98 {

namespace {
Machine* g_current = nullptr;

// Marker bytes at the entry addresses (anything but CFh, which is an IRET).
constexpr uint8_t kNativeMarker = 0xF4;
constexpr uint8_t kProcMarker = 0x90;

// The parameter block an interrupt points at, for the trace.
std::vector<uint8_t> traced_block(const Memory& mem, uint8_t n, const Regs& r, const SRegs& s) {
    size_t size = 0;
    FarPtr at(s.ds, r.x.bx);
    if (n >= 0xA0 && n <= 0xAD) size = 50;
    if (n == 0x18 && r.h.ah == 0x47) size = 50;
    if (n == 0xDC && (r.h.cl == 0x0C || r.h.cl == 0x0D)) {
        at = FarPtr(s.ds, r.x.dx);
        size = r.x.ax == 0 ? 386 : 16;
    }
    std::vector<uint8_t> block(size);
    mem.read(at, block.data(), size);
    return block;
}

std::string hex2(unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X", v & 0xFF);
    return buf;
}
}  // namespace

MachineConfig config_from_environment() {
    MachineConfig c;
    for (int d = 0; d < 26; ++d) {
        std::string var = std::string("PC98_DRIVE_") + char('A' + d);
        if (const char* v = std::getenv(var.c_str())) c.drive_roots[d] = v;
    }
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) c.host_cwd = cwd;
    if (const char* v = std::getenv("PC98_CONSOLE"))
        c.console = std::string(v) == "sjis" ? ConsoleMode::Sjis : ConsoleMode::Utf8;
    c.console_in = [](char* buf, size_t n) -> size_t {
        ssize_t got = ::read(0, buf, n);
        return got > 0 ? size_t(got) : 0;
    };
    return c;
}

Machine::Machine(MachineConfig config) : config_(std::move(config)) {
    trace.enabled = config_.trace;
    if (!config_.console_out)
        config_.console_out = [](std::string_view s) {
            std::fwrite(s.data(), 1, s.size(), stdout);
            std::fflush(stdout);
        };
    if (!config_.console_in) config_.console_in = [](char*, size_t) -> size_t { return 0; };
    if (config_.host_cwd.empty()) config_.host_cwd = config_.drive_roots[0];

    MachineScope scope(*this);
    reset_run_state();
    dos_memory_ = std::make_unique<DosMemory>(layout::kArenaSeg, layout::kArenaEndSeg);
    dos_ = std::make_unique<Dos>(*this);
    dos_memory_->install(*this);
    files_ = std::make_unique<DosFileSystem>(*this);
    console_ = std::make_unique<Console>(*this);
    keyboard_ = std::make_unique<Keyboard>(*this);
    bios_ = std::make_unique<Bios>(*this);
    system_port_ = std::make_unique<SystemPort>(*this);
    text_gdc_ = std::make_unique<TextGdc>(*this);
    mode_flip_flop_ = std::make_unique<ModeFlipFlop>(*this);
}

Machine::~Machine() {
    components_.clear();
    if (g_current == this) g_current = nullptr;
}

FarPtr Machine::get_vector(uint8_t n) const {
    FarPtr slot(0, uint16_t(n * 4));
    return FarPtr(mem.peekw(slot + 2), mem.peekw(slot));
}

void Machine::set_vector(uint8_t n, FarPtr target) {
    FarPtr slot(0, uint16_t(n * 4));
    mem.pokew(slot, target.off);
    mem.pokew(slot + 2, target.seg);
}

FarPtr Machine::native_entry(const std::string& name, NativeService service) {
    FarPtr at(layout::kNativeSeg, next_native_off_);
    next_native_off_ = uint16_t(next_native_off_ + 4);
    mem.poke(at, kNativeMarker);
    natives_[at.linear()] = std::move(service);
    native_names_[at.linear()] = name;
    return at;
}

FarPtr Machine::install_native(uint8_t n, const std::string& name, NativeService service) {
    FarPtr at = native_entry(name, std::move(service));
    set_vector(n, at);
    return at;
}

FarPtr Machine::far_proc(FarProc fn) {
    auto it = proc_addrs_.find(fn);
    if (it != proc_addrs_.end()) return it->second;
    FarPtr at(layout::kCodeSeg, next_proc_off_);
    next_proc_off_ = uint16_t(next_proc_off_ + 4);
    mem.poke(at, kProcMarker);
    procs_[at.linear()] = fn;
    proc_addrs_[fn] = at;
    return at;
}

SRegs Machine::program_sregs() const {
    return SRegs{layout::kStaticSeg, layout::kCodeSeg, layout::kStaticSeg, layout::kStaticSeg};
}

void Machine::interrupt(uint8_t n, Regs& regs, SRegs& sregs) {
    entry();
    // A key-definition read is recorded once it has filled its buffer (below).
    const bool traced_after = n == 0xDC && regs.h.cl == 0x0C;
    if (trace.enabled && !traced_after) {
        TraceEvent e{TraceEvent::Kind::Interrupt, now_ns_};
        e.vector = n;
        e.regs = regs;
        e.sregs = sregs;
        e.block = traced_block(mem, n, regs, sregs);
        trace.record(std::move(e));
    }
    FarPtr target = get_vector(n);
    uint32_t lin = target.linear();
    if (auto it = natives_.find(lin); it != natives_.end()) {
        ++native_depth_;
        try {
            it->second(regs, sregs);
        } catch (...) {
            --native_depth_;
            throw;
        }
        --native_depth_;
    } else if (auto p = procs_.find(lin); p != procs_.end()) {
        bool saved_if = if_;
        if_ = false;  // INT clears the interrupt flag; the handler's IRET restores it
        p->second();
        if_ = saved_if;
    } else if (mem.peek(target) != 0xCF) {
        fault("INT " + hex2(n) + "h: vector " + to_string(target) + " holds no handler");
    }
    if (trace.enabled && traced_after) {
        TraceEvent e{TraceEvent::Kind::Interrupt, now_ns_};
        e.vector = n;
        e.regs = regs;
        e.sregs = sregs;
        e.block = traced_block(mem, n, regs, sregs);
        trace.record(std::move(e));
    }
    if (native_depth_ == 0) {
        run_pending();
        deliver_due();
    }
}

void Machine::map_port(uint16_t port, PortDevice* device) { ports_[port] = device; }

uint8_t Machine::in(uint16_t port) {
    entry();
    uint8_t v = 0xFF;
    if (PortDevice* d = ports_[port])
        v = d->in(port);
    else
        unknown_ports_.push_back(port);
    if (trace.enabled) {
        TraceEvent e{TraceEvent::Kind::PortIn, now_ns_};
        e.port = port;
        e.value = v;
        trace.record(std::move(e));
    }
    return v;
}

void Machine::out(uint16_t port, uint8_t value) {
    entry();
    if (trace.enabled) {
        TraceEvent e{TraceEvent::Kind::PortOut, now_ns_};
        e.port = port;
        e.value = value;
        trace.record(std::move(e));
    }
    if (PortDevice* d = ports_[port])
        d->out(port, value);
    else
        unknown_ports_.push_back(port);
}

void Machine::sti() {
    if_ = true;
    if (native_depth_ == 0) deliver_due();
}

void Machine::busy_rounds(uint32_t rounds) {
    entry();
    pass_time(uint64_t(rounds) * kNsPerBusyRound);
}

void Machine::add_event_source(EventSource* source) { sources_.push_back(source); }

void Machine::remove_event_source(EventSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

uint64_t Machine::next_event_ns() const {
    uint64_t next = std::numeric_limits<uint64_t>::max();
    for (auto* s : sources_) next = std::min(next, s->next_event_ns());
    return next;
}

void Machine::deliver_due() {
    if (!if_ || hw_depth_ > 0 || native_depth_ > 0) return;
    // Events fire in time order; each source reschedules itself when it fires.
    for (int guard = 0; guard < 1000; ++guard) {
        EventSource* due = nullptr;
        for (auto* s : sources_)
            if (s->next_event_ns() <= now_ns_ &&
                (!due || s->next_event_ns() < due->next_event_ns()))
                due = s;
        if (!due) return;
        ++hw_depth_;
        try {
            due->fire();
        } catch (...) {
            --hw_depth_;
            throw;
        }
        --hw_depth_;
    }
}

void Machine::pass_time(uint64_t ns) {
    uint64_t end = now_ns_ + ns;
    // Step through the events inside the span so each fires at its own time.
    while (true) {
        uint64_t next = next_event_ns();
        if (!if_ || next > end) break;
        if (next > now_ns_) now_ns_ = next;
        uint64_t before = now_ns_;
        deliver_due();
        if (next_event_ns() <= before) break;  // a source that did not move on
    }
    now_ns_ = std::max(now_ns_, end);
}

void Machine::deliver_hardware_interrupt(uint8_t n) {
    Regs r{};
    SRegs s = program_sregs();
    FarPtr target = get_vector(n);
    uint32_t lin = target.linear();
    bool saved_if = if_;
    if_ = false;
    if (auto p = procs_.find(lin); p != procs_.end()) {
        p->second();
    } else if (auto it = natives_.find(lin); it != natives_.end()) {
        it->second(r, s);
    } else if (mem.peek(target) != 0xCF) {
        if_ = saved_if;
        fault("hardware interrupt " + hex2(n) + "h: vector " + to_string(target) +
              " holds no handler");
    }
    if_ = saved_if;
}

void Machine::pend_interrupt(uint8_t n) { pending_.push_back(n); }

void Machine::run_pending() {
    while (!pending_.empty() && hw_depth_ == 0) {
        uint8_t n = pending_.front();
        pending_.erase(pending_.begin());
        deliver_hardware_interrupt(n);
    }
}

void Machine::entry() {
    now_ns_ += kNsPerEntry;
    if (hw_depth_ == 0) idle_streak_ = false;
    if (native_depth_ == 0 && hw_depth_ == 0) {
        run_pending();
        deliver_due();
    }
}

void Machine::idle() {
    if (hw_depth_ > 0) return;
    run_pending();
    if (!idle_streak_) {
        idle_streak_ = true;
        idle_start_ns_ = now_ns_;
    } else if (now_ns_ - idle_start_ns_ >= kIdleInputTicks * kNsPerTick) {
        // The wait has outlasted the ticks the program's own waits take: it waits for the
        // user. (A wait for the next tick ends after one, and several of them back to back
        // with no other platform entry must not count as a wait for input.)
        input_wait(WaitKind::Idle);
        idle_streak_ = true;
        idle_start_ns_ = now_ns_;
    }
    uint64_t next = if_ ? next_event_ns() : std::numeric_limits<uint64_t>::max();
    if (next == std::numeric_limits<uint64_t>::max()) {
        // Nothing will ever come by itself: only input can end this wait.
        input_wait(WaitKind::Idle);
        idle_start_ns_ = now_ns_;
        return;
    }
    if (input_) input_->before_idle_advance(next);
    if (next > now_ns_) now_ns_ = next;
    deliver_due();
}

void Machine::input_wait(WaitKind kind) {
    if (input_) {
        // The program is waiting: hardware interrupts may come now even when the wait is
        // inside a native service (a keyboard poll), as they would on the real machine.
        struct Open {
            int& depth;
            int saved;
            ~Open() { depth = saved; }
        } open{native_depth_, native_depth_};
        native_depth_ = 0;
        input_->on_input_wait(kind);
        return;
    }
    std::fprintf(stderr, "pc98: the program waits for input, but there is none "
                         "(no window and no PC98_SCRIPT)\n");
    throw ProgramExit{3};
}

FarPtr Machine::reserve_static(const std::string& tag, size_t size) {
    if (auto it = statics_.find(tag); it != statics_.end()) {
        if (it->second.size != size)
            fault("static block " + tag + " of " + std::to_string(it->second.size) +
                  " bytes asked for with " + std::to_string(size));
        return it->second.at;
    }
    uint32_t start = (static_next_ + 15) & ~uint32_t(15);
    if (start + size > uint32_t(layout::kStaticEndSeg) * 16)
        fault("static data exhausted reserving " + std::to_string(size) + " bytes for " + tag);
    static_next_ = uint32_t(start + size);
    FarPtr p = FarPtr::from_linear(start);
    mem.fill(p, 0, size);
    statics_[tag] = StaticArea{p, size};
    return p;
}

void Machine::fault(const std::string& message) {
    TraceEvent e{TraceEvent::Kind::Fault, now_ns_};
    e.text = message;
    trace.record(std::move(e));
    throw Fault(message);
}

Machine& machine() {
    if (!g_current) throw Fault("no virtual machine is current");
    return *g_current;
}

MachineScope::MachineScope(Machine& m) : previous_(g_current) { g_current = &m; }
MachineScope::~MachineScope() { g_current = previous_; }

}  // namespace pc98
