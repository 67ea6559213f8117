// tileedit's text tile file, read in both colour modes (three and four planes). A failed
// read leaves the caller's set alone; an accepted file saved as text reads back the same
// in the mode it was read in; both modes find the same records (the same bytes, the same
// empty slots); the editor that loaded the file through its menu shows every tile and
// ends only when the user quits.
#include "fuzz/pattern_files.h"
#include "patterns/tile/tile_editor.h"
#include "patterns/tile/tile_files.h"
#include "patterns/tile/tile_model.h"

namespace {

void make_seeds() { fuzz::make_tile_seeds(tile_write_text, "TXT"); }

int read_text(const char* name, PatternSet& set) { return tile_read_text(name, set.tile_lengths, set.tiles); }

void check(const uint8_t*, size_t) {
    {
        fuzz::Rig rig;
        PatternSet before;
        fuzz::mark_set(before);
        PatternSet read[2];
        // The editor's colour mode: three planes, then four.
        for (int mode = 0; mode < 2; ++mode) {
            tile_state.planes = int16_t(3 + mode);
            const std::string what = "text tile file read with " + std::to_string(tile_state.planes) + " planes";
            if (!fuzz::tile_round_trip(rig, read_text, tile_write_text, "IN.TXT", "OUT.TXT", before, read[mode], what))
                return;
        }
        fuzz::require_same(read[0].tiles, read[1].tiles, sizeof read[0].tiles,
                           "the tiles read in the two colour modes");
        for (int k = 0; k < kPatternCount; ++k)
            fuzz::require((read[0].tile_lengths[k] == 0) == (read[1].tile_lengths[k] == 0),
                          "slot " + std::to_string(k) + " empty in one colour mode only");
    }
    fuzz::require_user_end(fuzz::run_program({"TILEEDIT", tile_main}, {},
                                             fuzz::text_load_script("IN.TXT") + fuzz::kDataGetThenQuit),
                           "tileedit on the text file");
}

}  // namespace

const fuzz::Target fuzz::target = {"IN.TXT", make_seeds, check};
