// lineedit's raw line file (see line_file_target.h).
#include "fuzz/line_file_target.h"

namespace {
const fuzz::LineFileForm raw = {"raw", "IN.KLP", line_read_raw, line_write_raw, {"IN"}, ""};
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::make_seeds_on_request([] { fuzz::make_line_seeds(raw); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzz_line_file(raw, data, size);
}
