// What every fuzz target stands on: a host directory of the process's own as drive A:
// (also the current directory), emptied before each input; a machine set up as the
// tests set theirs up, either with the graphics, the mouse and the layers started for a
// routine called on its own, or bare for a whole program run through the runner; and the
// one way a target reports a broken invariant (a message, then abort, which libFuzzer
// keeps as a finding).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pc98/machine.h"
#include "pc98/runner.h"
#include "pc98/script.h"
#include "testsupport/engine_machine.h"

namespace fuzz {

// The input's bytes as one value.
using Bytes = std::vector<uint8_t>;

// A broken invariant: `what` on standard error, then abort.
[[noreturn]] void fail(const std::string& what);
inline void require(bool holds, const std::string& what) {
    if (!holds) fail(what);
}
// The two byte ranges are equal, else a finding naming `what` and the first difference.
void require_same(const void* before, const void* after, size_t size, const std::string& what);

// Drive A:'s host directory; reset_drive empties it.
const std::string& drive_root();
void reset_drive();
void put_file(const std::string& name, const uint8_t* data, size_t size);
// Text files, each a name and its bytes.
void put_texts(std::initializer_list<std::pair<const char*, std::string_view>> files);
Bytes get_file(const std::string& name);
// The names in drive A:'s directory, sorted.
std::vector<std::string> drive_entries();

// A machine on drive A: (also the current directory) with the console quiet and the
// trace off.
pc98::MachineConfig drive_config();

// A routine's machine: the tests' engine rig (the graphics package and the bus mouse
// installed, the text layer, the graphics layer and the mouse driver started, the suite's
// key table in force) on drive A:, trace off. A message box the routine shows is answered
// by the script given to run().
class Rig : testsupport::EngineRig {
public:
    Rig();

    // Runs fn with the script's steps as the user's input; no result when the steps ran
    // out while fn still waited (or fn ended the program).
    std::optional<int> run(const std::string& script, const std::function<int()>& fn);
    pc98::Machine& machine() { return m; }
};

// A whole program on a fresh machine on drive A:, as the program tests run it (its video
// side, unless the program's record names one, the tests' graphics package and bus
// mouse): its exit status (the runner's 3 when the script ran out, 4 after a fault). With
// KAVRO_FUZZ_DUMP set to a prefix, its snap steps and its end leave text dumps there (to
// see what a target's script does).
int run_program(pc98::ProgramSpec spec, std::vector<std::string> args,
                const std::string& script);

// A program run that the user ended: the script's last steps answered the quit question,
// so any other status was caused by the file.
void require_user_end(int status, const std::string& what);

}  // namespace fuzz

namespace fuzz {

// One fuzz target: the name its input is put under on an emptied drive A: (none: the
// check puts its own files there), the maker of its seeds, which writes them on drive A:
// with the suite's own writers, and the check of one input. Each target defines it;
// rig.cpp holds libFuzzer's entry points, which run it. With KAVRO_FUZZ_SEEDS naming a
// directory, the target's process writes its seeds there and ends.
struct Target {
    const char* input_name;
    void (*make_seeds)();
    void (*check)(const uint8_t* data, size_t size);
};
extern const Target target;

}  // namespace fuzz
