// lineedit's raw line file (see line_file_target.h).
#include "fuzz/line_file_target.h"

namespace {
const fuzz::LineFileForm raw = {"raw", "IN.KLP", line_read_raw, line_write_raw, {"IN"}, ""};

void check(const uint8_t*, size_t) { fuzz::fuzz_line_file(raw); }

}  // namespace

const fuzz::Target fuzz::target = {"IN.KLP", [] { fuzz::make_line_seeds(raw); }, check};
