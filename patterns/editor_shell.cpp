// The pattern editors' shell: start-up, the main loop with its menu, the name prompt and
// the file commands, the quit question and the path printer.
#include "patterns/editor_shell.h"

#include <cstdio>
#include <cstring>

#include "patterns/editor_cursor.h"
#include "pc98/machine.h"
#include "pc98/run_state.h"
#include "pc98/static_block.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/paths.h"
#include "platform/sjis.h"
#include "platform/text_screen.h"
#include "toolkit/file_prompt.h"
#include "toolkit/line_field.h"
#include "toolkit/message_box.h"
#include "toolkit/option_list.h"
#include "toolkit/pattern_picker.h"
#include "toolkit/tool_startup.h"
#include "toolkit/windows.h"

EventRecord tile_event;
PC98_RUN_STATE(tile_event);
int16_t tile_modified = 0;
PC98_RUN_STATE(tile_modified);
int16_t shell_colour_mode = 0;
PC98_RUN_STATE(shell_colour_mode);

namespace {

constexpr int16_t kPathMax = 256;
constexpr uint16_t kOpenBeep = 0x5FFF;
constexpr int16_t kAnswerYes = 89;

const char kPromptTitle[] = "<%s\x96\xBC>";  // "<%s名>"

const char* const kColourModeNames[3] = {
    "\x82\x57\x90\x46\x92\x86\x82\x57\x90\x46",                  // ８色中８色
    "\x82\x53\x82\x4F\x82\x58\x82\x55\x90\x46\x92\x86\x82\x57\x90\x46",  // ４０９６色中８色
    "\x82\x53\x82\x4F\x82\x58\x82\x55\x90\x46\x92\x86\x82\x50\x82\x55\x90\x46",  // ４０９６色中１６色
};

char* slot_of(const EditorShell* editor) { return tile_store()->paths.names[editor->path_slot]; }

// The text screen, graphics and mouse; 1 after a failure has been reported.
// One argument: a plain name is read at once in the raw form, anything else opens the
// raw File Load prompt showing it. A name longer than the slot holds, or one that cannot
// take the editor's extension within it, is refused as no file, so that a cut or
// unextended name never reads another file. A file that is there but cannot be read
// leaves the slot empty: the next Save does not offer to write over it.
void open_argument(const EditorShell* editor, const char* argument) {
    char name[kPathSlotSize] = {};
    if (std::strlen(argument) > size_t(kPathMax)) {
        msg_show(kMsgNoFile);
        return;
    }
    txt_copy(name, argument);
    if (!path_set_extension(name, editor->extension, kPathMax)) {
        msg_show(kMsgNoFile);
        return;
    }
    char* path = slot_of(editor);
    std::memcpy(path, name, kPathSlotSize);
    if (path_kind(path) != kPathPlain) {
        shell_file_load(editor, kFormRaw);
        return;
    }
    if (editor->read[kFormRaw](path) != 0 && path_exists(path)) path[0] = '\0';
}

void run_item(const EditorShell* editor, int16_t item) {
    if (item < 0 || item >= editor->item_count) return;
    switch (editor->items[item]) {
    case kShellDataGet: editor->data_get(); break;
    case kShellDataSet: editor->data_set(); break;
    case kShellColourMode:
        if (editor->colour_mode) editor->colour_mode();
        break;
    case kShellLoadRaw: shell_file_load(editor, kFormRaw); break;
    case kShellSaveRaw: shell_file_save(editor, kFormRaw); break;
    case kShellLoadText: shell_file_load(editor, kFormText); break;
    case kShellSaveText: shell_file_save(editor, kFormText); break;
    case kShellQuit: tile_confirm_quit(); break;
    default: break;
    }
}

// Escape or the right button: the menu, its command, then the whole screen again unless
// the quit was confirmed.
void menu_pass(const EditorShell* editor) {
    tile_event.code = 0;
    int16_t item = 0;
    const char* name = nullptr;
    if (editor->open_menu(-1, -1, &item, &name) == kKeyReturn) run_item(editor, item);
    if (tile_event.code != kKeyEsc) editor->draw_screen();
}

void main_loop(const EditorShell* editor) {
    while (tile_event.code != kKeyEsc) {
        ms_show(1);
        ev_read_key(&tile_event);
        tile_event.code = tile_event.code == kEventMouse ? editor->on_mouse() : editor->on_key();
        if (tile_event.code == kKeyEsc) menu_pass(editor);
    }
}

// The three-row strip across the middle of the screen with the kind word as its title.
int16_t draw_prompt_strip(const EditorShell* editor) {
    int16_t columns = 0, rows = 0, font = 0;
    tv_get_mode(&columns, &rows, &font);
    const int16_t y = int16_t((rows - 4) / 2);
    win_shadow(0, y, int16_t(columns - 1), int16_t(y + 2));
    win_panel(0, y, int16_t(columns - 1), int16_t(y + 2), 0x85, 0xE1, 0);
    tv_set_attr(0xA5);
    tv_printf_at(1, y, kPromptTitle, editor->kind_word);
    bz_beep(kOpenBeep);
    return y;
}

}  // namespace

