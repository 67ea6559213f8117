// The editor's data segment, its state and the list kinds.
#include "listedit/list_editor.h"
#include "patterns/editor_shell.h"
#include "pc98/cpu.h"
#include "pc98/machine.h"
#include "pc98/run_state.h"
#include "pc98/static_block.h"

const char* const lst_kind_words[kLstKinds] = {
    "\x8C\xBE\x8C\xEA\x95\xCF\x8A\xB7\x88\xEA\x97\x97",          // 言語変換一覧
    "\x83I\x83v\x83V\x83\x87\x83\x93\x88\xEA\x97\x97",           // オプション一覧
    "\x88\xEA\x97\x97",                                          // 一覧
};
const char* const lst_kind_extensions[kLstKinds] = {"KLG", "KOP", "*"};

char lst_current_title[kListTitleBytes];
PC98_RUN_STATE(lst_current_title);
int16_t lst_current_field;
PC98_RUN_STATE(lst_current_field);
int16_t lst_current_slot;
PC98_RUN_STATE(lst_current_slot);
int16_t lst_picker_kind;
PC98_RUN_STATE(lst_picker_kind);
int16_t& lst_modified = tile_modified;
EventRecord& lst_event = tile_event;
NumericField lst_count_field;
PC98_RUN_STATE(lst_count_field);

constexpr pc98::StaticBlock<ListSegment> kSegmentBlock{"lst_segment"};

ListSegment& lst_segment() { return kSegmentBlock.get(); }

void lst_init_count_field() {
    lst_count_field = NumericField{};
    lst_count_field.x = 3;
    lst_count_field.y = 13;
    lst_count_field.hex = 0;
    lst_count_field.is_unsigned = 1;
    lst_count_field.digits = 2;
    lst_count_field.min = 0;
    lst_count_field.max = kListEntries;
    lst_count_field.attr_edit = 0xE1;
    lst_count_field.attr_armed = 0xC5;
    lst_count_field.ok_x = -1;
    lst_count_field.ok_y = 0;
}

void lst_list_taken(int16_t kind) {
    lst_picker_kind = kind;
    lst_modified = 0;
}
