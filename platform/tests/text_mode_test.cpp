// Text modes, the cursor and the console calls, checked against the machine's trace and
// the state of its console and display devices.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "pc98/bios.h"
#include "pc98/console.h"
#include "pc98/devices/mode_flip_flop.h"
#include "pc98/devices/text_gdc.h"
#include "pc98/machine.h"
#include "platform/tests/traced_machine.h"
#include "platform/text_screen.h"

namespace {

using pc98::TraceEvent;

struct TextModeTest : platform_test::TracedMachine {

    void SetUp() override {
        tv_init();
        m.trace.clear();
    }

    // The trace in short form: "DC 03 14,05" console screen call AH DL[,DH],
    // "18 0A 03" BIOS call AH AL, "62=4B" port write, "con ^[[>5l" direct console output
    // (consecutive characters joined, ESC as ^[), separated by " | ". Clears the trace.
    std::string take_trace() {
        std::string out, con;
        auto add = [&](const std::string& token) {
            if (!con.empty()) {
                out += (out.empty() ? "" : " | ") + ("con " + con);
                con.clear();
            }
            if (!token.empty()) out += (out.empty() ? "" : " | ") + token;
        };
        for (const TraceEvent& e : m.trace.events()) {
            char buf[32];
            if (e.kind == TraceEvent::Kind::PortOut) {
                std::snprintf(buf, sizeof buf, "%02X=%02X", e.port, e.value);
                add(buf);
            } else if (e.kind == TraceEvent::Kind::Interrupt && e.vector == 0x21 &&
                       e.regs.h.ah == 0x06) {
                if (e.regs.h.dl == 0x1B) con += "^[";
                else con += char(e.regs.h.dl);
            } else if (e.kind == TraceEvent::Kind::Interrupt && e.vector == 0xDC) {
                std::snprintf(buf, sizeof buf, "DC %02X %02X", e.regs.h.ah, e.regs.h.dl);
                std::string t = buf;
                if (e.regs.h.ah == 0x03) {
                    std::snprintf(buf, sizeof buf, ",%02X", e.regs.h.dh);
                    t += buf;
                }
                add(t);
            } else if (e.kind == TraceEvent::Kind::Interrupt) {
                std::snprintf(buf, sizeof buf, "%02X %02X %02X", e.vector, e.regs.h.ah, e.regs.h.al);
                add(buf);
            }
        }
        add("");
        m.trace.clear();
        return out;
    }
};

TEST_F(TextModeTest, InitFillsTheRecordWithoutTouchingThePlatform) {
    tv_state.columns = 40;
    tv_state.cursor_col = 9;
    tv_state.cursor_form[0] = 0;
    tv_init();
    EXPECT_TRUE(m.trace.events().empty());
    EXPECT_EQ(tv_columns(), 80);
    EXPECT_EQ(tv_rows(), 25);
    EXPECT_EQ(tv_font(), 7);
    EXPECT_EQ(tv_state.cursor_col, 0);
    EXPECT_EQ(tv_state.attr, 0xE1);
    EXPECT_EQ(tv_state.bytes_per_column, 2);
    EXPECT_EQ(tv_state.cursor_form[0], 0x8F);
    EXPECT_EQ(tv_state.codes, pc98::FarPtr(0xA000, 0));
    EXPECT_EQ(tv_state.attrs, pc98::FarPtr(0xA200, 0));
}

TEST_F(TextModeTest, SetModeSendsTheCrtModeAndLoadsTheCursorFormOfItsRows) {
    struct Case {
        int16_t columns, rows;
        const char* trace;  // of tv_set_mode
        int16_t bytes_per_column;
        const char* shape1;  // of a following tv_cursor_shape(1)
        int hw_columns, hw_rows;
    };
    const Case cases[] = {
        {40, 20, "DC 0A 02 | 68=07 | 18 0A 03 | 68=07", 4, "62=4B | 60=93 | 60=0A | 60=9B", 40, 20},
        {80, 25, "DC 0A 02 | 68=07 | 18 0A 00 | 68=07", 2, "62=4B | 60=8F | 60=08 | 60=7B", 80, 25},
        {40, 25, "DC 0A 02 | 68=07 | 18 0A 02 | 68=07", 4, "62=4B | 60=8F | 60=08 | 60=7B", 40, 25},
        {80, 20, "DC 0A 02 | 68=07 | 18 0A 01 | 68=07", 2, "62=4B | 60=93 | 60=0A | 60=9B", 80, 20},
        // Other values act as 80 x 25 but are kept as passed.
        {64, 24, "DC 0A 02 | 68=07 | 18 0A 00 | 68=07", 2, "62=4B | 60=8F | 60=08 | 60=7B", 80, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
        tv_set_mode(c.columns, c.rows);
        EXPECT_EQ(take_trace(), c.trace);  // the hardware cursor is not reprogrammed
        EXPECT_EQ(tv_state.bytes_per_column, c.bytes_per_column);
        int16_t cols = 0, rows = 0, font = 0;
        tv_get_mode(&cols, &rows, &font);
        EXPECT_EQ(cols, c.columns);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(font, 7);
        EXPECT_EQ(m.bios().text_columns(), c.hw_columns);
        EXPECT_EQ(m.bios().text_rows(), c.hw_rows);
        tv_cursor_shape(1);
        EXPECT_EQ(take_trace(), c.shape1);
    }
    tv_set_mode(40, 20);
    tv_cursor_shape(2);
    EXPECT_EQ(m.text_gdc().cursor_form(), (std::array<uint8_t, 3>{0x93, 18, 0x9B}));
}

TEST_F(TextModeTest, LocateSendsTheConsoleColumnOfTheMode) {
    struct Case {
        int16_t columns, col, row;
        const char* trace;
    };
    for (const Case& c : {Case{80, 10, 5, "DC 03 0A,05"}, {40, 10, 5, "DC 03 14,05"},
                          {40, 39, 19, "DC 03 4E,13"}, {80, 0, 0, "DC 03 00,00"}}) {
        tv_set_mode(c.columns, 25);
        take_trace();
        tv_locate(c.col, c.row);
        EXPECT_EQ(take_trace(), c.trace);
        EXPECT_EQ(tv_state.cursor_col, c.col);
        EXPECT_EQ(tv_state.cursor_row, c.row);
        EXPECT_EQ(m.console().cursor_col(), c.columns == 40 ? 2 * c.col : c.col);
    }
}

TEST_F(TextModeTest, OnlyFlagOneShowsTheCursorAndReprogramsItsShape) {
    struct Case {
        int16_t shape;  // set before
        int16_t flag;
        const char* trace;
        bool shown;
    };
    const Case cases[] = {
        {0, 0, "con ^[[>5h", false},
        {0, 2, "con ^[[>5h", false},
        {0, 1, "con ^[[>5l | 62=4B | 60=8F | 60=00 | 60=7B", true},
        {1, 1, "con ^[[>5l | 62=4B | 60=8F | 60=08 | 60=7B", true},
        // An unknown shape is sent as the block and kept as passed.
        {5, 1, "con ^[[>5l | 62=4B | 60=8F | 60=00 | 60=7B", true},
    };
    for (const Case& c : cases) {
        tv_cursor_shape(c.shape);
        take_trace();
        EXPECT_EQ(tv_state.cursor_shape, c.shape);
        tv_show_cursor(c.flag);
        EXPECT_EQ(take_trace(), c.trace) << "shape " << c.shape << " flag " << c.flag;
        EXPECT_EQ(m.console().cursor_shown(), c.shown);
    }
}

TEST_F(TextModeTest, ClearKeepsTheFontAndMovesOnlyTheLayersCursor) {
    tv_set_font(6);
    tv_locate(12, 7);
    take_trace();
    tv_clear();
    EXPECT_EQ(take_trace(), "DC 0A 02 | 68=06");
    EXPECT_EQ(tv_state.cursor_col, 0);
    EXPECT_EQ(tv_state.cursor_row, 0);
    tv_set_mode(80, 25);
    EXPECT_EQ(take_trace(), "DC 0A 02 | 68=06 | 18 0A 00 | 68=06");
    EXPECT_EQ(tv_font(), 6);
    EXPECT_EQ(m.mode_flip_flop().mode().font, 6);
}

TEST_F(TextModeTest, SmallConsoleAndPortCalls) {
    struct Case {
        void (*call)();
        const char* trace;
    };
    const Case cases[] = {
        {[] { tv_graph_mode(1); }, "DC 0E 03"},
        {[] { tv_graph_mode(2); }, "DC 0E 00"},
        {[] { tv_graph_mode(0); }, "DC 0E 00"},
        {[] { tv_set_attr(0x1C5); }, "DC 02 C5"},
        {[] { tv_show_fkey_line(0); }, "con ^[[>1h"},
        {[] { tv_show_fkey_line(1); }, "con ^[[>1l"},
        {[] { tv_set_border_colour(5); }, "6C=50"},
        {[] { tv_set_font(6); }, "68=06"},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(take_trace(), c.trace);
    }
    tv_graph_mode(2);
    EXPECT_EQ(tv_state.graph_mode, 2);
    EXPECT_FALSE(m.console().graph_mode());
    tv_show_fkey_line(0);
    EXPECT_FALSE(m.console().fkey_line_shown());
    EXPECT_EQ(tv_state.attr, 0x1C5);
    EXPECT_EQ(m.console().attribute(), 0xC5);
}

TEST_F(TextModeTest, TermRestoresTheScreenInItsOrder) {
    tv_set_mode(40, 20);
    tv_set_font(6);
    tv_cursor_shape(2);
    take_trace();
    tv_term();
    EXPECT_EQ(take_trace(),
              "DC 02 E1 | 68=07 | DC 0A 02 | 68=07 | 18 0A 00 | 68=07 | "
              "62=4B | 60=8F | 60=00 | 60=7B | con ^[[>1l^[[>5l | "
              "62=4B | 60=8F | 60=00 | 60=7B");
    EXPECT_EQ(tv_columns(), 80);
    EXPECT_EQ(tv_state.bytes_per_column, 2);
    EXPECT_TRUE(m.console().cursor_shown());
    EXPECT_TRUE(m.console().fkey_line_shown());
}

}  // namespace
