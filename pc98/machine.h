// The virtual PC-9801: memory, vector table, ports, virtual clock, hardware events,
// input waits and the devices and services of the core. Single-threaded and
// deterministic; one machine is current at a time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cpu.h"
#include "memory.h"
#include "trace.h"

namespace pc98 {

class Console;
class Keyboard;
class Bios;
class SystemPort;
class TextGdc;
class ModeFlipFlop;
class Dos;
class DosMemory;
class DosFileSystem;

// Where things lie in the address space.
namespace layout {
inline constexpr uint16_t kBiosWorkSeg = 0x0000;       // 0000:0400-05FF
inline constexpr uint16_t kShiftStateOff = 0x053A;     // 0000:053Ah
inline constexpr uint16_t kDisplayCapOff = 0x054C;     // 0000:054Ch
inline constexpr uint16_t kCodeSeg = 0x0700;           // program procedures
inline constexpr uint16_t kStaticSeg = 0x0800;         // program static data
inline constexpr uint16_t kStaticEndSeg = 0x3800;
inline constexpr uint16_t kArenaSeg = 0x3800;          // DOS memory arena
inline constexpr uint16_t kArenaEndSeg = 0xA000;       // end of conventional memory
inline constexpr uint16_t kTextCodeSeg = 0xA000;
inline constexpr uint16_t kTextAttrSeg = 0xA200;
inline constexpr uint16_t kNativeSeg = 0xFD00;         // entries of the native services
}  // namespace layout

// Virtual time.
inline constexpr uint64_t kNsPerEntry = 1000;           // one platform entry
inline constexpr uint64_t kNsPerBusyRound = 4000;       // one round of a counting loop
inline constexpr uint64_t kNsPerTick = 1000000000 / 120;  // one mouse tick
// Ticks of idling without another platform entry after which the idle hook takes the
// program to be waiting for the user.
inline constexpr uint64_t kIdleInputTicks = 8;

// A program's end with its exit status (MS-DOS AH=4Ch, the C library's exit). Thrown so
// that a test can catch it; the program runner turns it into the process's status.
struct ProgramExit {
    int status;
};

// A fault of the program against the platform, such as an interrupt through a vector
// that holds no handler. Recorded in the trace, then thrown.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using NativeService = std::function<void(Regs&, SRegs&)>;

class PortDevice {
public:
    virtual ~PortDevice() = default;
    virtual uint8_t in(uint16_t port) = 0;
    virtual void out(uint16_t port, uint8_t value) = 0;
};

// Something that raises hardware interrupts at points of virtual time (the mouse's timer).
class EventSource {
public:
    virtual ~EventSource() = default;
    // The virtual time of the next event, or UINT64_MAX when none is coming.
    virtual uint64_t next_event_ns() const = 0;
    // Called once the clock has reached next_event_ns() and interrupts are enabled.
    virtual void fire() = 0;
};

enum class WaitKind {
    Poll,  // a keyboard poll found the type-ahead empty
    Read,  // a keyboard read would wait
    Idle,  // an idle wait has lasted a whole tick without ending
};

// Supplies input when the program waits for it: a script, the window, or nothing.
class InputSource {
public:
    virtual ~InputSource() = default;
    // May add input, let time pass, or end the program (throw ProgramExit).
    virtual void on_input_wait(WaitKind kind) = 0;
    // The idle hook is about to move the clock to `target_ns`; a window sleeps in real
    // time here and handles host events. Headless sources do nothing.
    virtual void before_idle_advance(uint64_t /*target_ns*/) {}
};

// The pointing device as the script and the window drive it (the bus mouse).
class PointerDevice {
public:
    virtual ~PointerDevice() = default;
    // Moves the pointer to screen pixel (x, y) of the 640 x 400 frame.
    virtual void move_to(int x, int y) = 0;
    // button 0 left, 1 right.
    virtual void set_button(int button, bool pressed) = 0;
    // Movement is still waiting to be read by the program's interrupt handler.
    virtual bool settling() const { return false; }
};

// An attached part of the machine (the video devices and such) that lives as long as it.
class Component {
public:
    virtual ~Component() = default;
};

enum class ConsoleMode { Utf8, Sjis };

// Faults of the host disk under the DOS file calls (and so under the C library), so that
// a reader or writer can be tried against a full disk and a failing read.
struct DiskFaults {
    static constexpr uint64_t kNever = UINT64_MAX;
    // The disk is full once this many bytes have gone to files: a write then puts down
    // fewer bytes than asked, as DOS does on a full disk.
    uint64_t fill_after = kNever;
    // A file read that reaches this byte of its file fails as with a host I/O error.
    uint64_t read_fail_at = kNever;
};

struct MachineConfig {
    // Host directories of drives A: to Z:; an empty entry is an invalid drive.
    std::array<std::string, 26> drive_roots{"/"};
    // The host working directory (absolute); it becomes the current directory on A:.
    std::string host_cwd;
    ConsoleMode console = ConsoleMode::Utf8;
    // Console output bytes after conversion; default: the host's standard output.
    std::function<void(std::string_view)> console_out;
    // Reads up to n bytes of the host's standard input; returns 0 at its end.
    std::function<size_t(char*, size_t)> console_in;
    bool trace = false;
    DiskFaults disk_faults;
    // The position at which every directory search ends with "no more files": DOS keeps
    // a search's position in 16 bits. Tests set it lower to reach that end without
    // making 65,535 host entries.
    uint16_t search_end = 0xFFFF;
};

// The configuration the environment asks for (PC98_DRIVE_A ... PC98_DRIVE_Z,
// PC98_CONSOLE, the working directory).
MachineConfig config_from_environment();

class Machine {
public:
    explicit Machine(MachineConfig config = {});
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    Memory mem;
    Trace trace;
    const MachineConfig& config() const { return config_; }

