// The pattern picker: its screen of sample cells, its key and mouse handlers, and the
// loading of a raw pattern file into the set.
#include "toolkit/pattern_picker.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "pc98/cpu.h"
#include "pc98/crt.h"
#include "pc98/machine.h"
#include "pc98/run_state.h"
#include "pc98/static_block.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/paths.h"
#include "platform/safe_files.h"
#include "platform/shapes.h"
#include "platform/text_screen.h"
#include "toolkit/file_prompt.h"
#include "toolkit/message_box.h"
#include "toolkit/windows.h"

PatternPickerDescriptor patp_line_descriptor = {nullptr, kPickLines, nullptr, "KLP", nullptr,
                                                nullptr};
PatternPickerDescriptor patp_tile_descriptor = {nullptr, kPickTiles, nullptr, "KTP", nullptr,
                                                nullptr};
PC98_RUN_STATE(patp_line_descriptor);
PC98_RUN_STATE(patp_tile_descriptor);

namespace {

constexpr int kTitleSize = 82;
constexpr int kWordBytes = kPatternCount * 2;
constexpr int kTileTableBytes = kPatternCount * kTileBytes;
constexpr int16_t kFileLineWidth = 73;  // the name after "FILE:" up to column 78
constexpr int16_t kNumberColumn = 71;
constexpr int16_t kStatusAttr = 0x85;
constexpr int16_t kLineColour = 5;
constexpr int16_t kFileRow = 23, kFileFirstColumn = 6, kFileLastColumn = 78;
constexpr int16_t kCellCount = kPatternCount;
constexpr int16_t kPlaneRow = 4;  // one row of a tile in sixteen colours
constexpr int16_t kGridRight = kPickGridX + kPickColumns * kPickCellWidth - 1;    // 599
constexpr int16_t kGridBottom = kPickGridY + kPickColumns * kPickCellHeight - 1;  // 351

char title_buffer[kTitleSize];
PC98_RUN_STATE(title_buffer);
PatternPickerDescriptor* running = &patp_line_descriptor;
PC98_RUN_STATE(running);
// Asked before a file change replaces the set; none lets every change go on.
bool (*change_check)() = nullptr;
PC98_RUN_STATE(change_check);
// Whether the last tile chosen was raised to four bytes in the set.
bool tile_raised = false;
PC98_RUN_STATE(tile_raised);
int16_t current_cell = 0;
PC98_RUN_STATE(current_cell);
EventRecord picker_event;
PC98_RUN_STATE(picker_event);
// Raw file bytes land here first, so that a short file leaves the tables as they were.
uint8_t scratch[kWordBytes + kTileTableBytes];
PC98_RUN_STATE(scratch);

// The raw forms: a line-pattern file is the words, a tile-pattern file the words (its
// lengths) and the tiles.
bool read_words(pc98::crt::FILE* f, void* into) { return file_read_exact(f, into, kWordBytes); }
bool read_tiles(pc98::crt::FILE* f, void* into) {
    return file_read_exact(f, into, kWordBytes + kTileTableBytes);
}

// The name being asked for, in machine memory as the prompt's buffer.
constexpr pc98::StaticBlock<char[kFselPathSize]> kFileNameBlock{"patp_file_name"};
char* patp_file_name() { return kFileNameBlock.get(); }

// One tile copied where the graphics package can reach it by segment:offset.
constexpr pc98::StaticBlock<uint8_t[kTileBytes]> kTileBlock{"patp_tile"};
uint8_t* tile_scratch() { return kTileBlock.bytes(); }

int16_t clamp_index(int16_t k) { return std::clamp<int16_t>(k, 0, kCellCount - 1); }
int16_t clamp_length(int16_t n) { return std::clamp<int16_t>(n, 0, kTileBytes); }

void build_title(const char* format, const char* word1, const char* word2) {
    std::snprintf(title_buffer, sizeof title_buffer, format, word1, word2);
}

void print_file_line() {
    char tail[kFileLineWidth + 1];
    fsel_path_tail(tail, running->file_name, kFileLineWidth);
    tv_set_attr(kStatusAttr);
    tv_printf_at(1, kFileRow, "FILE:%-73s", tail);
}

// Sixteen colours take four plane bytes a row: a tile of a shorter (clamped) length is
// raised to four, zeros past its length; whether it was.
bool raise_to_plane_row(uint8_t* tile, int16_t& length) {
    if (gr_colour_mode() != 2 || length >= kPlaneRow) return false;
    std::memset(tile + length, 0, size_t(kPlaneRow - length));
    length = kPlaneRow;
    return true;
}

void draw_cell(int16_t k) {
    int16_t x, y;
    patp_cell_origin(k, &x, &y);
    const int16_t x2 = int16_t(x + kPickCellWidth - 1), y2 = int16_t(y + kPickCellHeight - 1);
    if (running->kind == kPickLines) {
        gr_line(x, int16_t(y + 15), x2, int16_t(y + 15), kLineColour, 1,
                int16_t(running->words[k]));
        gr_framed_box(x, y, x2, y2, kPickFrameColour, 1, 0, 0, 0, nullptr);
        return;
    }
    // A shorter tile is drawn from a copy raised to four bytes and stays as it is in the set.
    uint8_t* tile = tile_scratch();
    std::memcpy(tile, running->tiles + k * kTileBytes, kTileBytes);
    int16_t length = clamp_length(int16_t(running->words[k]));
    raise_to_plane_row(tile, length);
    gr_framed_box(x, y, x2, y2, kPickFrameColour, 1, 4, 0, length, tile);
}

bool in_grid(int16_t x, int16_t y) {
    return x >= kPickGridX && x <= kGridRight && y >= kPickGridY && y <= kGridBottom;
}

void redraw() {
    patp_draw();
    patp_mark(kPickMarkColour);
}

// Makes cell k current, moving the mark.
void move_to(int16_t k) {
    ms_show(0);
    patp_mark(kPickFrameColour);
    current_cell = k;
    patp_mark(kPickMarkColour);
}

int16_t step_cell(int16_t code, int16_t k) {
    switch (code) {
        case kKeyDown: return int16_t((k + kPickColumns) % kCellCount);
        case kKeyUp: return int16_t((k + kCellCount - kPickColumns) % kCellCount);
        case kKeyRight: return int16_t((k + 1) % kCellCount);
        case kKeyLeft: return int16_t((k + kCellCount - 1) % kCellCount);
        default: return k;
    }
}

}  // namespace

