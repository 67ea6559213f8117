// The graphics layer's state, its start and end, screen and colour modes, palettes, the
// cell and pixel conversions, and the two paths by which every graphics call reaches the
// ROM package or the graphics BIOS.
#include <cstring>

#include "pc98/cpu.h"
#include "pc98/machine.h"
#include "pc98/run_state.h"
#include "pc98/static_block.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"

namespace {

constexpr uint16_t kRomSeg = 0xF990;      // the package's entry table
constexpr uint16_t kRomEntriesOff = 0x0004;
constexpr uint8_t kIntInit = 0xA0;
constexpr uint8_t kIntScreen = 0xA1;
constexpr uint8_t kIntColours = 0xA3;
constexpr uint8_t kIntPalette = 0xA4;
constexpr uint8_t kBiosInt = 0x18;
constexpr uint8_t kIdleVector = 0xC5;
constexpr uint8_t kIret = 0xCF;

constexpr uint16_t kModeFlipFlopPort = 0x68;
constexpr uint8_t kBrightnessHigh = 0x08;
constexpr uint8_t kBrightnessLow = 0x09;
constexpr uint8_t kBoard16Bits = 0x07;

constexpr GraphicsState initial_state() {
    GraphicsState s{};
    s.lines = 200;
    s.colours = 8;
    s.planes = 3;
    return s;
}

// The register records of the interrupt calls; the segment registers are read at start.
pc98::Regs gr_regs;
PC98_RUN_STATE(gr_regs);
pc98::SRegs gr_sregs;
PC98_RUN_STATE(gr_sregs);
// Set while the error hook runs, so that a failing call made by the hook itself only
// returns its status.
bool gr_in_hook = false;
PC98_RUN_STATE(gr_in_hook);

void copy_block_to_work_segment() {
    pc98::FarPtr at(gr_work_segment(), kGrBlockOffset);
    std::memcpy(pc98::host_of(at), gr_call_block.bytes, sizeof gr_call_block.bytes);
}

void call_with_block(uint8_t n) {
    gr_sregs.ds = gr_work_segment();
    gr_regs.x.bx = kGrBlockOffset;
    pc98::int86x(n, &gr_regs, &gr_regs, &gr_sregs);
}

// Points every vector of the ROM's entry table at its handler in segment F990h.
void hook_rom_vectors() {
    uint16_t count = pc98::peekw(pc98::FarPtr(kRomSeg, 0));
    for (uint16_t i = 0; i < count; ++i) {
        pc98::FarPtr entry(kRomSeg, uint16_t(kRomEntriesOff + i * 4));
        uint8_t vector = uint8_t(pc98::peekw(entry));
        pc98::setvect(vector, pc98::FarPtr(kRomSeg, pc98::peekw(entry + 2)));
    }
}

// A single interrupt-return instruction in static data, for vector C5h.
constexpr pc98::StaticBlock<uint8_t> kIdleHandlerBlock{"gr_idle_handler"};

void point_idle_vector() {
    pc98::FarPtr handler = kIdleHandlerBlock.far();
    pc98::pokeb(handler, kIret);
    pc98::setvect(kIdleVector, handler);
}

}  // namespace

GraphicsState gr_state = initial_state();
PC98_RUN_STATE(gr_state);
GraphicsCallBlock gr_call_block{};
PC98_RUN_STATE(gr_call_block);

const PaletteTable gr_default_palette_table = {{
    0, 1, 2, 3, 4, 5, 6, 7,
    0x000, 0x00F, 0x0F0, 0x0FF, 0xF00, 0xF0F, 0xFF0, 0xFFF,
    0x000, 0x00F, 0x0F0, 0x0FF, 0xF00, 0xF0F, 0xFF0, 0xFFF,
    0x777, 0x00A, 0x0A0, 0x0AA, 0xA00, 0xA0A, 0xAA0, 0xAAA,
}};

constexpr pc98::StaticBlock<uint8_t[kGrScratchBytes]> kWorkAreaBlock{"gr_work_area"};

uint16_t gr_work_segment() {
    pc98::FarPtr area = kWorkAreaBlock.far();
    return uint16_t(area.linear() / 16 + 1);
}

int16_t gr_init() {
    gr_state = initial_state();
    pc98::segread(&gr_sregs);
    hook_rom_vectors();
    point_idle_vector();
    return gr_package_call(kIntInit, kGrCallInit);
}

void gr_term() {
    gr_set_200line_brightness(1);
    gr_set_colours(7, 0, 0, 0);
    gr_set_screen(3, 0, 1, 1);
    gr_clear();
    gr_set_screen(3, 0, 0, 1);
    gr_clear();
}

