// Parsing input scripts: the steps, their arguments, and what is refused with its line.
#include <gtest/gtest.h>

#include "pc98/script.h"

namespace pc98 {
namespace {

using K = ScriptStep::Kind;

struct GoodStep {
    const char* line;
    K kind;
    Key key;
    uint8_t mods;
    uint8_t ch;
    std::string text;
};

TEST(ScriptParseTest, StepsAndTheirArguments) {
    const GoodStep cases[] = {
        {"key a", K::Key, Key::Char, 0, 'a', ""},
        {"key +", K::Key, Key::Char, 0, '+', ""},
        {"key HOME", K::Key, Key::Home, 0, 0, ""},
        {"type  two  spaces ", K::Type, Key::Char, 0, 0, " two  spaces "},
        {"type 日本", K::Type, Key::Char, 0, 0, "\x93\xfa\x96\x7b"},
        {"type a\\b\r", K::Type, Key::Char, 0, 0, "a\\b"},  // CR LF line ends
        {"hold ctrl", K::Hold, Key::Char, kCtrlBit, 0, ""},
        {"release grph", K::Release, Key::Char, kGrphBit, 0, ""},
        {"snap first-screen.2", K::Snap, Key::Char, 0, 0, "first-screen.2"},
    };
    for (const GoodStep& c : cases) {
        ScriptParse p = parse_script(c.line);
        ASSERT_TRUE(p.ok()) << c.line << ": " << p.error;
        ASSERT_EQ(p.steps.size(), 1u) << c.line;
        const ScriptStep& s = p.steps[0];
        EXPECT_EQ(s.kind, c.kind) << c.line;
        EXPECT_EQ(s.mods, c.mods) << c.line;
        if (c.kind == K::Key) {
            EXPECT_EQ(s.key, c.key) << c.line;
            EXPECT_EQ(s.ch, c.ch) << c.line;
        }
        EXPECT_EQ(s.text, c.text) << c.line;
    }
}

TEST(ScriptParseTest, AKeyWithShiftKeysIsTheirHoldTheKeyAndTheirRelease) {
    const struct {
        const char* line;
        Key key;
        uint8_t ch;
        std::vector<std::pair<K, uint8_t>> steps;  // kind and held key, in order
    } cases[] = {
        {"key shift++", Key::Char, '+',
         {{K::Hold, kShiftBit}, {K::Key, 0}, {K::Release, kShiftBit}}},
        {"key ctrl+K", Key::Char, 'K', {{K::Hold, kCtrlBit}, {K::Key, 0}, {K::Release, kCtrlBit}}},
        {"  key grph+ROLLUP  ", Key::RollUp, 0,
         {{K::Hold, kGrphBit}, {K::Key, 0}, {K::Release, kGrphBit}}},
        {"key ctrl+shift+F3", Key::F3, 0,
         {{K::Hold, kShiftBit}, {K::Hold, kCtrlBit}, {K::Key, 0}, {K::Release, kCtrlBit},
          {K::Release, kShiftBit}}},
    };
    for (const auto& c : cases) {
        ScriptParse p = parse_script(std::string("\n") + c.line);
        ASSERT_TRUE(p.ok()) << c.line << ": " << p.error;
        std::vector<std::pair<K, uint8_t>> got;
        for (const ScriptStep& s : p.steps) {
            got.emplace_back(s.kind, s.mods);
            EXPECT_EQ(s.line, 2) << c.line;
            if (s.kind != K::Key) continue;
            EXPECT_EQ(s.key, c.key) << c.line;
            EXPECT_EQ(s.ch, c.ch) << c.line;
        }
        EXPECT_EQ(got, c.steps) << c.line;
    }
}

TEST(ScriptParseTest, MouseAndWaitStepsKeepTheirNumbersAndLines) {
    ScriptParse p = parse_script(
        "# mouse\n\nmove 320 199\npress right\nrelease left\nclick right\nwait 0\nwait 240\n");
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.steps.size(), 6u);
    EXPECT_EQ(p.steps[0].kind, K::Move);
    EXPECT_EQ(p.steps[0].x, 320);
    EXPECT_EQ(p.steps[0].y, 199);
    EXPECT_EQ(p.steps[0].line, 3);
    EXPECT_EQ(p.steps[1].kind, K::ButtonDown);
    EXPECT_EQ(p.steps[1].button, 1);
    EXPECT_EQ(p.steps[2].kind, K::ButtonUp);
    EXPECT_EQ(p.steps[2].button, 0);
    EXPECT_EQ(p.steps[3].kind, K::Click);
    EXPECT_EQ(p.steps[5].kind, K::Wait);
    EXPECT_EQ(p.steps[5].ticks, 240u);
    EXPECT_EQ(p.steps[5].line, 8);
}

TEST(ScriptParseTest, MalformedLinesAreRefusedWithTheirLineNumber) {
    const struct {
        const char* script;
        int line;
        const char* says;
    } cases[] = {
        {"key a\nkey NOPE\n", 2, "unknown key"},
        {"key\n", 1, "usage"},
        {"key a b\n", 1, "usage"},
        {"key shift+\n", 1, "unknown key"},
        {"\n# only a comment\nfrobnicate 3\n", 3, "unknown step"},
        {"KEY a\n", 1, "unknown step"},
        {"type\n", 1, "type"},
        {"type \xff\xfe\n", 1, "Shift-JIS"},
        {"hold alt\n", 1, "usage"},
        {"hold left\n", 1, "usage"},
        {"press middle\n", 1, "usage"},
        {"click\n", 1, "usage"},
        {"move 10\n", 1, "usage"},
        {"move 10 y\n", 1, "usage"},
        {"wait -1\n", 1, "usage"},
        {"wait 1.5\n", 1, "usage"},
        {"snap\n", 1, "usage"},
        {"snap a/b\n", 1, "usage"},
        {"snap ..\n", 1, "usage"},
    };
    for (const auto& c : cases) {
        ScriptParse p = parse_script(c.script);
        EXPECT_FALSE(p.ok()) << c.script;
        EXPECT_EQ(p.error_line, c.line) << c.script;
        EXPECT_NE(p.error.find(c.says), std::string::npos) << c.script << ": " << p.error;
        EXPECT_TRUE(p.steps.empty()) << c.script;
    }
}

}  // namespace
}  // namespace pc98
