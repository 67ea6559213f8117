// The bus mouse driver and the customizer's exclusive-or pointer. The handler is the only
// code that touches the mouse hardware, the drawn position and the drawer once the driver
// runs; the main flow writes requests and waits for the next interrupt to apply them.
#include "platform/mouse.h"

#include <utility>

#include "pc98/cpu.h"
#include "pc98/run_state.h"

namespace {

constexpr uint16_t kPortData = 0x7FD9;     // buttons and the selected nibble
constexpr uint16_t kPortOutput = 0x7FDD;   // latch, nibble select, interrupt disable
constexpr uint16_t kPortControl = 0x7FDF;  // mode word and bit set/reset
constexpr uint16_t kPortRate = 0xBFDB;
constexpr uint16_t kMasterCommand = 0x00, kMasterMask = 0x02;
constexpr uint16_t kSlaveCommand = 0x08, kSlaveMask = 0x0A;
constexpr uint8_t kMouseVector = 0x15;

constexpr uint8_t kNoMouse = 0xFF;
constexpr uint8_t kMode = 0x90;
constexpr uint8_t kLatchSet = 0x0F, kLatchClear = 0x0E;
constexpr uint8_t kInterruptOff = 0x09, kInterruptOn = 0x08;
constexpr uint8_t kLeftBit = 0x80, kRightBit = 0x20;
constexpr uint8_t kSelectXLow = 0x80, kSelectXHigh = 0xA0, kSelectYLow = 0xD0,
                  kSelectYHigh = 0xE0;
constexpr uint8_t kEndOfInterrupt = 0x20, kReadInService = 0x0B;
constexpr uint8_t kCascadeMaskBit = 0x80, kMouseMaskBit = 0x20;

pc98::FarPtr ms_saved_vector;
PC98_RUN_STATE(ms_saved_vector);

uint8_t read_nibble(uint8_t select) {
    pc98::outp(kPortOutput, select);
    return uint8_t(pc98::inp(kPortData) & 0x0F);
}

int16_t read_count(uint8_t low, uint8_t high) {
    return int8_t(uint8_t(read_nibble(low) | read_nibble(high) << 4));
}

int16_t clamp(int16_t v, int16_t lo, int16_t hi) {
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
}

void read_buttons() {
    ms_state.left = (pc98::inp(kPortData) & kLeftBit) ? 0 : int16_t(-1);
    ms_state.right = (pc98::inp(kPortData) & kRightBit) ? 0 : int16_t(-1);
}

void apply_visibility() {
    if (ms_state.shown == ms_state.show_request) return;
    ms_state.drawer(ms_state.drawn_x, ms_state.drawn_y, ms_state.show_request);
    ms_state.shown = ms_state.show_request;
}

// Moves the drawn position by the counters, or takes over a position request when the
// mouse is still. True when the position changed.
bool apply_movement() {
    int16_t dx = read_count(kSelectXLow, kSelectXHigh);
    int16_t dy = read_count(kSelectYLow, kSelectYHigh);
    if (dx == 0 && dy == 0) {
        if (ms_state.x == ms_state.drawn_x && ms_state.y == ms_state.drawn_y) return false;
        ms_state.drawn_x = ms_state.x;
        ms_state.drawn_y = ms_state.y;
        return true;
    }
    ms_state.drawn_x = clamp(int16_t(ms_state.drawn_x + dx), ms_state.min_x, ms_state.max_x);
    ms_state.drawn_y = clamp(int16_t(ms_state.drawn_y + dy), ms_state.min_y, ms_state.max_y);
    return true;
}

// The master is ended only when the slave has nothing else in service: another slave
// handler still running ends the cascade itself.
void end_of_interrupt() {
    pc98::outp(kSlaveCommand, kEndOfInterrupt);
    pc98::outp(kSlaveCommand, kReadInService);
    if (pc98::inp(kSlaveCommand) == 0) pc98::outp(kMasterCommand, kEndOfInterrupt);
}

}  // namespace

MouseState ms_state = kMouseStartState;
PC98_RUN_STATE(ms_state);
int16_t ms_tick = 0;
PC98_RUN_STATE(ms_tick);
int16_t ms_xor_last_show = 0;
PC98_RUN_STATE(ms_xor_last_show);

// Shape 0: the arrow, 18 rows and 14 blank ones. Shape 1 is not used.
const uint8_t ms_cursor_shapes[2][32][2] = {{
    {0x80, 0x00}, {0xE0, 0x00}, {0x78, 0x00}, {0x7E, 0x00}, {0x7F, 0x80}, {0x3F, 0xE0},
    {0x3F, 0xF8}, {0x3F, 0xFE}, {0x1F, 0xFF}, {0x1F, 0xFC}, {0x1F, 0xF0}, {0x0F, 0xF0},
    {0x0F, 0xF8}, {0x0F, 0xFC}, {0x07, 0x3E}, {0x07, 0x1F}, {0x06, 0x0E}, {0x02, 0x04},
}};

