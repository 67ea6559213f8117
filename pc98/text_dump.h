// The text screen as UTF-8 text, and the dump files of a run (PREFIX.txt, PREFIX-NAME.txt
// and a PNG beside each when the video side can compose the screen).
#pragma once

#include <functional>
#include <string>

#include "machine.h"

namespace pc98 {

inline constexpr int kDumpLines = 25;

// The text screen read from text video memory: kDumpLines lines, each ended by '\n' and
// covering `columns` columns (80 or 40). A double-width character appears once for its
// two cells, except a double-width line piece, whose right cell shows the line of its
// right arm or a blank; empty, blank and secret cells are spaces; a code without a Unicode
// form is "?" for each column it covers. Rows from `rows` on (20-row mode) are blank lines.
std::string text_screen_utf8(const Memory& mem, int columns = 80, int rows = 25);

// The same for the machine's current text mode.
std::string text_screen_utf8(Machine& m);

// Writes the dumps of a run under a path prefix; an empty prefix writes nothing.
class DumpWriter {
public:
    using PngWriter = std::function<void(const std::string& path)>;

    DumpWriter(Machine& m, std::string prefix, PngWriter write_png = nullptr);

    // PREFIX-NAME.txt (and .png).
    void snap(const std::string& name);
    // PREFIX.txt (and .png), once: later calls write nothing.
    void write_final();

private:
    void write(const std::string& base);

    Machine& m_;
    std::string prefix_;
    PngWriter write_png_;
    bool final_written_ = false;
};

}  // namespace pc98
