// Pieces the pattern-file targets share: a pattern set filled with a mark that no read
// would produce by chance, the reading of a file with its failure message answered, a
// tile file's read and round trip, and the editor program run over what was read.
#pragma once

#include <cstring>
#include <functional>
#include <string>

#include "fuzz/rig.h"
#include "toolkit/pattern_set.h"

namespace fuzz {

// The tile writers' form.
using TileWriter = int16_t (*)(const char*, const int16_t*, const uint8_t (*)[kTileBytes]);
// A file read into a set by name: the read's result.
using TileRead = std::function<int(const char* name, PatternSet& set)>;

// Every byte of the set a mark of its offset.
inline void mark_set(PatternSet& set) {
    auto* bytes = reinterpret_cast<uint8_t*>(&set);
    for (size_t i = 0; i < sizeof set; ++i) bytes[i] = uint8_t(0xA5 ^ i);
}

// Tile seeds in one form: an empty set as EMPTY.ext, and as RAMP.ext one whose tile k has
// length k % 33 and bytes counting up from 7 k.
inline void make_tile_seeds(TileWriter write, const std::string& ext) {
    Rig rig;
    PatternSet set{};
    write(("EMPTY." + ext).c_str(), set.tile_lengths, set.tiles);
    for (int k = 0; k < kPatternCount; ++k) {
        set.tile_lengths[k] = int16_t(k % 33);
        for (int i = 0; i < kTileBytes; ++i) set.tiles[k][i] = uint8_t(k * 7 + i);
    }
    write(("RAMP." + ext).c_str(), set.tile_lengths, set.tiles);
}

// A read that shows a message on failure: its result (1 for a failure, whose message the
// script's one key answered).
inline int read_answered(Rig& rig, const std::function<int()>& read) {
    std::optional<int> result = rig.run("key RETURN\n", read);
    require(result.has_value(), "a read waited for more than its message's one key");
    return *result;
}

// The tile file `in` read into `set`, which starts as `before`: false when the read
// failed, which must have left the set as it was; else the set, written as `out`, reads
// back the same. `what` names the file in the findings.
inline bool tile_round_trip(Rig& rig, const TileRead& read, TileWriter write, const char* in, const char* out,
                            const PatternSet& before, PatternSet& set, const std::string& what) {
    set = before;
    if (read_answered(rig, [&] { return read(in, set); }) != 0) {
        require_same(&before, &set, sizeof set, "a failed read of the " + what + " changed the set");
        return false;
    }
    require(write(out, set.tile_lengths, set.tiles) == 0, "the " + what + " is written");
    PatternSet back = before;
    require(read_answered(rig, [&] { return read(out, back); }) == 0, "the saved " + what + " reads");
    require_same(set.tile_lengths, back.tile_lengths, sizeof set.tile_lengths, "the " + what + "'s lengths read back");
    require_same(set.tiles, back.tiles, sizeof set.tiles, "the " + what + "'s tiles read back");
    return true;
}

// The editor's menu as the user runs it after a load: Data Get (the picker draws every
// pattern of the set and RETURN takes the first), then Quit with Yes.
inline constexpr char kDataGetThenQuit[] = "key ESC\ntype G\nkey RETURN\nkey ESC\ntype Q\ntype Y\n";
// The text form read through the menu, under the name given.
inline std::string text_load_script(const std::string& name) {
    return "key ESC\ntype R\nkey ctrl+u\nkey ctrl+k\ntype " + name + "\nkey RETURN\n";
}

}  // namespace fuzz
