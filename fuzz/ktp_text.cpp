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

// The file read with the editor in `planes` planes: the read's result, the set in `set`.
int read_in(fuzz::Rig& rig, int16_t planes, const char* name, PatternSet& set) {
    tile_state.planes = planes;
    return fuzz::read_answered(rig, [&] { return tile_read_text(name, set.tile_lengths, set.tiles); });
}

void check(const uint8_t*, size_t) {
    {
        fuzz::Rig rig;
        PatternSet before;
        fuzz::mark_set(before);
        PatternSet read[2] = {before, before};
        for (int mode = 0; mode < 2; ++mode) {
            const int16_t planes = int16_t(3 + mode);
            const std::string in_mode = " with " + std::to_string(planes) + " planes";
            if (read_in(rig, planes, "IN.TXT", read[mode]) != 0) {
                fuzz::require_same(&before, &read[mode], sizeof before,
                                        "a failed text tile read changed the set" + in_mode);
                return;
            }
            PatternSet& set = read[mode];
            fuzz::require(tile_write_text("OUT.TXT", set.tile_lengths, set.tiles) == 0,
                          "the text tile file is written");
            PatternSet back = before;
            fuzz::require(read_in(rig, planes, "OUT.TXT", back) == 0, "the saved text tile file reads" + in_mode);
            fuzz::require_same(set.tile_lengths, back.tile_lengths, sizeof set.tile_lengths,
                               "text tile lengths read back" + in_mode);
            fuzz::require_same(set.tiles, back.tiles, sizeof set.tiles, "text tiles read back" + in_mode);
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