    // Vector table.
    FarPtr get_vector(uint8_t n) const;
    void set_vector(uint8_t n, FarPtr target);
    // Gives a native service an entry address; the vector is not changed.
    FarPtr native_entry(const std::string& name, NativeService service);
    // Gives a native service an entry address and points vector n at it.
    FarPtr install_native(uint8_t n, const std::string& name, NativeService service);
    FarPtr far_proc(FarProc fn);

    // A software interrupt through the vector table.
    void interrupt(uint8_t n, Regs& regs, SRegs& sregs);
    SRegs program_sregs() const;

    // Ports. An unknown port reads FFh; both directions are recorded.
    void map_port(uint16_t port, PortDevice* device);
    uint8_t in(uint16_t port);
    void out(uint16_t port, uint8_t value);
    const std::vector<uint16_t>& unknown_ports() const { return unknown_ports_; }

    // Interrupt flag.
    void cli() { if_ = false; }
    void sti();
    bool interrupts_enabled() const { return if_; }

    // Virtual clock and events.
    uint64_t now_ns() const { return now_ns_; }
    void busy_rounds(uint32_t rounds);
    void add_event_source(EventSource* source);
    void remove_event_source(EventSource* source);
    // Lets `ns` of virtual time pass, delivering the events that fall in it.
    void pass_time(uint64_t ns);
    void idle();
    // Calls the handler at vector n as a hardware interrupt does (interrupts disabled
    // while it runs). Only at platform entries or in the idle hook.
    void deliver_hardware_interrupt(uint8_t n);
    // A software interrupt raised by a device (STOP), run at the next platform entry.
    void pend_interrupt(uint8_t n);
    // Every entry of the program into the platform passes here.
    void entry();

    // Input.
    void set_input_source(InputSource* source) { input_ = source; }
    InputSource* input_source() const { return input_; }
    void input_wait(WaitKind kind);

    // The pointing device, when the video side has attached one.
    void set_pointer(PointerDevice* p) { pointer_ = p; }
    PointerDevice* pointer() const { return pointer_; }

    // Static data of the program: `size` zero bytes, paragraph-aligned, reserved once per
    // machine under `tag` (the same tag gives the same place; another size for it is a
    // fault). The program's blocks are declared as StaticBlock (static_block.h).
    FarPtr reserve_static(const std::string& tag, size_t size);

    // Faults: recorded in the trace, then thrown.
    [[noreturn]] void fault(const std::string& message);

    // The core's services and devices.
    Dos& dos() { return *dos_; }
    DosMemory& dos_memory() { return *dos_memory_; }
    DosFileSystem& files() { return *files_; }
    Console& console() { return *console_; }
    Keyboard& keyboard() { return *keyboard_; }
    Bios& bios() { return *bios_; }
    SystemPort& system_port() { return *system_port_; }
    TextGdc& text_gdc() { return *text_gdc_; }
    ModeFlipFlop& mode_flip_flop() { return *mode_flip_flop_; }

    // Attached parts (video devices, the mouse ...), destroyed with the machine.
    template <typename T>
    T& attach(std::unique_ptr<T> part) {
        T& ref = *part;
        components_.push_back(std::move(part));
        return ref;
    }
    template <typename T>
    T* find() const {
        for (const auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }

private:
    void deliver_due();
    void run_pending();
    uint64_t next_event_ns() const;

    MachineConfig config_;
    std::map<uint32_t, NativeService> natives_;
    std::map<uint32_t, std::string> native_names_;
    std::map<uint32_t, FarProc> procs_;
    std::map<FarProc, FarPtr> proc_addrs_;
    uint16_t next_native_off_ = 0;
    uint16_t next_proc_off_ = 0;
    std::array<PortDevice*, 0x10000> ports_{};
    std::vector<uint16_t> unknown_ports_;
    std::vector<EventSource*> sources_;
    std::vector<uint8_t> pending_;
    struct StaticArea {
        FarPtr at;
        size_t size;
    };
    std::map<std::string, StaticArea> statics_;
    uint32_t static_next_ = uint32_t(layout::kStaticSeg) * 16;
    uint64_t now_ns_ = 0;
    bool if_ = true;
    int native_depth_ = 0;
    int hw_depth_ = 0;
    bool idle_streak_ = false;
    uint64_t idle_start_ns_ = 0;
    InputSource* input_ = nullptr;
    PointerDevice* pointer_ = nullptr;

    std::unique_ptr<DosMemory> dos_memory_;
    std::unique_ptr<Dos> dos_;
    std::unique_ptr<DosFileSystem> files_;
    std::unique_ptr<Console> console_;
    std::unique_ptr<Keyboard> keyboard_;
    std::unique_ptr<Bios> bios_;
    std::unique_ptr<SystemPort> system_port_;
    std::unique_ptr<TextGdc> text_gdc_;
    std::unique_ptr<ModeFlipFlop> mode_flip_flop_;
    std::vector<std::unique_ptr<Component>> components_;
};

// The current machine; a fault when there is none.
Machine& machine();

// Makes a machine current for its lifetime (nestable; tests make one per case).
class MachineScope {
public:
    explicit MachineScope(Machine& m);
    ~MachineScope();
    MachineScope(const MachineScope&) = delete;
    MachineScope& operator=(const MachineScope&) = delete;

private:
    Machine* previous_;
};

}  // namespace pc98
