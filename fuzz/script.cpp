// The headless runner's script parser. A parse that fails names a line of the script and
// keeps no step; a parse that succeeds gives steps in line order with their values in
// range (a key with shift keys as their holds and releases around the bare key). The
// runner refuses a script it cannot parse with status 2 before the program starts; a
// script it takes drives the customizer to its end by the user (status 0), or to the end
// of the steps (3), never to a fault.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "customizer/customizer_main.h"
#include "fuzz/rig.h"

namespace {

void make_seeds() {
    fuzz::put_texts({
        {"MENU.SCR", "# the menu, a screen and quit\nsnap menu\nkey DOWN\nkey RETURN\nkey ESC\nkey ESC\ntype Y\n"},
        {"MOUSE.SCR", "move 284 248\nwait 8\nclick left\npress right\nrelease right\nwait 1\nclick right\nclick left\n"},
        {"KEYS.SCR", "hold shift\nkey F3\nrelease shift\nkey ctrl+K\nkey grph+A\nkey shift+RETURN\ntype A B\r\nkey ESC\n"},
    });
}

// Longer waits only let virtual time pass for the ticks they ask for.
constexpr uint64_t kLongestWait = 1000;

using K = pc98::ScriptStep::Kind;

// The steps of one line: the step itself, or a key with shift keys as the holds of its
// shift keys, the bare key and their releases in the reverse order.
void require_line_steps(const pc98::ScriptStep* first, const pc98::ScriptStep* end) {
    std::vector<uint8_t> held;
    const pc98::ScriptStep* s = first;
    for (; s != end && s->kind == K::Hold; ++s) held.push_back(s->mods);
    if (end - first == 1) return;
    fuzz::require(s != end && s->kind == K::Key && s->mods == 0 && !held.empty(),
                  "a line of several steps is a key with its shift keys held around it");
    for (++s; s != end; ++s, held.pop_back())
        fuzz::require(s->kind == K::Release && !held.empty() && s->mods == held.back(),
                      "a key's shift keys are released in the reverse order of their holds");
    fuzz::require(held.empty(), "a key's shift keys are all released");
}

void require_steps_in_range(const pc98::ScriptParse& parse, int lines) {
    const auto& steps = parse.steps;
    for (size_t i = 0, j = 0; i < steps.size(); i = j) {
        while (j < steps.size() && steps[j].line == steps[i].line) ++j;
        fuzz::require(steps[i].line >= 1 && steps[i].line <= lines && (i == 0 || steps[i].line > steps[i - 1].line),
                      "steps come in the script's line order");
        require_line_steps(&steps[i], steps.data() + j);
    }
    for (const pc98::ScriptStep& s : steps) {
        fuzz::require(s.kind != K::Key || s.mods == 0, "a key step carries no shift keys of its own");
        if (s.kind == K::ButtonDown || s.kind == K::ButtonUp || s.kind == K::Click)
            fuzz::require(s.button == 0 || s.button == 1, "a button is left or right");
        if (s.kind == K::Snap)
            fuzz::require(!s.text.empty() && std::all_of(s.text.begin(), s.text.end(), [](char c) {
                              return std::isalnum(uint8_t(c)) || c == '-' || c == '_' || c == '.';
                          }),
                          "a snapshot's name is letters, digits, '-', '_' and '.'");
    }
}

void check(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int lines = int(std::count(text.begin(), text.end(), '\n')) + 1;
    const pc98::ScriptParse parse = pc98::parse_script(text);
    if (!parse.ok()) {
        fuzz::require(parse.steps.empty() && !parse.error.empty(), "a refused script keeps no step and says why");
        fuzz::require(parse.error_line >= 1 && parse.error_line <= lines, "a refused script names one of its lines");
    } else {
        require_steps_in_range(parse, lines);
        for (const pc98::ScriptStep& s : parse.steps)
            if (s.kind == pc98::ScriptStep::Kind::Wait && s.ticks > kLongestWait) return;
    }
    const int status = fuzz::run_program({"CUSTOMIZ", cus_main}, {}, text);
    if (!parse.ok()) fuzz::require(status == pc98::kExitBadScript, "a refused script ends with status 2");
    else fuzz::require(status == 0 || status == pc98::kExitNoInput, "the script's run ended with status " + std::to_string(status));
}

}  // namespace

const fuzz::Target fuzz::target = {nullptr, make_seeds, check};
