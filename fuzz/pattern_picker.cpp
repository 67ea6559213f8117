// The pattern picker's file read (the raw pattern file its set is loaded from), of both
// kinds. A failed read leaves the set alone; a file read whole is in the set as its
// bytes, and the raw writer's file of that set reads back the same; the picker then
// draws every pattern of the set (in sixteen colours where the board has them) and takes
// one within the tables, storing nothing it only drew.
#include <algorithm>
#include <cstring>
#include <string>

#include "fuzz/pattern_files.h"
#include "patterns/tile/tile_files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "toolkit/pattern_picker.h"

namespace {

constexpr size_t kLineBytes = sizeof(PatternSet::line_patterns);
constexpr size_t kLengthBytes = sizeof(PatternSet::tile_lengths);
constexpr size_t kTilesBytes = sizeof(PatternSet::tiles);

void make_seeds() {
    fuzz::Rig rig;
    PatternSet set{};
    for (int k = 0; k < kPatternCount; ++k) {
        set.line_patterns[k] = uint16_t(0xFFFF >> (k % 16));
        set.tile_lengths[k] = int16_t(k % 33);
        for (int i = 0; i < kTileBytes; ++i) set.tiles[k][i] = uint8_t(k ^ (i * 37));
    }
    tile_write_raw("TILES.KTP", set.tile_lengths, set.tiles);
}

// Both kinds through one call: the line read takes the file's first 200 bytes, the tile
// read 3400.
struct Kind {
    const char* extension;
    bool tiles;
};

int16_t choose(PatternSet& set, PathBlock& paths, bool tiles, int16_t mode) {
    uint8_t tile[kTileBytes];
    int16_t length = -1;
    uint16_t pattern = 0;
    const int16_t result = tiles ? patp_choose_tile(&set, &paths, tile, &length, "", "", mode)
                                 : patp_choose_line(&set, &paths, &pattern, "", "", mode);
    if (tiles && mode == 1 && result == kKeyReturn)
        fuzz::require(length >= 0 && length <= kTileBytes, "the chosen tile's length is 0-32");
    return result;
}

// The picker stores nothing it only draws: of the tables only the chosen tile may change,
// and only raised to four bytes, zeros past its old length.
void require_only_the_choice_raised(const PatternSet& shown, const PatternSet& set, const std::string& what) {
    const int k = set.current_tile;
    for (int j = 0; j < kPatternCount; ++j) {
        if (j == k && set.tile_lengths[j] != shown.tile_lengths[j]) {
            fuzz::require(shown.tile_lengths[j] < 4 && set.tile_lengths[j] == 4, what + ": the chosen tile raised to 4");
            const int old = std::max(0, int(shown.tile_lengths[j]));
            for (int i = 0; i < kTileBytes; ++i)
                fuzz::require(set.tiles[j][i] == (i >= old && i < 4 ? 0 : shown.tiles[j][i]),
                              what + ": the raised tile's bytes");
            continue;
        }
        fuzz::require(set.tile_lengths[j] == shown.tile_lengths[j] &&
                          std::memcmp(set.tiles[j], shown.tiles[j], kTileBytes) == 0,
                      what + ": tile " + std::to_string(j) + " kept as drawn");
    }
}

void check(const uint8_t* data, size_t size) {
    fuzz::put_file("IN.KLP", data, size);
    fuzz::put_file("IN.KTP", data, size);
    for (const Kind kind : {Kind{"KLP", false}, Kind{"KTP", true}}) {
        fuzz::Rig rig;
        PatternSet set, before;
        fuzz::mark_set(set);
        // The current numbers as a settings file may carry them.
        if (size >= 4) std::memcpy(kind.tiles ? &set.current_tile : &set.current_line, data + 2, 2);
        before = set;
        PathBlock paths{};
        std::strcpy(paths.names[kind.tiles ? kPathSlotTilePatterns : kPathSlotLinePatterns], "IN");
        const std::string what = std::string("the picker's ") + kind.extension + " read";
        const auto read = rig.run("key RETURN\n", [&] { return int(choose(set, paths, kind.tiles, 0)); });
        fuzz::require(read.has_value(), what + " waited for more than its message's one key");
        if (*read != kKeyReturn) {
            fuzz::require_same(&before, &set, sizeof set, "a failed " + what + " changed the set");
            continue;
        }
        const size_t words_at = kind.tiles ? offsetof(PatternSet, tile_lengths) : 0;
        const auto* got = reinterpret_cast<const uint8_t*>(&set);
        fuzz::require_same(data, got + words_at, kLineBytes, what + ": the words are the file's");
        if (kind.tiles) {
            fuzz::require_same(data + kLengthBytes, set.tiles, kTilesBytes, what + ": the tiles are the file's");
            fuzz::require(tile_write_raw("OUT.KTP", set.tile_lengths, set.tiles) == 0, "the raw tile file is written");
            PatternSet back = before;
            std::strcpy(paths.names[kPathSlotTilePatterns], "OUT");
            fuzz::require(choose(back, paths, true, 0) == kKeyReturn, "the saved tile file reads in the picker");
            fuzz::require_same(set.tile_lengths, back.tile_lengths, kLengthBytes + kTilesBytes,
                               "the picker's tiles read back");
        }
        // Sixteen colours where the board has them, so that short tiles are drawn raised.
        if (gr_has_16_colours() == 1) gr_set_colours(7, 0, 0, 2);
        const PatternSet shown = set;
        const auto picked = rig.run("key RETURN\n", [&] { return int(choose(set, paths, kind.tiles, 1)); });
        fuzz::require(picked == kKeyReturn, what + ": the picker takes a pattern");
        const int16_t current = kind.tiles ? set.current_tile : set.current_line;
        fuzz::require(current >= 0 && current < kPatternCount, what + ": the chosen number is 0-99");
        if (kind.tiles) require_only_the_choice_raised(shown, set, what);
    }
}

}  // namespace

const fuzz::Target fuzz::target = {nullptr, make_seeds, check};
