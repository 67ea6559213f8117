// Placeholder until the console lands: enough for the core to link.
#include "console.h"

#include <cstring>

namespace pc98 {
Console::Console(Machine& m) : m_(m) { std::memset(keydefs_, 0, sizeof keydefs_); }
void Console::put_byte(uint8_t b) { emit(std::string(1, char(b))); }
void Console::write(std::string_view bytes) { emit(bytes); }
void Console::flush_output() {}
void Console::emit(std::string_view bytes) { m_.config().console_out(bytes); }
void Console::push_input(std::string_view bytes) { typeahead_.insert(typeahead_.end(), bytes.begin(), bytes.end()); }
int Console::poll_byte() { return -1; }
uint8_t Console::read_byte() { return 0; }
void Console::flush_input() { typeahead_.clear(); }
size_t Console::read_stdin(char*, size_t) { return 0; }
}  // namespace pc98
