// The console's output side: the program's bytes go to the host after the console has
// taken out its own escape sequences and the bell, converted from Shift-JIS to UTF-8 with
// the host's line ends (or passed as bytes in the Shift-JIS console mode).
#include <algorithm>
#include <array>

#include "console.h"
#include "devices/system_port.h"
#include "host_text.h"

namespace pc98 {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

constexpr bool sjis_is_trail(uint8_t b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Shift-JIS text of complete characters to UTF-8; a character without a Unicode form
// becomes U+FFFD.
std::string to_utf8(const std::string& sjis) {
    if (std::all_of(sjis.begin(), sjis.end(), [](char c) { return uint8_t(c) < 0x80; }))
        return sjis;
    if (auto all = sjis_to_utf8(sjis)) return *all;
    std::string out;
    for (size_t i = 0; i < sjis.size();) {
        size_t n = sjis_is_lead(uint8_t(sjis[i])) && i + 1 < sjis.size() ? 2 : 1;
        auto one = sjis_to_utf8(std::string_view(sjis).substr(i, n));
        out += one && !one->empty() ? std::string_view(*one) : kReplacement;
        i += n;
    }
    return out;
}

}  // namespace

void Console::put_byte(uint8_t b) {
    char c = char(b);
    write(std::string_view(&c, 1));
}

void Console::write(std::string_view bytes) {
    if (bytes.empty()) return;
    if (m_.trace.enabled) {
        TraceEvent e{TraceEvent::Kind::Console, m_.now_ns()};
        e.text = std::string(bytes);
        m_.trace.record(std::move(e));
    }
    std::string ready;
    for (char c : bytes) feed(uint8_t(c), ready);
    emit_ready(ready);
}

void Console::flush_output() {
    std::string ready = pending_out_;
    pending_out_.clear();
    if (pending_lead_) {
        pending_lead_ = 0;
        emit_ready(ready);
        emit(kReplacement);
    }
    emit_ready(ready);
    if (cr_pending_) {
        cr_pending_ = false;
        if (line_open_) m_.config().console_out("\r");
    }
}

void Console::end_open_line() {
    if (m_.config().console != ConsoleMode::Utf8) return;
    cr_pending_ = false;  // a CR held back: the line end comes here instead
    flush_output();
    if (!line_open_) return;
    m_.config().console_out("\n");
    line_open_ = false;
}

void Console::feed(uint8_t b, std::string& ready) {
    if (!pending_out_.empty()) {
        feed_escape(b, ready);
        return;
    }
    if (pending_lead_) {
        uint8_t lead = pending_lead_;
        pending_lead_ = 0;
        if (sjis_is_trail(b)) {
            ready += char(lead);
            ready += char(b);
            return;
        }
        emit_ready(ready);  // a lead byte without its trail shows as U+FFFD
        emit(kReplacement);
    }
    if (b == 0x1B) {
        pending_out_.push_back(char(b));  // empty before
        return;
    }
    if (b == 0x07) {
        emit_ready(ready);
        m_.system_port().bell();
        return;
    }
    if (m_.config().console == ConsoleMode::Utf8 && b >= 0x80) {
        if (graph_mode_ && (b < 0xA1 || b > 0xDF)) {
            // In graph mode these bytes are single graphic characters with no host form.
            emit_ready(ready);
            emit(kReplacement);
            return;
        }
        if (!graph_mode_ && sjis_is_lead(b)) {
            pending_lead_ = b;
            return;
        }
    }
    ready += char(b);
}

void Console::feed_escape(uint8_t b, std::string& ready) {
    struct Action {
        std::string_view bytes;
        bool* flag;
        bool value;
    };
    const std::array<Action, 4> actions = {{
        {"\x1B[>5l", &cursor_shown_, true},
        {"\x1B[>5h", &cursor_shown_, false},
        {"\x1B[>1l", &fkey_line_shown_, true},
        {"\x1B[>1h", &fkey_line_shown_, false},
    }};
    pending_out_ += char(b);
    bool prefix = false;
    for (const Action& a : actions) {
        if (a.bytes == pending_out_) {
            *a.flag = a.value;
            pending_out_.clear();
            return;
        }
        prefix = prefix || a.bytes.starts_with(pending_out_);
    }
    if (prefix) return;
    // Not one of the console's own: what came before this byte passes through, and the
    // byte itself is taken anew (it may begin another sequence or character).
    ready.append(pending_out_, 0, pending_out_.size() - 1);
    pending_out_.clear();
    feed(b, ready);
}

void Console::emit_ready(std::string& ready) {
    if (ready.empty()) return;
    if (m_.config().console == ConsoleMode::Sjis)
        emit(ready);
    else
        emit(to_utf8(ready));
    ready.clear();
}

void Console::emit(std::string_view bytes) {
    if (bytes.empty()) return;
    if (m_.config().console == ConsoleMode::Utf8) {
        emit_host_lines(bytes);
        return;
    }
    m_.config().console_out(bytes);
}

// CR LF becomes LF, as a Linux tool ends its lines. A CR is held until the next byte shows
// whether LF follows; one at the start of a line moves nothing and is left out. (In UTF-8
// no byte of a multi-byte character is CR or LF.)
void Console::emit_host_lines(std::string_view bytes) {
    if (!cr_pending_ && bytes.find('\r') == std::string_view::npos) {
        line_open_ = bytes.back() != '\n';
        m_.config().console_out(bytes);
        return;
    }
    std::string out;
    for (char c : bytes) {
        if (cr_pending_) {
            cr_pending_ = false;
            if (c != '\n' && line_open_) out += '\r';
        }
        if (c == '\r') {
            cr_pending_ = true;
            continue;
        }
        out += c;
        line_open_ = c != '\n';
    }
    if (!out.empty()) m_.config().console_out(out);
}

}  // namespace pc98
