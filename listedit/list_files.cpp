// List files: two text lines per entry, a title and a program name, read and written as
// text streams through the suite's whole load and safe save; the file-name prompt and the
// Load and Save commands.
#include <cstring>

#include "listedit/list_editor.h"
#include "patterns/editor_shell.h"
#include "pc98/crt.h"
#include "platform/paths.h"
#include "platform/safe_files.h"
#include "platform/directory.h"
#include "platform/keyboard.h"
#include "platform/sjis.h"
#include "platform/text_screen.h"
#include "toolkit/file_prompt.h"
#include "toolkit/line_field.h"
#include "toolkit/message_box.h"
#include "toolkit/windows.h"

namespace {

constexpr int16_t kYes = 'Y';

// "<%sファイル名>"
const char kPromptTitle[] = "<%s\x83t\x83@\x83" "C\x83\x8B\x96\xBC>";

// A field ends in neither a blank nor the lead byte of a character whose trail byte is
// gone (cut off by the limit, a NUL or a blank): either would not read back as saved.
void end_field(char* buf) {
    for (size_t n = std::strlen(buf); n > 0; n = std::strlen(buf)) {
        if (sj_byte_class(buf, int16_t(n - 1)) == 1) buf[n - 1] = '\0';
        else if (buf[n - 1] == ' ') fld_trim_blanks(buf);
        else return;
    }
}

// One line of at most max bytes into buf (max + 1 bytes), without its line end, up to a
// NUL it holds (the field's end) and without a blank or cut character at its end. The rest
// of a longer line is read and dropped, so the next read starts at the next line. False at
// the end of the file.
bool read_line(char* buf, int max, pc98::crt::FILE* f) {
    int c = pc98::crt::fgetc(f);
    if (c == pc98::crt::kEOF) return false;
    int n = 0;
    for (; c != pc98::crt::kEOF && c != '\n'; c = pc98::crt::fgetc(f))
        if (n < max) buf[n++] = char(c);
    buf[n] = '\0';
    end_field(buf);
    return true;
}

void force_extension(int16_t kind) {
    path_set_extension(lst_segment().file_name, lst_kind_extensions[kind], kLstNameMax);
}

// The pattern of the kind's lists in the directory the name points at.
void make_kind_pattern(char* name, int16_t kind) {
    path_replace_name_max(name, "*.*", kLstNameMax);
    if (std::strlen(name) < 253) path_set_extension(name, lst_kind_extensions[kind], kLstNameMax);
}

// Puts the first plain file that the name lists in place of its name part.
void take_first_file(char* name) {
    int16_t state = 0;
    int16_t kind = 0;
    char entry[kDirNameSize];
    while (dir_next(name, &state, entry, &kind)) {
        if (kind != kDirFile) continue;
        path_replace_name_max(name, entry, kLstNameMax);
        return;
    }
}

// The table as a file is read into it, handed over once the whole file was read.
ListTable scratch;

// Entries from an empty table: the slots the file does not reach stay empty, and a title
// on the file's last line is an entry with an empty program (a blank last line is none).
bool read_entries(pc98::crt::FILE* f, void* into) {
    ListTable& t = *static_cast<ListTable*>(into);
    t = ListTable{};
    while (t.count < kListEntries) {
        if (!read_line(t.titles[t.count], kListTitleBytes - 1, f)) break;
        const bool whole = read_line(t.programs[t.count], kListProgramBytes - 1, f);
        if (!whole && t.titles[t.count][0] == '\0') break;
        ++t.count;
        if (!whole) break;
    }
    return true;
}

bool write_entries(pc98::crt::FILE* f, const void* from) {
    const ListTable& t = *static_cast<const ListTable*>(from);
    for (int16_t i = 0; i < t.count && i < kListEntries; ++i)
        if (pc98::crt::fprintf(f, "%s\n%s\n", t.titles[i], t.programs[i]) < 0) return false;
    return true;
}

// Reads the named file into the editor's table; once read, the table is a list of kind.
int16_t read_into_table(int16_t kind) {
    ListSegment& seg = lst_segment();
    ListTable& t = seg.table;
    if (lst_read_entries(seg.file_name, &t.count, t.titles, t.programs) != 0) return 1;
    lst_list_taken(kind);
    return 0;
}

}  // namespace

