#include "listedit/list_picker.h"

#include <cstring>

#include "listedit/list_editor.h"
#include "patterns/editor_shell.h"
#include "pc98/run_state.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/numbers.h"
#include "platform/text_screen.h"
#include "toolkit/file_prompt.h"
#include "toolkit/message_box.h"
#include "toolkit/windows.h"

const char lst_picker_hot_keys[kListEntries + 1] = "0123456789ABCDEFGHIJKL";

namespace {

constexpr int16_t kLastColumn = 78;
constexpr int16_t kFileRow = 23;
constexpr int16_t kFileColumns = 73;  // columns 6 to 78

ListPickerRecord pick_record;
PC98_RUN_STATE(pick_record);
char pick_title[64];
PC98_RUN_STATE(pick_title);

struct PickerState {
    ListPickerRecord* record;
    EventRecord event;
    int16_t selection;
    int16_t lines;
} ps;
PC98_RUN_STATE(ps);

void paint(int16_t attr) {
    if (ps.lines > 0)
        tv_fill_attr(3, int16_t(ps.selection + 1), kLastColumn, int16_t(ps.selection + 1), attr);
}

void draw() {
    win_screen(ps.record->title, 0, 0);
    tv_set_attr(0x85);
    tv_printf_at(1, kFileRow, "FILE:");
    tile_put_path_tail(6, kFileRow, ps.record->file_name, kFileColumns);
    tv_set_attr(0xE1);
    for (int16_t i = 0; i < ps.lines; ++i) {
        // A title wider than its row is cut at the window's last column.
        tv_locate(1, int16_t(i + 1));
        tv_printf("%c ", lst_picker_hot_keys[i]);
        tv_put_string_padded(ps.record->titles[i], kLastColumn - 2);
        tv_fill_attr(2, int16_t(i + 1), 2, int16_t(i + 1), 0xF1);
    }
    ps.selection = 0;
    bz_beep(0x5FFF);
}

int16_t read_file(const char* path) {
    int16_t n = 0;
    if (lst_read_entries(path, &n, ps.record->titles, ps.record->programs) != 0) return 1;
    ps.lines = n;
    *ps.record->count = n;
    // The file replaced the table: a list of the kind its extension gives. The current
    // entry's fields are not the file's, so the modified flag stays as it was.
    lst_picker_kind = lst_kind_as_named(path);
    return 0;
}

int16_t other_file() {
    char scratch[kLstNameBytes];
    std::memcpy(scratch, ps.record->file_name, kLstNameBytes);
    scratch[kLstNameBytes - 1] = '\0';
    if (fsel_prompt(scratch, ps.record->extension, ps.record->title) != 0) return 1;
    // The file replaces the list as a Load does: unsaved edits are asked about first.
    if (!shell_may_discard()) return 1;
    if (read_file(scratch) == 0) std::memcpy(ps.record->file_name, scratch, kLstNameBytes);
    return 0;
}

void select(int16_t line) {
    paint(0xE1);
    ps.selection = line;
}

uint16_t on_mouse() {
    int16_t col = 0, row = 0;
    gr_pixel_to_cell(ps.event.x, ps.event.y, &col, &row);
    if (col >= 3 && col <= kLastColumn && row >= 1 && row <= ps.lines) {
        if (ps.event.left) return kKeyReturn;
        if (row - 1 != ps.selection) select(int16_t(row - 1));
    } else if (row == kFileRow && col >= 6 && col <= kLastColumn && ps.event.left) {
        other_file();
        draw();
    }
    return ps.event.right ? uint16_t(kKeyEsc) : kEventMouse;
}

uint16_t on_key() {
    uint16_t code = ps.event.code;
    // With no lines there is nothing to select or choose.
    if (ps.lines == 0 && (code == 0x0D || code == 0x18 || code == 0x05)) return 0;
    switch (code) {
    case 0x18:
        select(ps.selection + 1 >= ps.lines ? 0 : int16_t(ps.selection + 1));
        return code;
    case 0x05:
        select(ps.selection <= 0 ? int16_t(ps.lines > 0 ? ps.lines - 1 : 0)
                                 : int16_t(ps.selection - 1));
        return code;
    case 0x01:
        help_show();
        return code;
    case 0x02:
        kb_get_byte();
        return kKeyEsc;
    case 0x06:
        other_file();
        draw();
        return code;
    default:
        break;
    }
    if (code < 0x100) {
        for (int16_t i = 0; i < ps.lines; ++i) {
            if (!txt_equal_nocase(char(code), lst_picker_hot_keys[i])) continue;
            select(i);
            paint(0xC5);
            return kKeyReturn;
        }
    }
    return code;
}

}  // namespace

int16_t lst_picker_run(int16_t* slot, ListPickerRecord* record, int16_t mode) {
    ps.record = record;
    if (mode != 1) return read_file(record->file_name) == 0 ? kKeyReturn : kKeyEsc;
    ps.lines = *record->count;
    if (ps.lines < 0) ps.lines = 0;
    if (ps.lines > kListEntries) ps.lines = kListEntries;
    draw();
    if (ps.lines == 0) {
        if (other_file() != 0) return kKeyEsc;
        draw();
    }
    ps.event.code = 0;
    while (ps.event.code != kKeyReturn && ps.event.code != kKeyEsc) {
        paint(0xC5);
        ms_show(1);
        uint16_t code = ev_read_key(&ps.event);
        ps.event.code = code == kEventMouse ? on_mouse() : on_key();
    }
    if (ps.event.code == kKeyReturn) *slot = ps.selection;
    ms_show(0);
    return int16_t(ps.event.code);
}

int16_t lst_pick_slot(int16_t kind, const char* word, int16_t* slot) {
    std::strcpy(pick_title, lst_kind_words[kind]);
    std::strcat(pick_title, word);
    ListSegment& seg = lst_segment();
    pick_record = {pick_title, seg.file_name, lst_kind_extensions[kind], &seg.table.count,
                   seg.table.titles, seg.table.programs};
    return lst_picker_run(slot, &pick_record, 1);
}
