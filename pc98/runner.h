// Running a program on the virtual machine: the one entry every program's main() goes
// through, the headless runner's environment (PC98_VIDEO, PC98_SCRIPT, PC98_DUMP,
// PC98_TRACE) and the same run inside a given machine for tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "machine.h"
#include "video_hooks.h"

namespace pc98 {

struct ProgramSpec {
    const char* name;  // the program's name; argv[0] ends in its first 8 letters + ".EXE"
    int (*main)(int argc, char** argv);
    VideoAttach video = nullptr;
};

// Exit statuses of the runner itself (beside the program's own).
inline constexpr int kExitStartFault = 1;  // the fonts, the window or the trace file failed
inline constexpr int kExitBadScript = 2;  // the script or a variable's value was refused
inline constexpr int kExitNoInput = 3;    // input was awaited and none was left
inline constexpr int kExitFault = 4;      // the program faulted against the platform

// Builds the machine from the environment, runs spec.main and returns the process's
// exit status (kExitBadScript, before anything runs, when a variable that takes one of a
// few values has another). Call it from main():
// `return pc98::run_program(argc, argv, spec);`.
int run_program(int argc, char** argv, const ProgramSpec& spec);

struct RunSettings {
    std::vector<std::string> args;       // the program's arguments after argv[0]
    std::optional<std::string> script;   // script text; none: no scripted input
    std::string script_name = "script";  // names the script in messages
    std::string dump_prefix;             // empty: no dumps
    bool window = false;                 // open the window when the video side has one
    std::string program_name;            // for the window's title; empty: spec.name
    std::string trace_path;              // the trace is written there; empty: no trace file
};

// Runs spec.main in `m` (made current for the run) and returns its exit status; the
// program's exit unwinds to here. spec.video, when set, is attached to `m` first. A fault
// at start (the video side's fonts, a window that cannot open, the trace file) ends the
// run with kExitStartFault and its message on standard error; the dumps are written at
// every end but a refused script.
int run_in_machine(Machine& m, const ProgramSpec& spec, const RunSettings& settings);

// The same with a script and a dump prefix, for tests.
int run_in_machine(Machine& m, const ProgramSpec& spec, std::vector<std::string> args,
                   std::string script, std::string dump_prefix = {});

// argv[0] as the program sees it: the current directory's DOS path, then the name.
std::string program_path(Machine& m, const char* name);

}  // namespace pc98
