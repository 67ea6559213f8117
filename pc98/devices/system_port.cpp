// The system port's beeper bit, traced and passed on to the window's sound.
#include "pc98/devices/system_port.h"

namespace pc98 {

namespace {
constexpr uint16_t kSystemPort = 0x37;
}  // namespace

SystemPort::SystemPort(Machine& m) : m_(m) {
    m_.map_port(kSystemPort, this);
}

uint8_t SystemPort::in(uint16_t) {
    return 0xFF;
}

void SystemPort::out(uint16_t, uint8_t value) {
    if (value == 0x06) set_beeper(true);
    if (value == 0x07) set_beeper(false);
}

void SystemPort::set_beeper(bool on) {
    beeper_on_ = on;
    TraceEvent e{TraceEvent::Kind::Beep, m_.now_ns()};
    e.value = on ? 1 : 0;
    m_.trace.record(std::move(e));
    if (on_beeper) on_beeper(on);
}

void SystemPort::bell() {
    set_beeper(true);
    m_.pass_time(kBellNs);
    set_beeper(false);
}

}  // namespace pc98
