// The message box's answers to keys and clicks, its box and texts in both languages and
// text modes, and the key-help screen.
#include "toolkit/message_box.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keyboard.h"
#include "toolkit/tests/window_machine.h"

namespace {

using toolkit_test::kStillWaiting;
using toolkit_test::WindowRig;

struct MessageRig : WindowRig {
    int show(int16_t n, const std::string& script) {
        return run(script, [n] { return int(msg_show(n)); });
    }
    int beeps() const { return int(m.trace.of_kind(pc98::TraceEvent::Kind::Beep).size()); }
};

struct MessageBoxTest : ::testing::Test, MessageRig {};

struct AnswerCase {
    int16_t n;
    const char* script;
    int expected;
};

TEST(MessageBoxAnswers, EachKindEndsOnlyOnItsOwnKeysAndClicks) {
    const AnswerCase cases[] = {
        // Questions: Y and N in either case, left and right clicks.
        {0, "type y", 89},
        {0, "type Y", 89},
        {10, "type n", 78},
        {13, "type N", 78},
        {0, "key RETURN\nkey ESC\ntype a\ntype n", 78},
        {1, "click left", 89},
        {1, "click right", 78},
        {1, "press left\npress right\nwait 1", 78},  // right wins when both are down
        {0, "move 100 100\nmove 200 120", kStillWaiting},
        // Acknowledgements: RETURN and ESC, left and right clicks.
        {3, "type Y\ntype N\nkey RETURN", 13},
        {4, "type y\nkey ESC", 27},
        {5, "click left", 13},
        {9, "move 300 300\nclick right", 27},
        {2, "move 100 100\nhold shift\nrelease shift", kStillWaiting},
        // A double-byte character whose trail byte is "Y" or "N" answers nothing.
        {0, "type ズ\ntype ク\nkey ESC\ntype n", 78},
        {3, "type ズ", kStillWaiting},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "message " << c.n << ": " << c.script);
        MessageRig rig;
        EXPECT_EQ(rig.show(c.n, c.script), c.expected);
    }
}

TEST_F(MessageBoxTest, NoticesReturnAtOnceAndLeaveTheirBox) {
    for (int16_t n : {kMsgReading, kMsgWriting}) {
        SCOPED_TRACE(n);
        fill_text(' ', 0x01);
        const int before = beeps();
        EXPECT_EQ(show(n, ""), 0);
        EXPECT_GT(beeps(), before);
        EXPECT_EQ(attr(40, 10), 0xA5);  // the cyan reversed border
        EXPECT_EQ(attr(40, 11), 0xE5);
    }
}

TEST_F(MessageBoxTest, ANumberOutsideTheTableShowsNothing) {
    for (int16_t n : {-1, 14, 200}) {
        fill_text(' ', 0x01);
        const auto before = text_memory();
        m.trace.clear();
        EXPECT_EQ(show(n, ""), 27);
        EXPECT_EQ(text_memory(), before);
        EXPECT_EQ(beeps(), 0);
    }
}

struct LayoutCase {
    int16_t n, columns, rows, font;
    int x, y, width;
    const char* title;
    const char* text;
};

