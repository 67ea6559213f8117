#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customizer/tests/customizer_machine.h"

namespace {

using customizer_test::CustomizerMachine;
using customizer_test::key_definitions;
using customizer_test::VideoSetup;
using pc98::TraceEvent;

// The program prints "\n\r"; standard output in text mode writes the newline as CR LF.
constexpr char kGraphicsFailed[] = "グラフィックを初期化できません.\r\n\r";
constexpr char kMouseFailed[] = "マウスを初期化できません.\r\n\r";
constexpr uint8_t kStopVector = 0x06;

// Positions in the trace of the interrupts that match.
std::vector<size_t> positions(const pc98::Trace& trace, uint8_t vector,
                              bool (*match)(const TraceEvent&) = nullptr) {
    std::vector<size_t> at;
    const auto& events = trace.events();
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i].kind == TraceEvent::Kind::Interrupt && events[i].vector == vector &&
            (!match || match(events[i])))
            at.push_back(i);
    return at;
}
bool writes_key_definitions(const TraceEvent& e) { return e.regs.h.cl == 0x0D; }
bool sets_stop_vector(const TraceEvent& e) {
    return e.regs.h.ah == 0x25 && e.regs.h.al == kStopVector;
}

struct StartUp : CustomizerMachine {};

TEST_F(StartUp, SetsUpInOrderAndGivesTheMachineBackOnQuit) {
    std::vector<uint8_t> keys_before = key_definitions(*m);
    pc98::FarPtr stop_before = m->get_vector(kStopVector);

    EXPECT_EQ(run({}, "snap menu\nkey ESC\ntype Y\n"), 0);

    const pc98::Trace& t = m->trace;
    std::vector<size_t> init = positions(t, 0xA0), screen = positions(t, 0xA1),
                        colours = positions(t, 0xA3),
                        keys = positions(t, 0xDC, writes_key_definitions),
                        stop = positions(t, 0x21, sets_stop_vector);
    ASSERT_FALSE(init.empty());
    ASSERT_FALSE(screen.empty());
    ASSERT_FALSE(colours.empty());
    ASSERT_EQ(keys.size(), 2u);  // installed, then restored
    ASSERT_EQ(stop.size(), 2u);
    EXPECT_LT(init.front(), screen.front());
    EXPECT_LT(screen.front(), colours.front());
    EXPECT_LT(colours.front(), keys.front());
    EXPECT_LT(keys.front(), stop.front());
    // Shut-down: keys first, the graphics reset, the STOP vector last.
    EXPECT_LT(keys.back(), screen.back());
    EXPECT_LT(screen.back(), stop.back());

    EXPECT_EQ(key_definitions(*m), keys_before);
    EXPECT_EQ(m->get_vector(kStopVector), stop_before);
    EXPECT_EQ(out, "");
    std::string menu = snap_text("menu");
    EXPECT_NE(menu.find("<KAVRO.EXE用環境設定ファイルカスタマイザ ver1.0>"), std::string::npos);
    EXPECT_NE(menu.find("１１．終了"), std::string::npos);
}

struct FailureCase {
    const char* name;
    VideoSetup video;
    const char* console;
};

TEST_F(StartUp, FailuresPrintTheirLineAndEndWithStatusOne) {
    const FailureCase cases[] = {
        {"graphics start", {.ginit_fails = true}, kGraphicsFailed},
        // Before the error hook is in place a failing call is a start-up failure too.
        {"screen mode", {.fail_vector = 0xA1, .fail_status = 2}, kGraphicsFailed},
        {"colour mode", {.fail_vector = 0xA3, .fail_status = 1}, kGraphicsFailed},
        {"no mouse", {.mouse = false}, kMouseFailed},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_machine();
        out.clear();
        std::vector<uint8_t> keys_before = key_definitions(*m);
        pc98::FarPtr stop_before = m->get_vector(kStopVector);
        video = c.video;

        EXPECT_EQ(run({}, ""), 1);
        EXPECT_EQ(out, c.console);
        EXPECT_EQ(key_definitions(*m), keys_before);
        EXPECT_EQ(m->get_vector(kStopVector), stop_before);
        EXPECT_TRUE(positions(m->trace, 0xDC, writes_key_definitions).empty());
        EXPECT_FALSE(exists("KAVRO.DUM"));
    }
}

TEST_F(StartUp, APackageFailureInTheMenuWritesTheDumpOnceAndEnds) {
    std::vector<uint8_t> keys_before = key_definitions(*m);
    pc98::FarPtr stop_before = m->get_vector(kStopVector);
    // The first clear of the graphics page comes with the first menu drawing.
    video = {.fail_vector = 0xA5, .fail_status = 2};

    EXPECT_EQ(run({"/W40", "MY"}, "key RETURN\n"), 1);

    EXPECT_EQ(out,
              "BIOSでエラーが発生しました.\r\n\r"
              "   function = 5\r\n\r"
              "   return   = 0002h\r\n\r"
              "データをKAVRO.DUMに待避しました.\r\n\r");
    ASSERT_TRUE(exists("MY.DUM"));
    std::string dump = read("MY.DUM");
    ASSERT_EQ(dump.size(), 24444u);
    EXPECT_EQ(uint8_t(dump[22]), 40);  // block 2 starts with the text columns
    EXPECT_EQ(key_definitions(*m), keys_before);
    EXPECT_EQ(m->get_vector(kStopVector), stop_before);

    // The graphics were reset after the failure, without the hook running again.
    std::vector<size_t> failed = positions(m->trace, 0xA5);
    std::vector<size_t> screen = positions(m->trace, 0xA1);
    ASSERT_FALSE(failed.empty());
    EXPECT_LT(failed.front(), screen.back());
}

}  // namespace
