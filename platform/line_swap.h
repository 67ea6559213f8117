// The two-byte swap that puts a 16-bit word high byte first, shared by the line-pattern
// editor (its hex field) and the converter (graphic string codes).
#pragma once

// Exchanges the bytes at a and b.
void line_swap_bytes(void* a, void* b);
