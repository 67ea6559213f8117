// The two line-file targets, one per form (raw, text). A failed read leaves the store's
// patterns alone; an accepted file saved in the same form reads back the same; lineedit,
// having loaded the file (from its command line or through its menu), shows every pattern
// in the picker and ends only when the user quits.
#pragma once

#include <vector>

#include "fuzz/pattern_files.h"
#include "patterns/editor_shell.h"
#include "patterns/line/line_files.h"
#include "patterns/line/line_main.h"

namespace fuzz {

struct LineFileForm {
    const char* name;  // "raw" or "text"
    const char* in;    // the input's file name
    int16_t (*read)(const char*);
    int16_t (*write)(const char*);
    std::vector<std::string> args;  // lineedit's command line and the script that loads
    std::string load_script;        // the input
};

inline uint16_t* store_lines() { return tile_store()->patterns.line_patterns; }
inline constexpr size_t kLineBytes = sizeof(PatternSet::line_patterns);

inline void fill_store_lines(uint16_t seed) {
    for (int i = 0; i < kPatternCount; ++i) store_lines()[i] = uint16_t(seed * (i + 1) ^ 0xA5C3);
}

// Seeds: an empty set and a mixed one, written in the form.
inline void make_line_seeds(const LineFileForm& form) {
    Rig rig;
    fill_store_lines(0);
    form.write("EMPTY.KLP");
    fill_store_lines(0x1F1F);
    form.write("MIXED.KLP");
}

// The input is on drive A: as form.in.
inline void fuzz_line_file(const LineFileForm& form) {
    const std::string what = std::string(form.name) + " line file";
    {
        Rig rig;
        fill_store_lines(0x3C5A);
        uint16_t before[kPatternCount], read[kPatternCount];
        std::memcpy(before, store_lines(), kLineBytes);
        if (read_answered(rig, [&] { return form.read(form.in); }) != 0) {
            require_same(before, store_lines(), kLineBytes, "a failed read of the " + what + " changed the patterns");
            return;
        }
        std::memcpy(read, store_lines(), kLineBytes);
        require(form.write("OUT.KLP") == 0, "the " + what + " is written");
        std::memcpy(store_lines(), before, kLineBytes);
        require(read_answered(rig, [&] { return form.read("OUT.KLP"); }) == 0, "the saved " + what + " reads");
        require_same(read, store_lines(), kLineBytes, "the patterns of the " + what + " read back");
    }
    require_user_end(run_program({"LINEEDIT", line_main}, form.args, form.load_script + kDataGetThenQuit),
                     "lineedit on the " + what);
}

}  // namespace fuzz
