// Placeholder until the keyboard lands: enough for the core to link.
#include "keyboard.h"

namespace pc98 {
Keyboard::Keyboard(Machine& m) : m_(m) {}
}  // namespace pc98
