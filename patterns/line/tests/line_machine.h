// The line editor's tests' machine: the test support's engine rig with drive A: on a fresh host
// directory and the editor in its start-up state.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "patterns/editor_shell.h"
#include "patterns/line/line_model.h"
#include "testsupport/engine_machine.h"

namespace line_test {

struct LineMachine : testsupport::TempDir, testsupport::EngineMachine {
    LineMachine()
        : TempDir(std::string("line_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()),
          EngineMachine(testsupport::drive_config(root, true)) {
        line_reset();
    }
    PatternSet& set() { return tile_store()->patterns; }
    void write_host(const char* name, const std::string& bytes) {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    std::string read_host(const char* name) {
        std::ifstream f(root / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    bool shows(const std::string& utf8) { return screen().find(utf8) != std::string::npos; }
};

}  // namespace line_test
