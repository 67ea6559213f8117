// Line-pattern files in their raw and text forms, through the machine's C library.
#include "patterns/line/line_files.h"

#include "patterns/editor_shell.h"
#include "patterns/line/line_model.h"
#include "pc98/crt.h"
#include "platform/numbers.h"
#include "toolkit/message_box.h"

namespace {

namespace crt = pc98::crt;

constexpr size_t kRawBytes = sizeof(PatternSet::line_patterns);
static_assert(kRawBytes == 200);
constexpr size_t kTextLine = 5;  // four digits and the line end

uint16_t* patterns() { return tile_store()->patterns.line_patterns; }

crt::FILE* open_or_report(const char* path, const char* mode) {
    crt::FILE* f = crt::fopen(path, mode);
    if (!f) msg_show(kMsgNoFile);
    return f;
}

int16_t fail(crt::FILE* f, int16_t message) {
    msg_show(message);
    crt::fclose(f);
    return 1;
}

}  // namespace

int16_t line_read_raw(const char* path) {
    crt::FILE* f = open_or_report(path, "rb");
    if (!f) return 1;
    if (crt::fread(patterns(), 1, kRawBytes, f) != kRawBytes) return fail(f, kMsgReadError);
    crt::fclose(f);
    line_after_load_reset();
    return 0;
}

int16_t line_read_text(const char* path) {
    crt::FILE* f = open_or_report(path, "rt");
    if (!f) return 1;
    uint16_t* p = patterns();
    for (int i = 0; i < kPatternCount; ++i) p[i] = 0;
    for (int i = 0; i < kPatternCount; ++i) {
        char digits[kTextLine - 1];
        if (crt::fread(digits, 1, sizeof digits, f) != sizeof digits) return fail(f, kMsgReadError);
        // The line end is not looked at; only the last line may go without it.
        if (crt::fgetc(f) == EOF && i != kPatternCount - 1) return fail(f, kMsgReadError);
        int16_t value = 0;
        num_parse_hex4(digits, &value);
        p[i] = uint16_t(value);
    }
    crt::fclose(f);
    line_after_load_reset();
    return 0;
}

int16_t line_write_raw(const char* path) {
    crt::FILE* f = open_or_report(path, "wb");
    if (!f) return 1;
    if (crt::fwrite(patterns(), 1, kRawBytes, f) != kRawBytes) return fail(f, kMsgWriteError);
    crt::fclose(f);
    tile_modified = 0;
    return 0;
}

int16_t line_write_text(const char* path) {
    crt::FILE* f = open_or_report(path, "wt");
    if (!f) return 1;
    const uint16_t* p = patterns();
    for (int i = 0; i < kPatternCount; ++i) {
        char line[kTextLine + 1];
        num_hex4(int16_t(p[i]), line);
        line[4] = '\n';
        if (crt::fwrite(line, 1, kTextLine, f) != kTextLine) return fail(f, kMsgWriteError);
    }
    crt::fclose(f);
    tile_modified = 0;
    return 0;
}
