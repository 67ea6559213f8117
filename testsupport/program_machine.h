// A whole program run on the machine under a script: drive A: a fresh temporary directory
// (also the current directory), trace on, console collected, the snapshots written as text
// dumps outside the drive. The video side is the graphics package and the bus mouse as
// the fixture's `video` asks, with faults injected where a case wants them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pc98/machine.h"
#include "pc98/runner.h"
#include "testsupport/temp_drive.h"

namespace testsupport {

// What the next run's video side is like.
struct VideoSetup {
    bool mouse = true;
    bool board16 = true;
    bool ginit_fails = false;
    int fail_vector = -1;  // the next package call through it fails
    uint8_t fail_status = 0;
};

// The machine's own key definitions, every slot whole, to compare before and after a run.
std::vector<uint8_t> key_definitions(pc98::Machine& m);

// Installs the video side the run's machine was given (see ProgramMachine::run).
void attach_test_video(pc98::Machine& m, pc98::VideoHooks& hooks);

struct ProgramMachine : ::testing::Test {
    TempDir drive{"drive"};  // drive A:
    TempDir dumps{"dumps"};  // snapshots, outside the drive
    const std::string root = drive.root.string();
    std::string out;
    VideoSetup video;
    std::unique_ptr<pc98::Machine> m;

    ProgramMachine() { fresh_machine(); }
    ~ProgramMachine() override { m.reset(); }
    // A new machine on the same drive, for a table of runs.
    void fresh_machine();

    // Runs the program (its video side: attach_test_video with `video` unless the ProgramSpec
    // names another) under the script and returns its exit status.
    int run(pc98::ProgramSpec spec, const std::vector<std::string>& args, const std::string& script);

    // The text screen of snapshot `name`, one string per row.
    std::vector<std::string> snap(const std::string& name) const;
    std::string snap_text(const std::string& name) const;

    // Files on the drive, by host path relative to its root.
    std::string host(const std::string& rel) const { return drive.path(rel); }
    bool exists(const std::string& rel) const { return drive.exists(rel); }
    std::string read(const std::string& rel) const { return drive.get(rel); }
    void write(const std::string& rel, const std::string& bytes) const { drive.put(rel, bytes); }
};

}  // namespace testsupport
