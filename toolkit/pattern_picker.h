// The pattern picker: the 100 line patterns or the 100 tiles of a pattern set as a 10 x 10
// grid of sample cells on the graphics screen, chosen with the cursor keys or the mouse;
// from the picker another raw pattern file can be loaded into the set. It works on the
// caller's PatternSet and PathBlock in place.
#pragma once

#include <cstdint>

#include "toolkit/path_block.h"
#include "toolkit/pattern_set.h"

// The kinds of pattern the picker shows.
enum : int16_t {
    kPickLines = 0,
    kPickTiles = 1,
};

#pragma pack(push, 1)
struct PatternPickerDescriptor {
    const char* title;              // the window title, built per call
    int16_t kind;                   // kPickLines or kPickTiles
    char* file_name;                // the PathBlock slot naming the pattern file
    const char* default_extension;  // "KLP" or "KTP"
    uint16_t* words;                // line_patterns or tile_lengths: 100 words
    uint8_t* tiles;                 // the set's tiles (tile kind only)
};
#pragma pack(pop)
static_assert(sizeof(PatternPickerDescriptor) == 2 + 5 * sizeof(void*));

// One record per kind, filled by the two entry operations before each run.
extern PatternPickerDescriptor patp_line_descriptor;
extern PatternPickerDescriptor patp_tile_descriptor;

// The sample cells: 56 x 32 pixels, the grid's top-left pixel at (40, 32).
inline constexpr int16_t kPickCellWidth = 56;
inline constexpr int16_t kPickCellHeight = 32;
inline constexpr int16_t kPickGridX = 40;
inline constexpr int16_t kPickGridY = 32;
inline constexpr int16_t kPickColumns = 10;
// Colours of a cell's frame: marked as current, and not.
inline constexpr int16_t kPickMarkColour = 4;
inline constexpr int16_t kPickFrameColour = 7;

// Runs the picker on the set's line patterns (PathBlock slot 3 names their file); on 13
// stores the chosen pattern into *pattern. Returns 13 or 27.
int16_t patp_choose_line(PatternSet* set, PathBlock* paths, uint16_t* pattern, const char* word1,
                         const char* word2, int16_t mode);
// The same on the tiles (slot 4); on 13 stores the chosen tile's length (0-32) into
// *length and its 32 bytes into tile. In sixteen colours a chosen tile shorter than four
// bytes is first raised to four in the set, zeros past its old length (patp_tile_raised).
int16_t patp_choose_tile(PatternSet* set, PathBlock* paths, uint8_t* tile, int16_t* length,
                         const char* word1, const char* word2, int16_t mode);

// True when the last patp_choose_tile raised its chosen tile in the set: a change of the set.
bool patp_tile_raised();

// Asked after the name of a file change is given and before the file replaces the set:
// false keeps the set, the name and the picker as they were. The editors set their
// discard question here; without one (the customizer) every change goes on.
void patp_set_change_check(bool (*check)());

// Mode 1 runs the picker from *current (brought into 0-99) and on 13 stores the chosen
// index there; any other mode only loads the descriptor's pattern file (13 read, 27 not).
int16_t patp_run(int16_t* current, PatternPickerDescriptor* descriptor, int16_t mode);
// Reads a raw pattern file into the running descriptor's tables: 0 when it was read whole
// (the tables replaced), 1 otherwise with the tables unchanged.
int16_t patp_load_file(const char* name);
// Asks for another file and loads it; 0 when the set now holds it, nonzero otherwise.
int16_t patp_change_file();

// The screen, the two handlers and the small operations of the picker.
void patp_draw();
int16_t patp_mouse();
int16_t patp_key();
void patp_mark(int16_t colour);
void patp_cell_origin(int16_t k, int16_t* x, int16_t* y);
