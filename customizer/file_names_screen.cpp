// The file-name screen: the dialog engine runs over eight items on a static work copy of
// the path block, so a cancelled screen leaves the settings as they were.
#include "customizer/file_names_screen.h"

#include <cstring>

#include "pc98/run_state.h"
#include "platform/paths.h"
#include "platform/sjis.h"
#include "platform/text_screen.h"
#include "toolkit/file_prompt.h"
#include "toolkit/line_field.h"
#include "toolkit/windows.h"

namespace {

constexpr int16_t kAccepted = 13;
constexpr int16_t kAttrItem = 0xE1;
constexpr int16_t kAttrBar = 0xC5;
constexpr int16_t kAttrSeparator = 0xF1;  // the vertical line between hot keys and labels
constexpr int16_t kBarRight = 26;
constexpr int16_t kBracketColumn = 28;    // "[" here, the name from 29, "]" at 78
constexpr int16_t kFieldColumn = 29;
constexpr int16_t kFieldWidth = 49;
constexpr int16_t kShownTail = 48;        // bytes of a long name that are shown
constexpr int16_t kPathMax = kPathSlotSize - 1;

const char kTitle[] = "\x83\x74\x83\x40\x83\x43\x83\x8B\x96\xBC\x88\xEA\x97\x97";  // ファイル名一覧
const char kHotKeys[] = "DTGLPCOW";
const int16_t kItemRows[kFileNameItems] = {4, 6, 8, 10, 12, 14, 16, 19};

PathBlock work = {};
PC98_RUN_STATE(work);

// A slot read from a file may lack its NUL: at most 256 bytes of it count.
size_t name_length(const char* name) {
    const void* nul = std::memchr(name, 0, kPathMax);
    return nul ? size_t(static_cast<const char*>(nul) - name) : size_t(kPathMax);
}

// The name in brackets from column 28; a long name shows its last 48 bytes, and a
// double-byte character cut in half there shows as a blank.
void draw_name(int16_t row, const char* slot) {
    char name[kPathSlotSize];
    const size_t len = name_length(slot);
    std::memcpy(name, slot, len);
    name[len] = '\0';
    if (len <= size_t(kShownTail)) {
        tv_printf_at(kBracketColumn, row, "[%-49s]", name);
        return;
    }
    const int16_t first = int16_t(len - kShownTail);
    if (sj_byte_class(name, first) == 2)
        tv_printf_at(kBracketColumn, row, "[ %-48s]", name + first + 1);
    else
        tv_printf_at(kBracketColumn, row, "[%-49s]", name + first);
}

// Called after RETURN: an empty name or a directory becomes the slot's pattern in that
// directory; that or a typed pattern is listed, and the browser's choice replaces it.
// A cancelled browser leaves the pattern as the name.
void browse_if_listing(int16_t item) {
    char* name = work.names[item];
    const int16_t kind = path_kind(name);
    if (kind == kPathPlain) return;
    if (kind == kPathBlank || kind == kPathDir) {
        path_replace_name_max(name, "*.*", kPathSlotSize);
        path_set_extension(name, cus_file_name_slots[item].default_extension, kPathMax);
    }
    fsel_browse(name, cus_file_name_slots[item].label);
    cus_draw_file_names();
}

}  // namespace

const FileNameSlot cus_file_name_slots[kFileNameItems] = {
    {"\x83\x66\x81\x5B\x83\x5E\x83\x74\x83\x40\x83\x43\x83\x8B\x96\xBC", "KVR"},  // データファイル名
    {"T-VRAM\x83\x43\x83\x81\x81\x5B\x83\x57\x83\x74\x83\x40\x83\x43\x83\x8B\x96\xBC",
     "T"},  // T-VRAMイメージファイル名
    {"G-VRAM\x83\x43\x83\x81\x81\x5B\x83\x57\x83\x74\x83\x40\x83\x43\x83\x8B\x96\xBC",
     "B"},  // G-VRAMイメージファイル名
    {"\x83\x89\x83\x43\x83\x93\x83\x70\x83\x5E\x81\x5B\x83\x93\x83\x74\x83\x40\x83\x43\x83\x8B"
     "\x96\xBC",
     "KLP"},  // ラインパターンファイル名
    {"\x83\x5E\x83\x43\x83\x8B\x83\x70\x83\x5E\x81\x5B\x83\x93\x83\x74\x83\x40\x83\x43\x83\x8B"
     "\x96\xBC",
     "KTP"},  // タイルパターンファイル名
    {"\x8C\xBE\x8C\xEA\x95\xCF\x8A\xB7\x88\xEA\x97\x97\x83\x74\x83\x40\x83\x43\x83\x8B\x96\xBC",
     "KLG"},  // 言語変換一覧ファイル名
    {"\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93\x88\xEA\x97\x97\x83\x74\x83\x40\x83\x43\x83\x8B"
     "\x96\xBC",
     "KOP"},  // オプション一覧ファイル名
    {"\x83\x8F\x81\x5B\x83\x4E\x83\x74\x83\x40\x83\x43\x83\x8B\x96\xBC", "TMP"},  // ワークファイル名
};

const DialogDescriptor cus_file_names_dialog = {
    cus_draw_file_names, cus_file_name_item, kHotKeys, kBarRight, kItemRows, kFileNameItems,
};

int16_t cus_edit_file_names(PathBlock* block) {
    std::memcpy(&work, block, sizeof work);
    const int16_t result = dialog_run(&cus_file_names_dialog);
    if (result == kAccepted) std::memcpy(block, &work, sizeof work);
    return result;
}

void cus_draw_file_names() {
    win_screen(kTitle, 1, 0);
    tv_set_attr(kAttrItem);
    for (int16_t k = 0; k < kFileNameItems; ++k) {
        tv_printf_at(1, kItemRows[k], "%c %-24s ", kHotKeys[k], cus_file_name_slots[k].label);
        draw_name(kItemRows[k], work.names[k]);
    }
    tv_fill_attr(2, 1, 2, 22, kAttrSeparator);
}

int16_t cus_file_name_item(int16_t item) {
    if (item < 0 || item >= kFileNameItems) return 0;
    const int16_t row = kItemRows[item];
    const int16_t end = fld_edit(kFieldColumn, row, work.names[item], kFieldWidth, kAttrBar,
                                 kAttrItem, -1, 0, kPathSlotSize);
    if (end == kAccepted) browse_if_listing(item);
    tv_fill_attr(kDialogBarLeft, row, kBarRight, row, kAttrBar);
    return 0;
}