int16_t ms_init() {
    if (pc98::inp(kPortData) == kNoMouse) return 1;
    pc98::outp(kPortControl, kMode);
    pc98::outp(kPortRate, 0x00);
    pc98::outp(kPortControl, kLatchSet);
    ms_saved_vector = pc98::getvect(kMouseVector);
    pc98::setvect(kMouseVector, pc98::far_proc(ms_interrupt));
    pc98::outp(kPortControl, kLatchClear);
    pc98::outp(kMasterMask, uint8_t(pc98::inp(kMasterMask) & ~kCascadeMaskBit));
    pc98::outp(kSlaveMask, uint8_t(pc98::inp(kSlaveMask) & ~kMouseMaskBit));
    pc98::outp(kPortControl, kInterruptOn);
    ms_state.drawer = ms_null_drawer;
    return 0;
}

void ms_term() {
    pc98::outp(kPortControl, kInterruptOff);
    uint8_t slave = uint8_t(pc98::inp(kSlaveMask) | kMouseMaskBit);
    pc98::outp(kSlaveMask, slave);
    if (slave == 0xFF) pc98::outp(kMasterMask, uint8_t(pc98::inp(kMasterMask) | kCascadeMaskBit));
    pc98::setvect(kMouseVector, ms_saved_vector);
}

void ms_set_cursor_drawer(CursorDrawer drawer) {
    ms_state.drawer = drawer;
}

void ms_show(int16_t flag) {
    ms_state.show_request = flag;
    ms_wait_tick();
}

void ms_get_state(int16_t* x, int16_t* y, int16_t* left, int16_t* right) {
    *x = ms_state.x;
    *y = ms_state.y;
    *left = ms_state.left;
    *right = ms_state.right;
}

void ms_set_position(int16_t x, int16_t y) {
    ms_state.x = x;
    ms_state.y = y;
    ms_wait_tick();
}

void ms_set_range(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    ms_state.min_x = x1;
    ms_state.min_y = y1;
    ms_state.max_x = x2;
    ms_state.max_y = y2;
}

// The spin loops let the machine run its interrupts while they wait.
void ms_wait_release() {
    int16_t x, y, left, right;
    for (;;) {
        ms_get_state(&x, &y, &left, &right);
        if (left == 0 && right == 0) return;
        pc98::idle();
    }
}

void ms_wait_tick() {
    ms_tick = 0;
    while (ms_tick == 0) pc98::idle();
}

void ms_interrupt() {
    read_buttons();
    apply_visibility();
    const int16_t ox = ms_state.drawn_x, oy = ms_state.drawn_y;
    const bool moved = apply_movement();
    ms_state.x = ms_state.drawn_x;
    ms_state.y = ms_state.drawn_y;
    if (ms_state.shown == 1 && moved) {
        ms_state.drawer(ox, oy, 0);
        ms_state.drawer(ms_state.drawn_x, ms_state.drawn_y, 1);
    }
    pc98::outp(kPortControl, kLatchSet);
    pc98::outp(kPortControl, kLatchClear);
    end_of_interrupt();
    ms_tick = 1;
}

void ms_null_drawer(int16_t, int16_t, int16_t) {}

namespace {

constexpr uint16_t kCursorPlaneSegs[3] = {0xA800, 0xB000, 0xB800};  // blue, red, green
constexpr int kRowBytes = 80;
constexpr int kPlaneRows = 400;
constexpr int kPlaneBytes = kRowBytes * kPlaneRows;

// Exclusive-ors one 24-bit span into the three planes at (row, column c), writing only
// the bytes whose columns lie on the screen.
void xor_span(int row, int c, const uint8_t span[3]) {
    for (uint16_t seg : kCursorPlaneSegs) {
        uint8_t* plane = pc98::mem().span(pc98::FarPtr(seg, 0), kPlaneBytes);
        for (int k = 0; k < 3; ++k)
            if (c + k >= 0 && c + k < kRowBytes) plane[row * kRowBytes + c + k] ^= span[k];
    }
}

}  // namespace

void ms_xor_cursor(int16_t x, int16_t y, int16_t show) {
    if (show == ms_xor_last_show) return;
    ms_xor_last_show = show;
    // Floor division, so that a pointer left of the screen keeps its visible part.
    const int c = x >> 3, s = x & 7;
    for (int r = 0; r < 32; ++r) {
        const int row = y + r;
        if (row >= kPlaneRows) break;
        if (row < 0) continue;
        const uint32_t bits = uint32_t(ms_cursor_shapes[0][r][0] << 8 | ms_cursor_shapes[0][r][1])
                              << (8 - s);
        const uint8_t span[3] = {uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
        xor_span(row, c, span);
    }
}