int16_t lst_read_entries(const char* path, int16_t* count, char (*titles)[kListTitleBytes],
                         char (*programs)[kListProgramBytes]) {
    if (msg_file_result(file_load(path, "r", read_entries, &scratch), kMsgReadError)) return 1;
    std::memcpy(titles, scratch.titles, sizeof scratch.titles);
    std::memcpy(programs, scratch.programs, sizeof scratch.programs);
    *count = scratch.count;
    return 0;
}

int16_t lst_read_file(int16_t kind) {
    if (kind == 2) return read_into_table(lst_kind_as_named(lst_segment().file_name));
    force_extension(kind);
    return read_into_table(kind);
}

int16_t lst_read_argument() {
    char* name = lst_segment().file_name;
    if (!path_exists(name)) {
        // The wildcard extension stands for the first list of a known kind under the
        // stem, else for the first file at all; room is left for the three letters that
        // replace the star.
        path_set_extension(name, "*", kLstNameMax - 2);
        if (lst_kind_of_file() == 2) take_first_file(name);
    }
    return lst_read_file(2);
}

int16_t lst_write_file(int16_t kind) {
    force_extension(kind);
    ListSegment& seg = lst_segment();
    const int16_t result = file_save(seg.file_name, "w", write_entries, &seg.table);
    return msg_file_result(result, kMsgWriteError);
}

int16_t lst_ask_file_name(int16_t kind) {
    int16_t columns = 0, rows = 0, font = 0;
    tv_get_mode(&columns, &rows, &font);
    int16_t y = int16_t((rows - 4) / 2);
    win_shadow(0, y, int16_t(columns - 1), int16_t(y + 2));
    win_panel(0, y, int16_t(columns - 1), int16_t(y + 2), 0x85, 0xE1, 0);
    tv_set_attr(0xA5);
    tv_locate(1, y);
    tv_printf(kPromptTitle, lst_kind_words[kind]);
    bz_beep(0x5FFF);
    char* name = lst_segment().file_name;
    if (fld_edit(1, int16_t(y + 1), name, int16_t(columns - 2), 0xE1, 0xE1, -1, 0,
                 kLstNameBytes) != kKeyReturn)
        return 1;
    switch (path_kind(name)) {
    case 1:
    case 2:
        make_kind_pattern(name, kind);
        [[fallthrough]];
    case 3:
        if (fsel_browse(name, lst_kind_words[kind]) != kKeyReturn) return 1;
        return kLstNameBrowsed;
    default:
        break;
    }
    // A name typed for any list is read as named, its extension giving its kind.
    if (kind != 2) force_extension(kind);
    return 0;
}

void lst_file_load(int16_t kind) {
    char* name = lst_segment().file_name;
    char kept[kLstNameBytes];
    std::memcpy(kept, name, kLstNameBytes);
    const int16_t asked = lst_ask_file_name(kind);
    if (asked != 1 && shell_may_discard()) {
        msg_show(kMsgReading);
        // A name from the browser is read as named: its own extension gives its kind.
        if (lst_read_file(asked == kLstNameBrowsed ? 2 : kind) == 0) return;
    }
    // The list was not replaced: the name goes on naming the list in memory, so that the
    // next Save does not offer the name of a file it never read.
    std::memcpy(name, kept, kLstNameBytes);
}

void lst_file_save(int16_t kind) {
    if (lst_ask_file_name(kind) == 1) return;
    force_extension(kind);
    if (path_exists(lst_segment().file_name) && msg_show(kMsgOverwrite) != kYes) return;
    msg_show(kMsgWriting);
    if (lst_write_file(kind) == 0) lst_list_taken(kind);
}
