// An optional record of what the program did to the platform: port writes and reads,
// software interrupts with their registers and parameter blocks, console output, the
// beeper, faults. Kept for tests, or handed as it happens to a sink (the trace file).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cpu.h"

namespace pc98 {

struct TraceEvent {
    enum class Kind { PortOut, PortIn, Interrupt, Console, Beep, Fault, Note };
    TraceEvent(Kind k, uint64_t t) : kind(k), time_ns(t) {}

    Kind kind;
    uint64_t time_ns;
    uint16_t port = 0;    // PortOut, PortIn
    uint8_t value = 0;    // PortOut, PortIn; Beep: 1 on, 0 off
    uint8_t vector = 0;   // Interrupt
    Regs regs{};          // Interrupt: registers as passed
    SRegs sregs{};        // Interrupt
    std::vector<uint8_t> block;  // Interrupt: the parameter block it points at
    std::string text;     // Console: bytes written; Fault, Note: message
};

class Trace {
public:
    bool enabled = false;
    // When set, events go here as they come instead of being kept.
    std::function<void(const TraceEvent&)> sink;

    void record(TraceEvent e) {
        if (!enabled) return;
        if (sink)
            sink(e);
        else
            events_.push_back(std::move(e));
    }
    const std::vector<TraceEvent>& events() const { return events_; }
    void clear() { events_.clear(); }

    // Conveniences for tests.
    std::vector<TraceEvent> of_kind(TraceEvent::Kind k) const;
    std::vector<uint8_t> port_writes(uint16_t port) const;  // values written, in order
    std::vector<TraceEvent> interrupts(uint8_t vector) const;
    std::string console_text() const;  // all console bytes, concatenated

private:
    std::vector<TraceEvent> events_;
};

// One event as a line of text (without its line end): the virtual time in seconds, the
// kind, then what it carries; console text and messages are quoted with C escapes.
std::string trace_line(const TraceEvent& e);

}  // namespace pc98
