#include "script.h"

#include <cctype>
#include <charconv>
#include <iterator>
#include <optional>

#include "host_text.h"

namespace pc98 {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> split_words(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_space(s[i])) ++i;
        size_t start = i;
        while (i < s.size() && !is_space(s[i])) ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(uint8_t(a[i])) != std::tolower(uint8_t(b[i]))) return false;
    return true;
}

std::optional<uint8_t> shift_key(std::string_view w) {
    if (w == "shift") return kShiftBit;
    if (w == "ctrl") return kCtrlBit;
    if (w == "grph") return kGrphBit;
    return std::nullopt;
}

std::optional<int> mouse_button(std::string_view w) {
    if (w == "left") return 0;
    if (w == "right") return 1;
    return std::nullopt;
}

template <typename T>
std::optional<T> number(std::string_view w) {
    T v{};
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || end != w.data() + w.size()) return std::nullopt;
    return v;
}

bool valid_snap_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (!std::isalnum(uint8_t(c)) && c != '-' && c != '_' && c != '.') return false;
    return true;
}

// Parses the words after "key": modifier prefixes, then one key name.
std::string parse_key(std::string_view name, ScriptStep& step) {
    static constexpr std::pair<std::string_view, uint8_t> kPrefixes[] = {
        {"shift+", kShiftBit}, {"ctrl+", kCtrlBit}, {"grph+", kGrphBit}};
    for (bool found = true; found;) {
        found = false;
        for (auto [prefix, bit] : kPrefixes)
            if (name.size() > prefix.size() && iequals(name.substr(0, prefix.size()), prefix)) {
                step.mods |= bit;
                name.remove_prefix(prefix.size());
                found = true;
            }
    }
    if (name.size() == 1 && name[0] > 0x20 && name[0] < 0x7F) {
        step.key = Key::Char;
        step.ch = uint8_t(name[0]);
        return {};
    }
    std::optional<Key> key = Keyboard::key_from_name(name);
    if (!key || *key == Key::Char) return "unknown key '" + std::string(name) + "'";
    step.key = *key;
    return {};
}

// Parses one step; returns what is wrong, or "" when it is well formed.
std::string parse_step(std::string_view verb, std::string_view rest, ScriptStep& step) {
    using K = ScriptStep::Kind;
    if (verb == "type") {
        if (rest.empty()) return "type needs the text to type";
        std::optional<std::string> sjis = utf8_to_sjis(rest);
        if (!sjis) return "the text has no Shift-JIS form (or is not UTF-8)";
        step.kind = K::Type;
        step.text = std::move(*sjis);
        return {};
    }
    std::vector<std::string_view> w = split_words(rest);
    auto want = [&](size_t n, const char* usage) -> std::string {
        return w.size() == n ? std::string() : std::string("usage: ") + usage;
    };
    if (verb == "key") {
        if (auto e = want(1, "key [shift+|ctrl+|grph+]NAME"); !e.empty()) return e;
        step.kind = K::Key;
        return parse_key(w[0], step);
    }
    if (verb == "hold" || verb == "release") {
        const char* usage = verb == "hold" ? "hold shift|ctrl|grph"
                                           : "release shift|ctrl|grph|left|right";
        if (auto e = want(1, usage); !e.empty()) return e;
        if (auto bit = shift_key(w[0])) {
            step.kind = verb == "hold" ? K::Hold : K::Release;
            step.mods = *bit;
            return {};
        }
        if (auto b = mouse_button(w[0]); b && verb == "release") {
            step.kind = K::ButtonUp;
            step.button = *b;
            return {};
        }
        return std::string("usage: ") + usage;
    }
    if (verb == "press" || verb == "click") {
        const char* usage = verb == "press" ? "press left|right" : "click left|right";
        auto b = w.size() == 1 ? mouse_button(w[0]) : std::nullopt;
        if (!b) return std::string("usage: ") + usage;
        step.kind = verb == "press" ? K::ButtonDown : K::Click;
        step.button = *b;
        return {};
    }
    if (verb == "move") {
        auto x = w.size() == 2 ? number<int>(w[0]) : std::nullopt;
        auto y = w.size() == 2 ? number<int>(w[1]) : std::nullopt;
        if (!x || !y) return "usage: move X Y (whole numbers)";
        step.kind = K::Move;
        step.x = *x;
        step.y = *y;
        return {};
    }
    if (verb == "wait") {
        auto n = w.size() == 1 ? number<uint32_t>(w[0]) : std::nullopt;
        if (!n) return "usage: wait N (a whole number of mouse ticks)";
        step.kind = K::Wait;
        step.ticks = *n;
        return {};
    }
    if (verb == "snap") {
        if (w.size() != 1 || !valid_snap_name(w[0]))
            return "usage: snap NAME (letters, digits, '-', '_', '.')";
        step.kind = K::Snap;
        step.text = std::string(w[0]);
        return {};
    }
    return "unknown step '" + std::string(verb) + "'";
}