TEST_F(MessageBoxTest, BoxIsCentredWithItsTitleAndTextInTheFontsLanguage) {
    const LayoutCase cases[] = {
        {3, 80, 25, 7, 28, 10, 24, "<メッセージ>", "ファイルがありません"},
        {0, 80, 25, 7, 27, 10, 26, "<メッセージ>", "終了しますか？(Yes/No)"},
        {9, 80, 25, 7, 24, 10, 32, "<メッセージ>", "データファイルではありません"},
        {11, 80, 25, 7, 29, 10, 22, "<メッセージ>", "データリード中 ..."},
        {3, 80, 25, 6, 34, 10, 12, "<MESSAGE>", "Not File"},
        {0, 40, 20, 6, 10, 8, 19, "<MESSAGE>", "Quit ? (Yes/No)"},
        {7, 40, 20, 7, 8, 8, 24, "<メッセージ>", "この機能は使えません"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "message " << c.n << " at " << c.columns << "x"
                                        << c.rows << " font " << c.font);
        tv_set_mode(c.columns, c.rows);
        tv_set_font(c.font);
        fill_text(' ', 0x01);
        show(c.n, "key ESC\ntype n");
        const std::string top = row_text(c.y), middle = row_text(c.y + 1);
        EXPECT_EQ(top.substr(0, size_t(c.x + 1)), std::string(size_t(c.x + 1), ' '));
        EXPECT_EQ(top.substr(size_t(c.x + 1), std::string(c.title).size()), c.title);
        EXPECT_EQ(middle.substr(size_t(c.x + 2), std::string(c.text).size()), c.text);
        // Attributes at 80 columns (2 bytes a column); at 40 the text layer doubles them.
        const int p = c.columns == 80 ? 1 : 2;
        const int x2 = c.x + c.width - 1;
        const uint8_t border = c.n == 11 ? 0xA5 : 0x45;
        EXPECT_EQ(attr(c.x * p, c.y + 1), border);
        EXPECT_EQ(attr((c.x + 1) * p, c.y + 1), 0xE5);
        EXPECT_EQ(attr((x2 - 1) * p, c.y + 1), 0xE5);
        EXPECT_EQ(attr(x2 * p, c.y + 1), border);
        EXPECT_EQ(attr((x2 - 1) * p, c.y + 2), border);
        EXPECT_EQ(attr((c.x - 1) * p, c.y - 1), 0x21);
        EXPECT_EQ(attr((x2 + 1) * p, c.y + 3), 0x21);
        EXPECT_EQ(attr((x2 + 2) * p, c.y + 1), 0x01);
    }
}

TEST_F(MessageBoxTest, KeyHelpDoesNothingWhileSwitchedOff) {
    fill_text(' ', 0x01);
    const auto before = text_memory();
    m.trace.clear();
    run("key RETURN", [] { help_show(); return 0; });
    EXPECT_EQ(text_memory(), before);
    EXPECT_TRUE(m.trace.events().empty());
}

TEST_F(MessageBoxTest, KeyHelpShowsOverTheSavedScreenAndPutsItBack) {
    help_enabled = 1;
    tv_set_mode(40, 20);
    tv_set_font(6);
    fill_text('q', 0x41);
    const auto before = text_memory();
    EXPECT_EQ(run("snap help\nkey RETURN", [] { help_show(); return 0; }), 0);
    ASSERT_EQ(snaps.size(), 1u);
    const std::string& s = snaps[0];
    EXPECT_NE(s.find(" <ヘルプ> "), std::string::npos);
    EXPECT_NE(s.find(" ←:カーソル左移動"), std::string::npos);
    EXPECT_NE(s.find(" f･1～f･10/SHIFT+f･1～f･10:割り当て処理起動"), std::string::npos);
    EXPECT_NE(s.find(" ROLL UP  :メッセージバー上移動"), std::string::npos);
    EXPECT_EQ(s.find("空きメモリ"), std::string::npos);
    EXPECT_EQ(text_memory(), before);
    EXPECT_EQ(tv_columns(), 40);
    EXPECT_EQ(tv_rows(), 20);
    EXPECT_EQ(tv_font(), 6);
    EXPECT_EQ(gr_screen_mode(), 3);
}

TEST_F(MessageBoxTest, KeyHelpWithAllShiftKeysShowsTheFreeMemory) {
    help_enabled = 1;
    m.keyboard().toggle_lock(pc98::kCapsBit);
    m.keyboard().toggle_lock(pc98::kKanaBit);
    run("hold shift\nhold ctrl\nhold grph\nsnap help\nkey RETURN", [] {
        // Wait for all five before the screen reads them.
        while (!kb_all_shift_bits()) kb_poll_byte();
        help_show();
        return 0;
    });
    ASSERT_EQ(snaps.size(), 1u);
    EXPECT_NE(snaps[0].find("(空きメモリ "), std::string::npos);
    EXPECT_NE(snaps[0].find(" bytes)"), std::string::npos);
    EXPECT_EQ(snaps[0].find("カーソル左移動"), std::string::npos);
}

}  // namespace
