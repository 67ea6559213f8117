// Pieces the pattern-file targets share: a pattern set filled with a mark that no read
// would produce by chance, the reading of a file with its failure message answered, and
// the editor program run over what was read.
#pragma once

#include <cstring>
#include <string>

#include "fuzz/rig.h"
#include "toolkit/pattern_set.h"

namespace fuzz {

// Every byte of the set a mark of its offset.
inline void mark_set(PatternSet& set) {
    auto* bytes = reinterpret_cast<uint8_t*>(&set);
    for (size_t i = 0; i < sizeof set; ++i) bytes[i] = uint8_t(0xA5 ^ i);
}

// Tile seeds in one form: an empty set as EMPTY.ext, and as RAMP.ext one whose tile k has
// length k % 33 and bytes counting up from 7 k.
inline void make_tile_seeds(int16_t (*write)(const char*, const int16_t*, const uint8_t (*)[kTileBytes]),
                            const std::string& ext) {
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

// The editor's menu as the user runs it after a load: Data Get (the picker draws every
// pattern of the set and RETURN takes the first), then Quit with Yes.
inline constexpr char kDataGetThenQuit[] = "key ESC\ntype G\nkey RETURN\nkey ESC\ntype Q\ntype Y\n";
// The text form read through the menu, under the name given.
inline std::string text_load_script(const std::string& name) {
    return "key ESC\ntype R\nkey ctrl+u\nkey ctrl+k\ntype " + name + "\nkey RETURN\n";
}

}  // namespace fuzz