int16_t gr_screen_mode() { return gr_state.screen_mode; }
int16_t gr_lines() { return gr_state.lines; }
int16_t gr_colour_mode() { return gr_state.colour_mode; }
int16_t gr_colours() { return gr_state.colours; }
int16_t gr_planes() { return gr_state.planes; }

int16_t gr_set_screen(int16_t mode, int16_t sw, int16_t active_page, int16_t display_page) {
    gr_call_block.set_byte(0, uint8_t(mode));
    gr_call_block.set_byte(1, uint8_t(sw));
    gr_call_block.set_byte(2, uint8_t(active_page));
    gr_call_block.set_byte(3, uint8_t(display_page));
    int16_t status = gr_package_call(kIntScreen, kGrCallScreen);
    if (status != 0) return status;
    gr_state.screen_mode = mode;
    if (mode >= 2) {
        gr_state.lines = 400;
        pc98::outp(kModeFlipFlopPort, kBrightnessHigh);
    } else {
        gr_state.lines = 200;
        gr_set_200line_brightness(gr_state.brightness_200);
    }
    return 0;
}

int16_t gr_set_colours(int16_t foreground, int16_t background, int16_t border,
                       int16_t colour_mode) {
    // Recorded first: a failed call has still chosen the mode.
    gr_state.colour_mode = colour_mode;
    gr_state.colours = colour_mode == 2 ? 16 : 8;
    gr_state.planes = colour_mode == 2 ? 4 : 3;
    gr_call_block.set_byte(1, uint8_t(background));
    gr_call_block.set_byte(2, uint8_t(border));
    gr_call_block.set_byte(3, uint8_t(foreground));
    gr_call_block.set_byte(4, uint8_t(colour_mode));
    return gr_package_call(kIntColours, kGrCallColours);
}

int16_t gr_set_palette(int16_t index, int16_t colour) {
    gr_call_block.set_byte(0, uint8_t(index));
    gr_call_block.set_word(1, uint16_t(colour));
    return gr_package_call(kIntPalette, kGrCallPalette);
}

void gr_set_200line_brightness(int16_t flag) {
    pc98::outp(kModeFlipFlopPort, flag == 1 ? kBrightnessHigh : kBrightnessLow);
    gr_state.brightness_200 = flag;
}

int16_t gr_has_16_colours() {
    uint8_t caps = pc98::peekb(pc98::FarPtr(pc98::layout::kBiosWorkSeg, pc98::layout::kDisplayCapOff));
    return (caps & kBoard16Bits) == kBoard16Bits ? 1 : 0;
}

void gr_copy_default_palettes(PaletteTable* destination) {
    std::memcpy(destination, &gr_default_palette_table, sizeof(PaletteTable));
}

void gr_set_error_hook(GraphicsErrorHook hook) { gr_state.error_hook = hook; }

int16_t gr_package_call(int16_t interrupt, int16_t call_id) {
    copy_block_to_work_segment();
    call_with_block(uint8_t(interrupt));
    int16_t status = gr_regs.h.ah;
    if (status != 0 && gr_state.error_hook && !gr_in_hook) {
        // Cleared however the hook leaves (it may end the program by throwing).
        struct Guard {
            Guard() { gr_in_hook = true; }
            ~Guard() { gr_in_hook = false; }
        } guard;
        gr_state.error_hook(call_id, status);
    }
    return status;
}

void gr_bios_call(int16_t function, int16_t plane) {
    copy_block_to_work_segment();
    gr_regs.h.ah = uint8_t(function);
    gr_regs.h.ch = plane == 1 ? 0x80 : plane == 2 ? 0x90 : 0xA0;
    call_with_block(kBiosInt);
}

void gr_pixel_to_cell(int16_t x, int16_t y, int16_t* column, int16_t* row) {
    *column = int16_t(x / (640 / tv_columns()));
    *row = int16_t(y / (gr_lines() / tv_rows()));
}

void gr_cell_to_pixel(int16_t column, int16_t row, int16_t anchor, int16_t* x, int16_t* y) {
    int w = 640 / tv_columns(), h = gr_lines() / tv_rows();
    int px = column * w, py = row * h;
    switch (anchor % 3) {
        case 1: px += w / 2 - 1; break;
        case 2: px += w - 1; break;
        default: break;
    }
    switch (anchor / 3) {
        case 1: py += h / 2 - 1; break;
        case 2: py += h - 1; break;
        default: break;
    }
    *x = int16_t(px);
    *y = int16_t(py);
}
