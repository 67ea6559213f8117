// The converter's main program.
#include "cnv_main.h"

#include <cstring>

#include "console_texts.h"
#include "conversion.h"
#include "names.h"
#include "pc98/crt.h"
#include "pc98/run_state.h"
#include "screen_writer.h"
#include "source_reader.h"
#include "workspace.h"

namespace crt = pc98::crt;

namespace {

char g_source[kCnvNameBuffer];
PC98_RUN_STATE(g_source);
char g_dest[kCnvNameBuffer];
PC98_RUN_STATE(g_dest);

void say(const char* text) { crt::fputs(text, crt::stdout_stream()); }

// One failure line, and the failure status.
int fail(const char* line) {
    say(line);
    return 1;
}

bool is_blank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// One word of standard input, as "%s" reads it, but never cut: 0 with the word in buf,
// 1 at the end of input before a word or for a word longer than a name may be.
int16_t read_word(char* buf) {
    crt::fflush(crt::stdout_stream());
    int c;
    do c = crt::getchar(); while (c != crt::kEOF && is_blank(c));
    if (c == crt::kEOF) return 1;
    size_t n = 0;
    bool too_long = false;
    for (; c != crt::kEOF && !is_blank(c); c = crt::getchar()) {
        if (n < size_t(kCnvNameMax)) buf[n++] = char(c);
        else too_long = true;
    }
    buf[n] = '\0';
    return too_long ? 1 : 0;
}

// 0 with a name in buf, 1 when the argument does not fit.
int16_t take_argument(char* buf, const char* arg) {
    if (std::strlen(arg) > size_t(kCnvNameMax)) return 1;
    std::strcpy(buf, arg);
    return 0;
}

// Step 2 of the dialogue and the names' checks, before anything is opened.
int get_names(int argc, char** argv) {
    bool from_args = argc == 3;
    if (!from_args) say(cnv_text::kAskSource);
    if ((from_args ? take_argument(g_source, argv[1]) : read_word(g_source)) ||
        !cnv_name_takes_extension(g_source, "KVE"))
        return fail(cnv_text::kReadFailed);
    if (!from_args) say(cnv_text::kAskDest);
    if ((from_args ? take_argument(g_dest, argv[2]) : read_word(g_dest)) ||
        !cnv_name_takes_extension(g_dest, "KVR"))
        return fail(cnv_text::kWriteFailed);
    return 0;
}

int convert(int argc, char** argv) {
    say(cnv_text::kBanner);
    say(cnv_text::kNotice);
    if (get_names(argc, argv)) return 1;
    crt::printf(cnv_text::kEcho, g_source, g_dest);
    say(cnv_text::kReading);
    int16_t version = 0;
    if (cnv_read_source(g_source, &version)) return fail(cnv_text::kReadFailed);
    crt::printf(cnv_text::kExpanding, version / 10, version % 10);
    cnv_convert_header_cells();
    ScreenData& screen = cnv_workspace().screen;
    screen.palette_count = cnv_workspace().old_header.colour_mode == 2 ? 16 : 8;
    if (cnv_expand_objects()) return fail(cnv_text::kExpandFailed);
    say(cnv_text::kWriting);
    if (cnv_write_screen_file(g_dest)) return fail(cnv_text::kWriteFailed);
    say(cnv_text::kDone);
    return 0;
}

}  // namespace

int cnv_main(int argc, char** argv) {
    cnv_workspace().screen.objects.limit = kSdConverterLimit;
    int status = convert(argc, argv);
    // The host side of the table is freed on every way out, so nothing leaks.
    sd_free_objects(cnv_workspace().screen.objects);
    return status;
}
