#include "trace.h"

#include <cstdio>

namespace pc98 {

namespace {

std::string hex(unsigned v, int digits) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%0*X", digits, v);
    return buf;
}

// Text between double quotes, with C escapes for the quote, the backslash and every byte
// outside printable ASCII (Shift-JIS bytes included), so each event stays on one line.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        uint8_t b = uint8_t(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (b < 0x20 || b >= 0x7F) {
            out += "\\x" + hex(b, 2);
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string registers(const Regs& r, const SRegs& s) {
    const std::pair<const char*, uint16_t> words[] = {
        {"AX", r.x.ax}, {"BX", r.x.bx}, {"CX", r.x.cx}, {"DX", r.x.dx}, {"SI", r.x.si},
        {"DI", r.x.di}, {"DS", s.ds},   {"ES", s.es},
    };
    std::string out;
    for (auto [name, value] : words) out += std::string(" ") + name + "=" + hex(value, 4);
    return out;
}

}  // namespace

std::string trace_line(const TraceEvent& e) {
    char time[32];
    const auto seconds = (unsigned long long)(e.time_ns / 1'000'000'000);
    const auto nanoseconds = (unsigned long long)(e.time_ns % 1'000'000'000);
    std::snprintf(time, sizeof time, "%llu.%09llu ", seconds, nanoseconds);
    std::string line = time;
    using K = TraceEvent::Kind;
    switch (e.kind) {
        case K::PortOut: return line + "out " + hex(e.port, 4) + " " + hex(e.value, 2);
        case K::PortIn: return line + "in " + hex(e.port, 4) + " " + hex(e.value, 2);
        case K::Interrupt: {
            line += "int " + hex(e.vector, 2) + registers(e.regs, e.sregs);
            if (!e.block.empty()) {
                line += " block";
                for (uint8_t b : e.block) line += " " + hex(b, 2);
            }
            return line;
        }
        case K::Console: return line + "console " + quoted(e.text);
        case K::Beep: return line + (e.value ? "beep on" : "beep off");
        case K::Fault: return line + "fault " + quoted(e.text);
        case K::Note: return line + "note " + quoted(e.text);
    }
    return line;
}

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
