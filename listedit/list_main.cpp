// The editor's start-up, its main loop with the menu, and its shut-down.
#include <cstring>

#include "listedit/list_editor.h"
#include "patterns/editor_cursor.h"
#include "patterns/editor_shell.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/paths.h"
#include "platform/text_screen.h"
#include "toolkit/message_box.h"
#include "toolkit/tool_startup.h"

namespace {

// The menu's items in order.
enum : int16_t { kGet, kSet, kLangLoad, kLangSave, kOptLoad, kOptSave, kQuit };

void reset_state() {
    std::memset(lst_current_title, 0, sizeof lst_current_title);
    lst_current_field = 0;
    lst_current_slot = 0;
    lst_picker_kind = 0;
    lst_modified = 0;
    lst_event = EventRecord{};
    lst_init_count_field();
    lst_segment().table.count = kListEntries;
}

// The one command-line argument: a name to read at once as named, or the Load prompt. A
// name longer than the editor holds is refused as no file, so that a cut name never reads
// another file. A file that is there but cannot be read leaves the name empty: the next
// Save does not offer to write over it.
void take_argument(const char* arg) {
    if (std::strlen(arg) > size_t(kLstNameMax)) {
        msg_show(kMsgNoFile);
        return;
    }
    ListSegment& seg = lst_segment();
    txt_copy(seg.file_name, arg);
    if (path_kind(seg.file_name) != 0) {
        lst_file_load(2);
        return;
    }
    if (lst_read_argument() != 0 && path_exists(seg.file_name)) seg.file_name[0] = '\0';
}

void run_item(int16_t item) {
    switch (item) {
    case kGet: lst_data_get(); break;
    case kSet: lst_data_set(); break;
    case kLangLoad: lst_file_load(0); break;
    case kLangSave: lst_file_save(0); break;
    case kOptLoad: lst_file_load(1); break;
    case kOptSave: lst_file_save(1); break;
    case kQuit:
        if (tile_confirm_quit() == 'Y') lst_event.code = kKeyEsc;
        break;
    default: break;
    }
}

void open_menu() {
    lst_event.code = 0;
    int16_t item = 0;
    const char* name = nullptr;
    if (lst_open_menu(-1, -1, &item, &name) == kKeyReturn) run_item(item);
    if (lst_event.code == kKeyEsc) return;
    lst_draw_screen();
    lst_paint_field(0xC5);
}

void main_loop() {
    while (lst_event.code != kKeyEsc) {
        ms_show(1);
        uint16_t code = ev_read_key(&lst_event);
        lst_event.code = code == kEventMouse ? lst_on_mouse() : lst_on_key();
        if (lst_event.code == kKeyEsc) open_menu();
    }
}

}  // namespace

int lst_main(int argc, char** argv) {
    ecur_reset();
    int16_t colour_mode = kToolBoardColours;
    if (tool_start(&colour_mode, ecur_draw) != 0) return kToolStartFailed;
    reset_state();
    if (argc == 2) take_argument(argv[1]);
    lst_draw_screen();
    bz_beep(0x5FFF);
    lst_current_field = 0;
    lst_modified = 0;
    lst_event.code = 0;
    lst_paint_field(0xC5);
    main_loop();
    tool_shut_down();
    return 0;
}