constexpr pc98::StaticBlock<PatternStore> kPatternStoreBlock{"pattern store"};

PatternStore* tile_store() { return &kPatternStoreBlock.get(); }

int shell_main(const EditorShell* editor, int argc, char** argv) {
    tile_modified = 0;
    tile_event = EventRecord{};
    ecur_reset();
    shell_colour_mode = kToolBoardColours;
    if (tool_start(&shell_colour_mode, ecur_draw) != 0) return kToolStartFailed;
    // A file change from the pattern picker replaces the set as a Load does.
    patp_set_change_check(shell_may_discard);
    editor->reset();
    if (argc == 2) open_argument(editor, argv[1]);
    editor->draw_screen();
    bz_beep(kOpenBeep);
    tile_modified = 0;
    tile_event.code = 0;
    main_loop(editor);
    tool_shut_down();
    return 0;
}

int16_t shell_ask_file_name(const EditorShell* editor, int16_t form, char* path) {
    int16_t columns = 0, rows = 0, font = 0;
    tv_get_mode(&columns, &rows, &font);
    const int16_t y = draw_prompt_strip(editor);
    if (fld_edit(1, int16_t(y + 1), path, int16_t(columns - 2), 0xE1, 0xE1, -1, 0,
                 kPathSlotSize) != kKeyReturn)
        return 1;
    int16_t kind = path_kind(path);
    if (kind == kPathBlank || kind == kPathDir) {
        path_replace_name_max(path, "*.*", kPathMax);
        const bool fits = editor->raw_pattern_limit == 0 ||
                          std::strlen(path) < size_t(editor->raw_pattern_limit);
        if (form == kFormRaw && fits) path_set_extension(path, editor->extension, kPathMax);
        kind = kPathPattern;
    }
    if (kind == kPathPattern && fsel_browse(path, editor->kind_word) != kKeyReturn) return 1;
    if (form == kFormRaw) path_set_extension(path, editor->extension, kPathMax);
    return 0;
}

void shell_file_load(const EditorShell* editor, int16_t form) {
    char* path = slot_of(editor);
    char kept[kPathSlotSize];
    std::memcpy(kept, path, kPathSlotSize);
    if (shell_ask_file_name(editor, form, path) == 0 && shell_may_discard()) {
        msg_show(kMsgReading);
        if (editor->read[form](path) == 0) {
            if (editor->after_load) editor->after_load();
            return;
        }
    }
    // The set was not replaced: the slot goes on naming the data in memory, so that the
    // next Save does not offer the name of a file it never read.
    std::memcpy(path, kept, kPathSlotSize);
}

void shell_file_save(const EditorShell* editor, int16_t form) {
    char* path = slot_of(editor);
    const int16_t prompt_form = editor->save_prompt_text_form ? int16_t(kFormText) : form;
    if (shell_ask_file_name(editor, prompt_form, path) != 0) return;
    // A raw file always gets the editor's extension, whatever form the prompt took, so
    // that the command line and the raw Load find it.
    if (form == kFormRaw) path_set_extension(path, editor->extension, kPathMax);
    if (path_exists(path) && msg_show(kMsgOverwrite) != kAnswerYes) return;
    msg_show(kMsgWriting);
    if (editor->write[form](path) == 0) tile_modified = 0;
}

int16_t tile_open_menu(int16_t x, int16_t y, int16_t* value, const char** name) {
    return opt_choose(x, y, value, name, &tile_edit_menu);
}

int16_t line_open_menu(int16_t x, int16_t y, int16_t* value, const char** name) {
    return opt_choose(x, y, value, name, &line_edit_menu);
}

bool shell_may_discard() { return tile_modified != 1 || msg_show(kMsgAbortEdit) == kAnswerYes; }

int16_t tile_confirm_quit() {
    const int16_t answer = msg_show(kMsgQuit);
    if (answer == kAnswerYes) tile_event.code = kKeyEsc;
    return answer;
}

void shell_draw_frame(const char* title, const char* notice) {
    tv_show_cursor(0);
    ms_show(0);
    tv_clear();
    gr_clear();
    tv_set_attr(0x85);
    tv_blanks_at(0, 0, 80);
    tv_blanks_at(0, 23, 80);
    tv_put_string_at(51, 23, notice);
    tv_set_attr(0xA5);
    tv_put_string_at(1, 0, title);
    tv_set_attr(0xE5);
}

void tile_put_path_tail(int16_t column, int16_t row, const char* path, int16_t width) {
    const int n = int(std::strlen(path));
    const int start = n == kPathMax ? n - width : n < width ? 0 : n + 1 - width;
    char format[16];
    if (sj_byte_class(path, int16_t(start)) == 2) {
        std::snprintf(format, sizeof format, " %%-%2ds", width - 1);
        tv_printf_at(column, row, format, path + start + 1);
    } else {
        std::snprintf(format, sizeof format, "%%-%2ds", int(width));
        tv_printf_at(column, row, format, path + start);
    }
}

const char* tile_colour_mode_name(int16_t mode) {
    return mode >= 0 && mode <= 2 ? kColourModeNames[mode] : "";
}
