// Line-pattern files in their raw and text forms, through the suite's safe save and whole
// load.
#include "patterns/line/line_files.h"

#include <cstring>

#include "patterns/editor_shell.h"
#include "patterns/line/line_model.h"
#include "patterns/text_record.h"
#include "pc98/crt.h"
#include "platform/numbers.h"
#include "platform/safe_files.h"
#include "toolkit/message_box.h"

namespace {

namespace crt = pc98::crt;

constexpr size_t kRawBytes = sizeof(PatternSet::line_patterns);
static_assert(kRawBytes == 200);
constexpr size_t kTextLine = 5;  // four digits and the line end

// The patterns as a file is read into them, handed over once the whole file was read.
uint16_t scratch[kPatternCount];

uint16_t* patterns() { return tile_store()->patterns.line_patterns; }

bool read_raw(crt::FILE* f, void* into) { return file_read_exact(f, into, kRawBytes); }

// Each line four hexadecimal digits and its line end, which only the last line may go
// without; a line out of that shape makes the file damaged.
bool read_text(crt::FILE* f, void* into) {
    auto* p = static_cast<uint16_t*>(into);
    for (int i = 0; i < kPatternCount; ++i) {
        int32_t value = 0;
        if (!trec_hex(f, 4, &value) || !trec_line_end(f, i == kPatternCount - 1)) return false;
        p[i] = uint16_t(value);
    }
    return true;
}

bool write_raw(crt::FILE* f, const void* from) { return file_write_exact(f, from, kRawBytes); }

bool write_text(crt::FILE* f, const void* from) {
    const auto* p = static_cast<const uint16_t*>(from);
    for (int i = 0; i < kPatternCount; ++i) {
        char line[kTextLine + 1];
        num_hex4(int16_t(p[i]), line);
        line[4] = '\n';
        if (!file_write_exact(f, line, kTextLine)) return false;
    }
    return true;
}

int16_t load(const char* path, const char* mode, FileReader read) {
    if (msg_file_result(file_load(path, mode, read, scratch), kMsgReadError)) return 1;
    std::memcpy(patterns(), scratch, kRawBytes);
    line_after_load_reset();
    return 0;
}

int16_t save(const char* path, const char* mode, FileWriter write) {
    if (msg_file_result(file_save(path, mode, write, patterns()), kMsgWriteError)) return 1;
    tile_modified = 0;
    return 0;
}

}  // namespace

int16_t line_read_raw(const char* path) { return load(path, "rb", read_raw); }
int16_t line_read_text(const char* path) { return load(path, "rt", read_text); }
int16_t line_write_raw(const char* path) { return save(path, "wb", write_raw); }
int16_t line_write_text(const char* path) { return save(path, "wt", write_text); }
