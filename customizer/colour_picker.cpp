// The graphic colour picker: swatches of every palette entry of the colour mode in a grid
// of four columns, the current one marked in green, chosen with the arrows or the pointer.
#include "customizer/colour_picker.h"

#include <algorithm>
#include <cstdio>

#include "pc98/run_state.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/shapes.h"
#include "toolkit/message_box.h"
#include "toolkit/windows.h"

namespace {

constexpr int16_t kAccepted = 13;
constexpr int16_t kCancelled = 27;
constexpr int16_t kGoOn = -1;
constexpr int16_t kColumns = 4;
constexpr int16_t kGridLeft = 32, kGridTop = 32;
constexpr int16_t kGridRight = 607, kGridBottom = 351;
constexpr int16_t kGridHeight = 320;
constexpr int16_t kWhite = 7, kGreen = 4;

// The picker's state while it runs.
struct PickerState {
    int16_t current;
    int16_t rows;      // 4 with sixteen colours, else 2
    int16_t last_row;  // first index of the last row: the swatch count less one row
    int16_t width;     // 144 pixels
    int16_t height;    // 320 / rows
    EventRecord event;
};
PickerState st;
PC98_RUN_STATE(st);

const char kTitleFormat[] = "\x83O\x83\x89\x83t\x83\x42\x83\x62\x83N%s";  // グラフィック%s
// The longest title, kind 16, takes 49 bytes and its NUL.
char title_buffer[50];
PC98_RUN_STATE(title_buffer);

int16_t count() { return int16_t(st.last_row + kColumns); }
bool on_grid(int16_t index) { return index >= 0 && index < count(); }

// A current value outside the swatches (a damaged setting) has no swatch to mark.
void mark(int16_t colour) {
    if (on_grid(st.current)) cus_colour_paint_cell(0, colour);
}

// The swatch an arrow goes to; other keys keep the current value. From a value outside
// the swatches the move starts at the nearest swatch, so the arrows never leave the grid.
int16_t moved(uint16_t code) {
    const int16_t n = count();
    const int16_t c = std::clamp<int16_t>(st.current, 0, int16_t(n - 1));
    switch (code) {
        case kKeyDown: return c >= st.last_row ? int16_t(c - st.last_row) : int16_t(c + kColumns);
        case kKeyUp: return c < kColumns ? int16_t(c + st.last_row) : int16_t(c - kColumns);
        case kKeyRight: return c >= n - 1 ? int16_t(0) : int16_t(c + 1);
        case kKeyLeft: return c <= 0 ? int16_t(n - 1) : int16_t(c - 1);
        default: return st.current;
    }
}

}  // namespace

const char* const cus_colour_kind_names[kColourKinds] = {
    "\x93_\x90\x46",                          // 点色
    "\x92\xBC\x90\xFC\x90\x46",               // 直線色
    "\x8B\xE9\x8C`\x90\x46",                  // 矩形色
    "\x8B\xE9\x8C`\x93h\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x90\x46",  // 矩形塗りつぶし色
    "\x8A\xDB\x82\xDF\x8Ap\x8B\xE9\x8C`\x90\x46",                  // 丸め角矩形色
    "\x89~\x81\x45\x91\xC8\x89~\x90\x46",                          // 円・楕円色
    "\x89~\x81\x45\x91\xC8\x89~\x93h\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x90\x46",  // 円・楕円塗りつぶし色
    "\x89~\x8C\xCA\x90\x46",                                       // 円弧色
    "\x90\xEE\x90\x46",                                            // 扇色
    "\x90\xEE\x93h\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x90\x46",       // 扇塗りつぶし色
    "\x92P\x90\x46\x83y\x83\x43\x83\x93\x83g\x93h\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x90\x46",  // 単色ペイント塗りつぶし色
    "\x92P\x90\x46\x83y\x83\x43\x83\x93\x83g\x8B\xAB\x8A\x45\x90\x46",  // 単色ペイント境界色
    "\x83^\x83\x43\x83\x8B\x83y\x83\x43\x83\x93\x83g\x8B\xAB\x8A\x45\x90\x46",  // タイルペイント境界色
    "\x95\xB6\x8E\x9A\x97\xF1\x95\xB6\x8E\x9A\x90\x46",            // 文字列文字色
    "\x95\xB6\x8E\x9A\x97\xF1\x83o\x83\x62\x83N\x83J\x83\x89\x81[",  // 文字列バックカラー
    // 変更カラー(点色/線色/境界色/文字色)
    "\x95\xCF\x8DX\x83J\x83\x89\x81[(\x93_\x90\x46/\x90\xFC\x90\x46/\x8B\xAB\x8A\x45\x90\x46/"
    "\x95\xB6\x8E\x9A\x90\x46)",
    // 変更カラー(塗りつぶし色/バックカラー)
    "\x95\xCF\x8DX\x83J\x83\x89\x81[(\x93h\x82\xE8\x82\xC2\x82\xD4\x82\xB5\x90\x46/"
    "\x83o\x83\x62\x83N\x83J\x83\x89\x81[)",
};

