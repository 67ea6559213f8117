// The tools' shared start-up and shut-down, run as a small program: each failure prints
// its line, gives the machine back untouched and ends with status 1; a start-up that
// succeeds takes the board's colour mode and the shut-down restores the key definitions.
#include "toolkit/tool_startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/program_machine.h"

namespace {

int16_t chosen_mode = -2;

int start_and_end(int, char**) {
    int16_t mode = kToolBoardColours;
    if (tool_start(&mode, ms_xor_cursor) != 0) return kToolStartFailed;
    chosen_mode = mode;
    tool_shut_down();
    return 0;
}

using testsupport::key_definitions;

size_t key_writes(const pc98::Trace& trace) {
    size_t n = 0;
    for (const pc98::TraceEvent& e : trace.events())
        n += e.kind == pc98::TraceEvent::Kind::Interrupt && e.vector == 0xDC && e.regs.h.cl == 0x0D;
    return n;
}

struct ToolStartup : testsupport::ProgramMachine {
    int run() { return ProgramMachine::run({"TOOL", start_and_end}, {}, ""); }
};

constexpr char kGraphicsFailed[] = "グラフィックを初期化できません.\r\n\r";
constexpr char kMouseFailed[] = "マウスを初期化できません.\r\n\r";

TEST_F(ToolStartup, EachFailurePrintsItsLineAndLeavesTheKeysAlone) {
    const struct {
        const char* name;
        testsupport::VideoSetup video;
        const char* line;
    } cases[] = {
        {"package start", {.ginit_fails = true}, kGraphicsFailed},
        {"screen mode", {.fail_vector = 0xA1, .fail_status = 2}, kGraphicsFailed},
        {"colour mode", {.fail_vector = 0xA3, .fail_status = 1}, kGraphicsFailed},
        {"no mouse", {.mouse = false}, kMouseFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_machine();
        out.clear();
        video = c.video;
        const std::vector<uint8_t> keys_before = key_definitions(*m);
        EXPECT_EQ(run(), kToolStartFailed);
        EXPECT_EQ(out, c.line);
        EXPECT_EQ(key_writes(m->trace), 0u);
        EXPECT_EQ(key_definitions(*m), keys_before);
    }
}

TEST_F(ToolStartup, TheBoardChoosesTheColourModeAndTheShutDownRestoresTheKeys) {
    for (bool board16 : {true, false}) {
        SCOPED_TRACE(board16);
        fresh_machine();
        video.board16 = board16;
        const std::vector<uint8_t> keys_before = key_definitions(*m);
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(chosen_mode, board16 ? 2 : 0);
        EXPECT_EQ(key_writes(m->trace), 2u);  // installed, then restored
        EXPECT_EQ(key_definitions(*m), keys_before);
    }
}

}  // namespace
