// The system port (37h) as far as the programs use it: its beeper bit.
#pragma once

#include <cstdint>
#include <functional>

#include "pc98/machine.h"

namespace pc98 {

class SystemPort : public PortDevice {
public:
    explicit SystemPort(Machine& m);

    uint8_t in(uint16_t port) override;
    void out(uint16_t port, uint8_t value) override;

    // The beeper: 06h on, 07h off. Each switch is traced (Beep 1/0) and passed to
    // on_beeper when set (the window's sound); headless it is only traced.
    bool beeper_on() const { return beeper_on_; }
    std::function<void(bool)> on_beeper;
    void set_beeper(bool on);
    // The console bell: the beeper on for a short span of virtual time, then off.
    void bell();
    static constexpr uint64_t kBellNs = 100'000'000;

private:
    Machine& m_;
    bool beeper_on_ = false;
};

}  // namespace pc98
