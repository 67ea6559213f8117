// The text display controller's ports (60h parameters and status, 62h commands) as
// state: the cursor form of its CSRFORM command. It is always ready for commands.
#pragma once

#include <array>
#include <cstdint>

#include "pc98/machine.h"

namespace pc98 {

class TextGdc : public PortDevice {
public:
    explicit TextGdc(Machine& m);

    uint8_t in(uint16_t port) override;
    void out(uint16_t port, uint8_t value) override;

    // The last CSRFORM command's three parameters.
    const std::array<uint8_t, 3>& cursor_form() const { return csrform_; }

private:
    uint8_t command_ = 0;
    int param_index_ = -1;
    std::array<uint8_t, 3> csrform_{};
};

}  // namespace pc98
