// Conversion between the programs' Shift-JIS and the host's UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc98 {

// Is b the first byte of a Shift-JIS double-byte character?
constexpr bool sjis_is_lead(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Shift-JIS (CP932) to UTF-8; nullopt when a byte sequence has no Unicode form.
std::optional<std::string> sjis_to_utf8(std::string_view sjis);
// UTF-8 to Shift-JIS (CP932); nullopt when a character has no Shift-JIS form.
std::optional<std::string> utf8_to_sjis(std::string_view utf8);

}  // namespace pc98
