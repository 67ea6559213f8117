// tileedit's raw tile file. A failed read leaves the caller's set alone; an accepted file
// saved raw reads back the same; the editor, started on the file, shows every tile in
// the picker and ends only when the user quits.
#include "fuzz/pattern_files.h"
#include "patterns/tile/tile_editor.h"
#include "patterns/tile/tile_files.h"

namespace {

void make_seeds() {
    fuzz::Rig rig;
    PatternSet set{};
    tile_write_raw("EMPTY.KTP", set.tile_lengths, set.tiles);
    for (int k = 0; k < kPatternCount; ++k) {
        set.tile_lengths[k] = int16_t(k % 33);
        for (int i = 0; i < kTileBytes; ++i) set.tiles[k][i] = uint8_t(k * 7 + i);
    }
    tile_write_raw("RAMP.KTP", set.tile_lengths, set.tiles);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::make_seeds_on_request(make_seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::reset_drive();
    fuzz::put_file("IN.KTP", data, size);
    int result;
    {
        fuzz::Rig rig;
        PatternSet set, before;
        fuzz::mark_set(set);
        before = set;
        result = fuzz::read_answered(rig, [&] { return tile_read_raw("IN.KTP", set.tile_lengths, set.tiles); });
        if (result != 0) {
            fuzz::note_partial_read(&before, &set, sizeof set, "a failed raw tile read changed the set");
            return 0;
        }
        PatternSet back = before;
        fuzz::require(tile_write_raw("OUT.KTP", set.tile_lengths, set.tiles) == 0, "the raw tile file is written");
        fuzz::require(fuzz::read_answered(rig, [&] { return tile_read_raw("OUT.KTP", back.tile_lengths, back.tiles); }) == 0,
                      "the saved raw tile file reads");
        fuzz::require_same(set.tile_lengths, back.tile_lengths, sizeof set.tile_lengths, "raw tile lengths read back");
        fuzz::require_same(set.tiles, back.tiles, sizeof set.tiles, "raw tiles read back");
    }
    fuzz::require_user_end(fuzz::run_program({"TILEEDIT", tile_main, fuzz::attach_video}, {"IN"},
                                             fuzz::kDataGetThenQuit),
                           "tileedit on the raw file");
    return 0;
}
