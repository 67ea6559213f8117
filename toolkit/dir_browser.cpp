// The full-screen directory browser: a path edited on row 1, the directory it names
// listed in a grid of five columns, and a picked entry turned into the next path.
#include <cstring>

#include "pc98/cpu.h"
#include "pc98/run_state.h"
#include "platform/directory.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "platform/text_screen.h"
#include "toolkit/file_prompt.h"
#include "toolkit/grid_list.h"
#include "toolkit/line_field.h"
#include "toolkit/message_box.h"
#include "toolkit/windows.h"

namespace {

constexpr int16_t kPathBound = kFselPathSize - 1;
constexpr int16_t kAttrNormal = 0xE1, kAttrCursor = 0xC5, kAttrStatus = 0x85;
constexpr int16_t kListLeft = 1, kListTop = 3, kListRight = 78, kListBottom = 22;
constexpr int16_t kCurrentDirWidth = 57;  // after "カレントディレクトリ:" up to column 78
constexpr uint16_t kStateField = 0;

GridDescriptor grid;
PC98_RUN_STATE(grid);

void set_up_grid() {
    grid.left = 4;
    grid.top = 3;
    grid.right = 75;
    grid.bottom = 22;
    grid.page_x = 71;
    grid.page_y = 23;
    grid.columns = 5;
    grid.pitch = 15;
    grid.cursor_width = 12;
    grid.items = fsel_buffer().entries[0];
    grid.stride = kFselSlotSize;
    grid.count = 0;
    grid.selected = 0;
    grid.attr_normal = kAttrNormal;
    grid.attr_cursor = kAttrCursor;
}

void copy_path(char* dst, const char* src) {
    std::strncpy(dst, src, kPathBound);
    dst[kPathBound] = '\0';
}

// Row 2: the DOS current directory as the browser opens, its end kept in view.
void print_current_directory(char* work) {
    copy_path(work, "*.*");
    dir_check_path(work);
    path_dir(work);
    char tail[kCurrentDirWidth + 1];
    fsel_path_tail(tail, work, kCurrentDirWidth);
    tv_set_attr(kAttrStatus);
    // カレントディレクトリ:%-57s
    tv_printf_at(1, 2, "\x83\x4a\x83\x8c\x83\x93\x83\x67\x83\x66\x83\x42\x83\x8c\x83\x4e\x83\x67"
                       "\x83\x8a:%-57s",
                 tail);
}

bool is_current_entry(const char* name) {
    return std::strcmp(name, ".") == 0 || std::strcmp(name, ".\\") == 0;
}

// The names of the listing into the slots, subdirectories first; the index of the first
// file, or the count when there is none.
int16_t read_entries(const char* pattern) {
    FselBuffer& b = fsel_buffer();
    int16_t state = 0, kind = 0, first_file = -1;
    fsel_entry_count = 0;
    while (fsel_entry_count < kFselMaxEntries &&
           dir_next(pattern, &state, fsel_name_buffer, &kind) == 1) {
        if (is_current_entry(fsel_name_buffer)) continue;
        if (kind == kDirFile && first_file < 0) first_file = fsel_entry_count;
        std::memcpy(b.entries[fsel_entry_count], fsel_name_buffer, kFselSlotSize);
        b.entries[fsel_entry_count][kFselSlotSize - 1] = '\0';
        ++fsel_entry_count;
    }
    return first_file < 0 ? fsel_entry_count : first_file;
}

void sort_entries(int16_t from, int16_t to) {
    sort_table(pc98::far_of(fsel_buffer().entries[from]), kFselSlotSize, int16_t(to - from),
               fsel_compare_names, fsel_swap_names);
}

// The chosen entry in place of the path's name part, keeping the pattern for a directory.
void take_entry(char* work, const char* entry) {
    char saved[kFselPathSize];
    path_name(work, saved);
    path_replace_name_max(work, entry, kPathBound);
    if (path_kind(work) != kPathPlain) path_replace_name_max(work, saved, kPathBound);
    dir_check_path(work);
}

}  // namespace

void fsel_list() {
    char* work = fsel_buffer().path;
    dir_check_path(work);  // list what the path means in full
    const int16_t first_file = read_entries(work);
    fsel_show_free(work[0]);
    if (fsel_entry_count == 0) {
        tv_clear_box(kListLeft, kListTop, kListRight, kListBottom, kAttrNormal);
        bz_beep(kBeepOpen);
        return;
    }
    if (first_file > 0 && first_file < fsel_entry_count) {
        sort_entries(0, first_file);
        sort_entries(first_file, fsel_entry_count);
    } else {
        sort_entries(0, fsel_entry_count);
    }
    tv_clear_box(kListLeft, kListTop, kListRight, kListBottom, kAttrNormal);
    grid.items = fsel_buffer().entries[0];
    grid.count = fsel_entry_count;
    if (grid_select(&grid) == kKeyReturn) take_entry(work, fsel_buffer().entries[grid.selected]);
    bz_beep(kBeepOpen);
}

int16_t fsel_browse(char* path, const char* title) {
    set_up_grid();
    fsel_entry_count = 0;
    win_screen(title, 0, 0);
    char* work = fsel_buffer().path;
    print_current_directory(work);
    tv_set_attr(kAttrNormal);
    tv_put_string_at(71, 23, "\x5b\x81\xa3\x5d\x5b\x81\xa5\x5d");  // [▲][▼]

    copy_path(work, path);
    uint16_t state = kKeyDown;
    if (dir_check_path(work) == kCheckFile) {
        bz_beep(kBeepOpen);
        state = kStateField;
    }
    for (;;) {
        if (state == kKeyDown) fsel_list();
        state = uint16_t(fld_edit(1, 1, work, 78, kAttrCursor, kAttrNormal, -1, 0, kFselPathSize));
        if (state == kKeyReturn) {
            const int16_t check = dir_check_path(work);
            if (check == kCheckFile) {
                std::memcpy(path, work, std::strlen(work) + 1);
                return kKeyReturn;
            }
            state = check == kCheckList ? uint16_t(kKeyDown) : kStateField;
            if (check == kCheckInvalid) msg_show(kMsgNoFile);
        } else if (state == kKeyEsc) {
            return kKeyEsc;
        }
    }
}
