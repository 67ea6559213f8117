// lineedit's text line file (see line_file_target.h).
#include "fuzz/line_file_target.h"

namespace {
const fuzz::LineFileForm text = {"text", "IN.TXT", line_read_text, line_write_text, {},
                                 fuzz::text_load_script("IN.TXT")};

void check(const uint8_t*, size_t) { fuzz::fuzz_line_file(text); }

}  // namespace

const fuzz::Target fuzz::target = {"IN.TXT", [] { fuzz::make_line_seeds(text); }, check};
