// The text screen's state record, its mode and cursor, and the console calls that keep
// the MS-DOS console in step with the direct writes.
#include "platform/text_screen.h"

#include "pc98/cpu.h"
#include "pc98/machine.h"
#include "pc98/run_state.h"

namespace {

// Console extension (INT DCh CL=10h) screen functions.
constexpr uint8_t kConsoleInt = 0xDC;
constexpr uint8_t kConsoleScreen = 0x10;
constexpr uint8_t kScreenAttr = 0x02;
constexpr uint8_t kScreenLocate = 0x03;
constexpr uint8_t kScreenErase = 0x0A;
constexpr uint8_t kEraseAll = 2;
constexpr uint8_t kScreenCharMode = 0x0E;
constexpr uint8_t kCharModeGraph = 3;
constexpr uint8_t kCharModeKanji = 0;

constexpr uint8_t kDosInt = 0x21;
constexpr uint8_t kDosDirectConsole = 0x06;

constexpr uint8_t kBiosInt = 0x18;
constexpr uint8_t kBiosSetCrtMode = 0x0A;
constexpr uint8_t kCrtMode20Rows = 0x01;
constexpr uint8_t kCrtMode40Columns = 0x02;

// Text display controller, mode flip-flop and border colour.
constexpr uint16_t kGdcParamPort = 0x60;
constexpr uint16_t kGdcCommandPort = 0x62;
constexpr uint8_t kGdcCsrform = 0x4B;
constexpr uint16_t kModeFlipFlopPort = 0x68;
constexpr uint16_t kBorderPort = 0x6C;

// Cursor-form parameters: P1 (displayed + lines per row - 1), P2 lower half, P2
// underline, P3 (last line x 8 + blink rate). P2 of the block is 0.
constexpr uint16_t kCursorForm20[4] = {0x93, 10, 18, 0x9B};
constexpr uint16_t kCursorForm25[4] = {0x8F, 8, 14, 0x7B};

constexpr TextScreenState initial_state() {
    TextScreenState s{};
    s.columns = 80;
    s.rows = 25;
    s.font = 7;
    s.attr = 0xE1;
    s.bytes_per_column = 2;
    for (int k = 0; k < 4; ++k) s.cursor_form[k] = kCursorForm25[k];
    s.codes = pc98::FarPtr(pc98::layout::kTextCodeSeg, 0);
    s.attrs = pc98::FarPtr(pc98::layout::kTextAttrSeg, 0);
    return s;
}

// The one register block of the console and BIOS calls.
pc98::Regs tv_regs;
PC98_RUN_STATE(tv_regs);

void console_screen_call(uint8_t function, uint8_t dl, uint8_t dh = 0) {
    tv_regs.h.cl = kConsoleScreen;
    tv_regs.h.ah = function;
    tv_regs.h.dl = dl;
    tv_regs.h.dh = dh;
    pc98::int86(kConsoleInt, &tv_regs, &tv_regs);
}

// Writes ESC and then `rest`, one character at a time through direct console output.
void console_escape(const char* rest) {
    auto put = [](char c) {
        tv_regs.h.ah = kDosDirectConsole;
        tv_regs.h.dl = static_cast<uint8_t>(c);
        pc98::int86(kDosInt, &tv_regs, &tv_regs);
    };
    put('\x1B');
    for (const char* p = rest; *p; ++p) put(*p);
}

}  // namespace

TextScreenState tv_state = initial_state();
PC98_RUN_STATE(tv_state);

void tv_init() {
    tv_state = initial_state();
    tv_update_cursor_form();
}

void tv_term() {
    tv_set_attr(0xE1);
    tv_set_font(7);
    tv_set_mode(80, 25);
    tv_cursor_shape(0);
    tv_show_fkey_line(1);
    tv_show_cursor(1);
}

void tv_get_mode(int16_t* columns, int16_t* rows, int16_t* font) {
    *columns = tv_state.columns;
    *rows = tv_state.rows;
    *font = tv_state.font;
}

int16_t tv_columns() { return tv_state.columns; }
int16_t tv_rows() { return tv_state.rows; }
int16_t tv_font() { return tv_state.font; }

void tv_clear() {
    console_screen_call(kScreenErase, kEraseAll);
    tv_state.cursor_col = 0;
    tv_state.cursor_row = 0;
    // Rewritten so that the font holds whatever the console did to the flip-flop.
    tv_set_font(tv_state.font);
}

void tv_set_mode(int16_t columns, int16_t rows) {
    tv_clear();
    tv_state.bytes_per_column = columns == 40 ? 4 : 2;
    tv_regs.h.ah = kBiosSetCrtMode;
    tv_regs.h.al = static_cast<uint8_t>((columns == 40 ? kCrtMode40Columns : 0) |
                                        (rows == 20 ? kCrtMode20Rows : 0));
    pc98::int86(kBiosInt, &tv_regs, &tv_regs);
    // Other values act as 80 x 25 on the hardware; the record keeps them as passed.
    tv_state.columns = columns;
    tv_state.rows = rows;
    tv_update_cursor_form();
    tv_set_font(tv_state.font);
}

void tv_set_attr(int16_t attr) {
    console_screen_call(kScreenAttr, static_cast<uint8_t>(attr));
    tv_state.attr = attr;
}

void tv_locate(int16_t col, int16_t row) {
    // The console counts 80 columns, so at 40 columns it receives twice the column.
    const int console_col = (col * tv_state.bytes_per_column) / 2;
    console_screen_call(kScreenLocate, static_cast<uint8_t>(console_col), static_cast<uint8_t>(row));
    tv_state.cursor_col = col;
    tv_state.cursor_row = row;
}

void tv_show_cursor(int16_t flag) {
    if (flag == 1) {
        console_escape("[>5l");
        tv_cursor_shape(tv_state.cursor_shape);
    } else {
        console_escape("[>5h");
    }
}

void tv_cursor_shape(int16_t shape) {
    const uint16_t p2 = shape == 1 ? tv_state.cursor_form[1]
                        : shape == 2 ? tv_state.cursor_form[2]
                                     : 0;
    // The parameters follow the command at once: the controller's FIFO is not polled.
    pc98::outp(kGdcCommandPort, kGdcCsrform);
    pc98::outp(kGdcParamPort, static_cast<uint8_t>(tv_state.cursor_form[0]));
    pc98::outp(kGdcParamPort, static_cast<uint8_t>(p2));
    pc98::outp(kGdcParamPort, static_cast<uint8_t>(tv_state.cursor_form[3]));
    tv_state.cursor_shape = shape;
}

void tv_graph_mode(int16_t flag) {
    console_screen_call(kScreenCharMode, flag == 1 ? kCharModeGraph : kCharModeKanji);
    tv_state.graph_mode = flag;
}

void tv_set_font(int16_t value) {
    pc98::outp(kModeFlipFlopPort, static_cast<uint8_t>(value));
    tv_state.font = value;
}

void tv_show_fkey_line(int16_t flag) { console_escape(flag == 1 ? "[>1l" : "[>1h"); }

void tv_set_border_colour(int16_t colour) {
    pc98::outp(kBorderPort, static_cast<uint8_t>(colour * 16));
}

void tv_update_cursor_form() {
    const uint16_t* form = tv_state.rows == 20 ? kCursorForm20 : kCursorForm25;
    for (int k = 0; k < 4; ++k) tv_state.cursor_form[k] = form[k];
}