void patp_cell_origin(int16_t k, int16_t* x, int16_t* y) {
    *x = int16_t(kPickGridX + kPickCellWidth * (k % kPickColumns));
    *y = int16_t(kPickCellHeight * (k / kPickColumns + 1));
}

void patp_mark(int16_t colour) {
    int16_t x, y;
    patp_cell_origin(current_cell, &x, &y);
    gr_framed_box(x, y, int16_t(x + kPickCellWidth - 1), int16_t(y + kPickCellHeight - 1), colour,
                  1, 0, 0, 0, nullptr);
    if (colour == kPickMarkColour) {
        tv_set_attr(kStatusAttr);
        tv_printf_at(kNumberColumn, 0, "(No.%3d)", current_cell + 1);
    }
}

void patp_draw() {
    win_screen(running->title, 0, 0);
    print_file_line();
    ms_show(0);
    for (int16_t k = 0; k < kCellCount; ++k) draw_cell(k);
    bz_beep(kBeepOpen);
}

int16_t patp_key() {
    const uint16_t code = picker_event.code;
    ms_show(0);
    patp_mark(kPickFrameColour);
    int16_t result = int16_t(code);
    if (code == kKeyDown || code == kKeyUp || code == kKeyRight || code == kKeyLeft) {
        current_cell = step_cell(int16_t(code), current_cell);
    } else if (code == kKeyIns) {
        patp_change_file();
        patp_draw();
    } else if (code == kKeyHelp) {
        help_show();
    } else if (code == kKeyFunction) {
        kb_get_byte();
        result = kKeyEsc;
    }
    patp_mark(kPickMarkColour);
    return result;
}

int16_t patp_mouse() {
    const EventRecord& e = picker_event;
    if (in_grid(e.x, e.y)) {
        const int16_t k = int16_t(((e.y - kPickGridY) / kPickCellHeight) * kPickColumns +
                                  (e.x - kPickGridX) / kPickCellWidth);
        if (k != current_cell) move_to(k);
        if (e.left == -1) return kKeyReturn;
    } else if (e.left == -1) {
        int16_t col, row;
        gr_pixel_to_cell(e.x, e.y, &col, &row);
        if (row == kFileRow && col >= kFileFirstColumn && col <= kFileLastColumn) {
            patp_change_file();
            redraw();
        }
    }
    return e.right == -1 ? int16_t(kKeyEsc) : int16_t(kEventMouse);
}

