// tileedit's raw tile file. A failed read leaves the caller's set alone; an accepted file
// saved raw reads back the same; the editor, started on the file, shows every tile in
// the picker and ends only when the user quits.
#include "fuzz/pattern_files.h"
#include "patterns/tile/tile_editor.h"
#include "patterns/tile/tile_files.h"

namespace {

void make_seeds() { fuzz::make_tile_seeds(tile_write_raw, "KTP"); }

int read_raw(const char* name, PatternSet& set) { return tile_read_raw(name, set.tile_lengths, set.tiles); }

void check(const uint8_t*, size_t) {
    {
        fuzz::Rig rig;
        PatternSet before, set;
        fuzz::mark_set(before);
        if (!fuzz::tile_round_trip(rig, read_raw, tile_write_raw, "IN.KTP", "OUT.KTP", before, set, "raw tile file"))
            return;
    }
    fuzz::require_user_end(fuzz::run_program({"TILEEDIT", tile_main}, {"IN"},
                                             fuzz::kDataGetThenQuit),
                           "tileedit on the raw file");
}

}  // namespace

const fuzz::Target fuzz::target = {"IN.KTP", make_seeds, check};
