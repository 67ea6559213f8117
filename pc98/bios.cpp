// Placeholder until the BIOS lands: enough for the core to link.
#include "bios.h"

namespace pc98 {
Bios::Bios(Machine& m) : m_(m) {}
uint8_t Bios::in(uint16_t) { return 0xFF; }
void Bios::out(uint16_t, uint8_t) {}
}  // namespace pc98
