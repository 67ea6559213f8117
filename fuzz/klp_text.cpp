// lineedit's text line file (see line_file_target.h).
#include "fuzz/line_file_target.h"

namespace {
const fuzz::LineFileForm text = {"text", "IN.TXT", line_read_text, line_write_text, {},
                                 fuzz::text_load_script("IN.TXT")};
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::make_seeds_on_request([] { fuzz::make_line_seeds(text); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzz_line_file(text, data, size);
}
