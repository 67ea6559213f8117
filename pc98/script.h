// Input scripts: one step per line (keys, typed text, held keys, the mouse, waits in
// mouse ticks, snapshots), applied one at a time whenever the program waits for input
// that has not come.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard.h"
#include "machine.h"

namespace pc98 {

struct ScriptStep {
    enum class Kind {
        Key,            // key, ch (a key with shift keys is parsed as Hold, Key, Release)
        Type,           // text (Shift-JIS)
        Hold,           // mods: the held key's ShiftBit
        Release,        // mods
        Move,           // x, y
        ButtonDown,     // button
        ButtonUp,       // button
        Click,          // button
        Wait,           // ticks
        Snap,           // text: the snapshot's name
    };
    Kind kind = Kind::Key;
    int line = 0;  // line of the script it came from
    Key key = Key::Char;
    uint8_t mods = 0;
    uint8_t ch = 0;
    std::string text;
    int x = 0, y = 0;
    int button = 0;  // 0 left, 1 right
    uint64_t ticks = 0;
};

struct ScriptParse {
    std::vector<ScriptStep> steps;
    int error_line = 0;  // 0 when the script is well formed
    std::string error;   // what is wrong on that line
    bool ok() const { return error_line == 0; }
};

// Parses a whole script (UTF-8; blank lines and lines starting with '#' are skipped).
// `key shift+X` (ctrl+, grph+) becomes the steps of `hold shift`, `key X`, `release shift`.
ScriptParse parse_script(std::string_view text);

// Feeds a parsed script to the machine: each input wait applies exactly one step. When
// no step is left, `on_end` runs (it writes the dumps) and the program ends with status 3.
class ScriptInput : public InputSource {
public:
    using SnapFn = std::function<void(const std::string& name)>;

    ScriptInput(Machine& m, std::vector<ScriptStep> steps, SnapFn snap,
                std::function<void()> on_end);
    ~ScriptInput() override;
    ScriptInput(const ScriptInput&) = delete;
    ScriptInput& operator=(const ScriptInput&) = delete;

    void on_input_wait(WaitKind kind) override;
    size_t steps_left() const { return steps_.size() - next_; }

private:
    void apply(const ScriptStep& s);
    void apply_mouse(const ScriptStep& s);

    Machine& m_;
    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    int pending_release_ = -1;  // the button of a click still to be released
    SnapFn snap_;
    std::function<void()> on_end_;
};

}  // namespace pc98