int16_t patp_load_file(const char* name) {
    char opened[kFselPathSize];
    std::strncpy(opened, name, kFselPathSize - 1);
    opened[kFselPathSize - 1] = '\0';
    path_set_extension(opened, running->default_extension, kFselPathSize - 1);
    const FileReader read = running->kind == kPickTiles ? read_tiles : read_words;
    if (msg_file_result(file_load(opened, "rb", read, scratch), kMsgReadError)) return 1;
    // The words are little-endian in the file and in memory alike.
    std::memcpy(running->words, scratch, kWordBytes);
    if (running->kind == kPickTiles)
        std::memcpy(running->tiles, scratch + kWordBytes, kTileTableBytes);
    return 0;
}

int16_t patp_change_file() {
    char* name = patp_file_name();
    std::strncpy(name, running->file_name, kFselPathSize - 1);
    name[kFselPathSize - 1] = '\0';
    if (fsel_prompt(name, running->default_extension, running->title) != 0) return 1;
    path_set_extension(name, running->default_extension, kFselPathSize - 1);
    if (change_check && !change_check()) return 1;
    if (patp_load_file(name) != 0) return 1;
    std::memcpy(running->file_name, name, kFselPathSize);
    return 0;
}

void patp_set_change_check(bool (*check)()) { change_check = check; }

bool patp_tile_raised() { return tile_raised; }

int16_t patp_run(int16_t* current, PatternPickerDescriptor* descriptor, int16_t mode) {
    running = descriptor;
    if (mode != 1) return patp_load_file(descriptor->file_name) == 0 ? kKeyReturn : kKeyEsc;
    current_cell = clamp_index(*current);
    redraw();
    int16_t result;
    do {
        ms_show(1);
        ev_read_key(&picker_event);
        result = picker_event.code == kEventMouse ? patp_mouse() : patp_key();
    } while (result != kKeyReturn && result != kKeyEsc);
    if (result == kKeyReturn) *current = current_cell;
    ms_show(0);
    return result;
}

int16_t patp_choose_line(PatternSet* set, PathBlock* paths, uint16_t* pattern, const char* word1,
                         const char* word2, int16_t mode) {
    // グラフィック%sラインパターン%s
    build_title("\x83\x4f\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4e%s\x83\x89\x83\x43\x83\x93"
                "\x83\x70\x83\x5e\x81\x5b\x83\x93%s",
                word1, word2);
    PatternPickerDescriptor& d = patp_line_descriptor;
    d.title = title_buffer;
    d.file_name = paths->names[kPathSlotLinePatterns];
    d.words = set->line_patterns;
    d.tiles = nullptr;
    const int16_t result = patp_run(&set->current_line, &d, mode);
    if (result == kKeyReturn) *pattern = set->line_patterns[clamp_index(set->current_line)];
    return result;
}

int16_t patp_choose_tile(PatternSet* set, PathBlock* paths, uint8_t* tile, int16_t* length,
                         const char* word1, const char* word2, int16_t mode) {
    // グラフィック%sタイルパターン%s
    build_title("\x83\x4f\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4e%s\x83\x5e\x83\x43\x83\x8b"
                "\x83\x70\x83\x5e\x81\x5b\x83\x93%s",
                word1, word2);
    PatternPickerDescriptor& d = patp_tile_descriptor;
    d.title = title_buffer;
    d.file_name = paths->names[kPathSlotTilePatterns];
    d.words = reinterpret_cast<uint16_t*>(set->tile_lengths);
    d.tiles = &set->tiles[0][0];
    tile_raised = false;
    const int16_t result = patp_run(&set->current_tile, &d, mode);
    if (result == kKeyReturn) {
        const int16_t k = clamp_index(set->current_tile);
        // The chosen tile takes the four bytes a row needs in sixteen colours.
        int16_t raised = clamp_length(set->tile_lengths[k]);
        if (mode == 1 && raise_to_plane_row(set->tiles[k], raised)) {
            set->tile_lengths[k] = raised;
            tile_raised = true;
        }
        *length = clamp_length(set->tile_lengths[k]);
        std::memcpy(tile, set->tiles[k], kTileBytes);
    }
    return result;
}