void cus_colour_paint_cell(int16_t fill, int16_t colour) {
    const int16_t x = int16_t(kGridLeft + (st.current % kColumns) * st.width);
    const int16_t y = int16_t(kGridTop + (st.current / kColumns) * st.height);
    const int16_t x2 = int16_t(x + st.width - 1), y2 = int16_t(y + st.height - 1);
    if (fill != 0)
        gr_framed_box(x, y, x2, y2, kWhite, 1, 3, colour, 0, nullptr);
    else
        gr_framed_box(x, y, x2, y2, colour, 1, 0, 0, 0, nullptr);
}

int16_t cus_colour_on_mouse() {
    const EventRecord& e = st.event;
    if (e.x >= kGridLeft && e.x <= kGridRight && e.y >= kGridTop && e.y <= kGridBottom) {
        if (e.left != 0) return kAccepted;
        const int16_t under =
            int16_t((e.y - kGridTop) / st.height * kColumns + (e.x - kGridLeft) / st.width);
        if (under != st.current) {
            ms_show(0);
            mark(kWhite);
            st.current = under;
            mark(kGreen);
        }
    }
    return e.right != 0 ? kCancelled : kGoOn;
}

int16_t cus_colour_on_key() {
    int16_t code = int16_t(st.event.code);
    ms_show(0);
    mark(kWhite);
    if (code == kKeyHelp) {
        help_show();
    } else if (code == kKeyFunction) {
        kb_get_byte();  // the function key's number goes nowhere
        code = kCancelled;
    } else {
        st.current = moved(uint16_t(code));
    }
    mark(kGreen);
    return code;
}

int16_t cus_pick_colour(int16_t* colour, int16_t kind) {
    const int16_t k = kind >= 0 && kind < kColourKinds ? kind : 0;
    std::snprintf(title_buffer, sizeof title_buffer, kTitleFormat, cus_colour_kind_names[k]);
    win_screen(title_buffer, 0, 0);
    st.rows = gr_colour_mode() == 2 ? 4 : 2;
    st.last_row = int16_t((st.rows - 1) * kColumns);
    st.width = 144;
    st.height = int16_t(kGridHeight / st.rows);
    for (int16_t i = 0; i < count(); ++i) {
        st.current = i;
        cus_colour_paint_cell(1, i);
    }
    st.current = *colour;
    // No SHIFT word left over from the previous run.
    st.event = EventRecord{};
    mark(kGreen);
    bz_beep(kBeepOpen);
    int16_t result = 0;
    do {
        ms_show(1);
        const uint16_t code = ev_read_key(&st.event);
        result = code == kEventMouse ? cus_colour_on_mouse() : cus_colour_on_key();
        st.event.code = uint16_t(result);
    } while (result != kAccepted && result != kCancelled);
    if (result == kAccepted) *colour = st.current;
    ms_show(0);
    return result;
}
