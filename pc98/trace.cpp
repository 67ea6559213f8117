#include "trace.h"

namespace pc98 {

std::vector<TraceEvent> Trace::of_kind(TraceEvent::Kind k) const {
    std::vector<TraceEvent> out;
    for (const auto& e : events_)
        if (e.kind == k) out.push_back(e);
    return out;
}

std::vector<uint8_t> Trace::port_writes(uint16_t port) const {
    std::vector<uint8_t> out;
    for (const auto& e : events_)
        if (e.kind == TraceEvent::Kind::PortOut && e.port == port) out.push_back(e.value);
    return out;
}

std::vector<TraceEvent> Trace::interrupts(uint8_t vector) const {
    std::vector<TraceEvent> out;
    for (const auto& e : events_)
        if (e.kind == TraceEvent::Kind::Interrupt && e.vector == vector) out.push_back(e);
    return out;
}

std::string Trace::console_text() const {
    std::string s;
    for (const auto& e : events_)
        if (e.kind == TraceEvent::Kind::Console) s += e.text;
    return s;
}

}  // namespace pc98
