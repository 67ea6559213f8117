// The console's input side and its MS-DOS functions: the type-ahead, the direct console
// calls of INT 21h (06h, 07h, 0Ch) and handle-0 reads of the host's standard input.
#include "console.h"

#include <algorithm>
#include <cstring>

#include "dos.h"
#include "host_text.h"

namespace pc98 {

namespace {

// The length of the UTF-8 sequence a lead byte starts (1 for a stray byte).
size_t utf8_length(uint8_t lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// How much of `s` ends on a character boundary: an incomplete sequence at the end waits
// for the rest of its bytes.
size_t complete_utf8_prefix(std::string_view s) {
    size_t start = s.size();
    for (int back = 0; back < 4 && start > 0; ++back) {
        uint8_t b = uint8_t(s[start - 1]);
        if ((b & 0xC0) != 0x80) {  // a lead byte or ASCII: the last sequence starts here
            --start;
            return start + utf8_length(b) > s.size() ? start : s.size();
        }
        --start;
    }
    return s.size();  // only continuation bytes: nothing to wait for
}

// UTF-8 to Shift-JIS; a character without a Shift-JIS form, or a malformed byte,
// becomes "?".
std::string utf8_to_sjis_lenient(std::string_view utf8) {
    if (auto all = utf8_to_sjis(utf8)) return *all;
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        size_t n = std::min(utf8_length(uint8_t(utf8[i])), utf8.size() - i);
        auto one = utf8_to_sjis(utf8.substr(i, n));
        out += one ? *one : "?";
        i += n;
    }
    return out;
}

}  // namespace

Console::Console(Machine& m) : m_(m) {
    load_default_definitions();
    install();
}

void Console::install() {
    m_.install_native(0xDC, "console extension", [this](Regs& r, SRegs& s) { int_dc(r, s); });
    Dos& dos = m_.dos();
    // Direct console I/O. Control codes are data here: 03h and 10h never break.
    dos.register_function(0x06, [this](Regs& r, SRegs&) { direct_io(r); });
    // Direct console input without echo: waits for a byte.
    dos.register_function(0x07, [this](Regs& r, SRegs&) { r.h.al = read_byte(); });
    // Flush the type-ahead, then run input function AL when it is one of the direct ones.
    dos.register_function(0x0C, [this](Regs& r, SRegs&) {
        flush_input();
        if (r.h.al == 0x06) direct_io(r);
        if (r.h.al == 0x07) r.h.al = read_byte();
    });
}

void Console::direct_io(Regs& r) {
    if (r.h.dl != 0xFF) {
        put_byte(r.h.dl);
        r.h.al = r.h.dl;
        return;
    }
    int b = poll_byte();
    if (b < 0) {
        r.h.al = 0;
        r.x.flags |= kFlagZero;
    } else {
        r.h.al = uint8_t(b);
        r.x.flags &= uint16_t(~kFlagZero);
    }
}

void Console::push_input(std::string_view bytes) {
    typeahead_.insert(typeahead_.end(), bytes.begin(), bytes.end());
}

int Console::poll_byte() {
    if (typeahead_.empty()) m_.input_wait(WaitKind::Poll);
    if (typeahead_.empty()) return -1;
    uint8_t b = typeahead_.front();
    typeahead_.pop_front();
    return b;
}

uint8_t Console::read_byte() {
    while (typeahead_.empty()) m_.input_wait(WaitKind::Read);
    uint8_t b = typeahead_.front();
    typeahead_.pop_front();
    return b;
}

void Console::flush_input() {
    typeahead_.clear();
}

size_t Console::read_stdin(char* buf, size_t n) {
    if (n == 0) return 0;
    const MachineConfig& c = m_.config();
    if (c.console == ConsoleMode::Sjis) return c.console_in(buf, n);
    while (stdin_pending_.empty())
        if (!fill_stdin()) {
            end_open_line();
            return 0;
        }
    size_t k = std::min(n, stdin_pending_.size());
    std::memcpy(buf, stdin_pending_.data(), k);
    stdin_pending_.erase(0, k);
    return k;
}

bool Console::fill_stdin() {
    char chunk[512];
    size_t got = m_.config().console_in(chunk, sizeof chunk);
    if (got == 0) {
        // At the end an incomplete sequence can never complete.
        if (stdin_raw_.empty()) return false;
        stdin_pending_ += utf8_to_sjis_lenient(stdin_raw_);
        stdin_raw_.clear();
        return true;
    }
    stdin_raw_.append(chunk, got);
    size_t complete = complete_utf8_prefix(stdin_raw_);
    stdin_pending_ += utf8_to_sjis_lenient(std::string_view(stdin_raw_).substr(0, complete));
    stdin_raw_.erase(0, complete);
    return true;
}

}  // namespace pc98
