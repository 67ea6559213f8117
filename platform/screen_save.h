// Saving and restoring the text screen in slots of one 32,000-byte buffer, and copying the
// graphics planes between the two pages through the same buffer.
#pragma once

#include <cstdint>

#include "pc98/memory.h"

// The buffer in machine memory, reserved on first use.
pc98::FarPtr scr_screen_buffer();

// Slot n: codes at n x 4096, attributes at n x 4096 + 8192, 4,095 bytes each. Slots 0 and
// 1 do not overlap.
void scr_save_text(int16_t slot);
void scr_restore_text(int16_t slot);

// Page 0 to page 1 and back, plane by plane (the planes gr_planes counts); each copy uses
// the whole buffer, so it destroys the saved text slots. The access page is 0 afterwards.
void scr_save_graphics();
void scr_restore_graphics();