// A key step with shift keys: programs read SHIFT, CTRL and GRPH from the shift state as
// it changes, so the step is the held keys' own steps around the bare key, each applied at
// an input wait of its own as `hold`, `key`, `release` are.
void add_key_steps(ScriptStep step, std::vector<ScriptStep>& out) {
    static constexpr uint8_t kHeld[] = {kShiftBit, kCtrlBit, kGrphBit};
    const uint8_t mods = step.mods;
    ScriptStep held;
    held.line = step.line;
    held.kind = ScriptStep::Kind::Hold;
    for (uint8_t bit : kHeld)
        if (mods & bit) {
            held.mods = bit;
            out.push_back(held);
        }
    step.mods = 0;
    out.push_back(std::move(step));
    held.kind = ScriptStep::Kind::Release;
    for (auto bit = std::rbegin(kHeld); bit != std::rend(kHeld); ++bit)
        if (mods & *bit) {
            held.mods = *bit;
            out.push_back(held);
        }
}

}  // namespace

ScriptParse parse_script(std::string_view text) {
    ScriptParse result;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
    int line_no = 0;
    while (!text.empty()) {
        size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        while (!line.empty() && is_space(line.front())) line.remove_prefix(1);
        if (trim(line).empty() || line.front() == '#') continue;

        size_t verb_end = 0;
        while (verb_end < line.size() && !is_space(line[verb_end])) ++verb_end;
        std::string_view verb = line.substr(0, verb_end);
        // The text of `type` is the rest of the line after one separator, kept as it is.
        std::string_view rest = verb_end < line.size() ? line.substr(verb_end + 1) : "";
        if (verb != "type") rest = trim(rest);

        ScriptStep step;
        step.line = line_no;
        std::string error = parse_step(verb, rest, step);
        if (!error.empty()) {
            result.steps.clear();
            result.error_line = line_no;
            result.error = std::move(error);
            return result;
        }
        if (step.kind == ScriptStep::Kind::Key && step.mods)
            add_key_steps(std::move(step), result.steps);
        else
            result.steps.push_back(std::move(step));
    }
    return result;
}

ScriptInput::ScriptInput(Machine& m, std::vector<ScriptStep> steps, SnapFn snap,
                         std::function<void()> on_end)
    : m_(m), steps_(std::move(steps)), snap_(std::move(snap)), on_end_(std::move(on_end)) {}

ScriptInput::~ScriptInput() {
    // A click is never left half done: its button goes up with the script.
    if (pending_release_ >= 0)
        if (PointerDevice* p = m_.pointer()) p->set_button(pending_release_, false);
}

void ScriptInput::on_input_wait(WaitKind) {
    // A click's release comes at the wait after its press, so the program sees the press
    // as a user's click lets it.
    if (pending_release_ >= 0) {
        if (PointerDevice* p = m_.pointer()) p->set_button(pending_release_, false);
        pending_release_ = -1;
        return;
    }
    if (next_ >= steps_.size()) {
        if (on_end_) on_end_();
        throw ProgramExit{3};
    }
    apply(steps_[next_++]);
}

void ScriptInput::apply(const ScriptStep& s) {
    using K = ScriptStep::Kind;
    switch (s.kind) {
        case K::Key: m_.keyboard().press(s.key, s.mods, s.ch); break;
        case K::Type: m_.keyboard().type(s.text); break;
        case K::Hold: m_.keyboard().hold(s.mods); break;
        case K::Release: m_.keyboard().release(s.mods); break;
        case K::Wait: m_.pass_time(s.ticks * kNsPerTick); break;
        case K::Snap:
            if (snap_) snap_(s.text);
            break;
        case K::Move:
        case K::ButtonDown:
        case K::ButtonUp:
        case K::Click: apply_mouse(s); break;
    }
}

void ScriptInput::apply_mouse(const ScriptStep& s) {
    using K = ScriptStep::Kind;
    PointerDevice* p = m_.pointer();
    if (!p) {
        TraceEvent e{TraceEvent::Kind::Note, m_.now_ns()};
        e.text = "script line " + std::to_string(s.line) + ": mouse step without a pointing device";
        m_.trace.record(std::move(e));
        // A click takes its tick all the same, so a run's timing does not depend on the mouse.
        if (s.kind == K::Click) m_.pass_time(kNsPerTick);
        return;
    }
    switch (s.kind) {
        case K::Move:
            p->move_to(s.x, s.y);
            // Let the ticks pass that carry the movement to the program.
            for (int i = 0; i < 64 && p->settling(); ++i) m_.pass_time(kNsPerTick);
            break;
        case K::ButtonDown: p->set_button(s.button, true); break;
        case K::ButtonUp: p->set_button(s.button, false); break;
        case K::Click:
            p->set_button(s.button, true);
            m_.pass_time(kNsPerTick);
            pending_release_ = s.button;
            break;
        default: break;
    }
}

}  // namespace pc98
