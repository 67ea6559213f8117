// tileedit's raw tile file. A failed read leaves the caller's set alone; an accepted file
// saved raw reads back the same; the editor, started on the file, shows every tile in
// the picker and ends only when the user quits.
#include "fuzz/pattern_files.h"
#include "patterns/tile/tile_editor.h"
#include "patterns/tile/tile_files.h"

namespace {

void make_seeds() { fuzz::make_tile_seeds(tile_write_raw, "KTP"); }

void check(const uint8_t*, size_t) {
    {
        fuzz::Rig rig;
        PatternSet set, before;
        fuzz::mark_set(set);
        before = set;
        const int result = fuzz::read_answered(rig, [&] { return tile_read_raw("IN.KTP", set.tile_lengths, set.tiles); });
        if (result != 0) {
            fuzz::require_same(&before, &set, sizeof set, "a failed raw tile read changed the set");
            return;
        }
        PatternSet back = before;
        fuzz::require(tile_write_raw("OUT.KTP", set.tile_lengths, set.tiles) == 0, "the raw tile file is written");
        fuzz::require(fuzz::read_answered(rig, [&] { return tile_read_raw("OUT.KTP", back.tile_lengths, back.tiles); }) == 0,
                      "the saved raw tile file reads");
        fuzz::require_same(set.tile_lengths, back.tile_lengths, sizeof set.tile_lengths, "raw tile lengths read back");
        fuzz::require_same(set.tiles, back.tiles, sizeof set.tiles, "raw tiles read back");
    }
    fuzz::require_user_end(fuzz::run_program({"TILEEDIT", tile_main}, {"IN"},
                                             fuzz::kDataGetThenQuit),
                           "tileedit on the raw file");
}

}  // namespace

const fuzz::Target fuzz::target = {"IN.KTP", make_seeds, check};
