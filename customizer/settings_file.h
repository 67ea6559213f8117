// The settings file: blocks 1-11 of the settings image as raw bytes, one after the other,
// 24,444 bytes with no header. Loading, saving, the message-bar field's two forms, and
// the settings dump written when the graphics package fails.
#pragma once

#include <cstddef>
#include <cstdint>

#include "customizer/settings_image.h"
#include "platform/safe_files.h"

inline constexpr int kCfgBlockCount = 11;
inline constexpr long kCfgFileSize = 24444;

// One block: where it lives in the image and how long it is.
struct CfgBlock {
    size_t image_offset;
    size_t size;
};

// The blocks in file order.
inline constexpr CfgBlock cfg_blocks[kCfgBlockCount] = {
    {offsetof(SettingsImage, startup), sizeof(StartupEnvironment)},
    {offsetof(SettingsImage, screen), sizeof(ScreenEnvironment)},
    {offsetof(SettingsImage, operation), sizeof(OperationEnvironment)},
    {offsetof(SettingsImage, palette), sizeof(PaletteTable)},
    {offsetof(SettingsImage, data_set_attrs), sizeof(DataSetAttributes)},
    {offsetof(SettingsImage, data_change_attrs), sizeof(DataChangeAttributes)},
    {offsetof(SettingsImage, patterns), sizeof(PatternSet)},
    {offsetof(SettingsImage, language_list), sizeof(ListTable)},
    {offsetof(SettingsImage, option_list), sizeof(ListTable)},
    {offsetof(SettingsImage, paths), sizeof(PathBlock)},
    {offsetof(SettingsImage, function_keys), sizeof(FunctionKeyTable)},
};

// Byte offset of block i (0-based) in the file.
constexpr long cfg_file_offset(int i) {
    long offset = 0;
    for (int k = 0; k < i; ++k) offset += long(cfg_blocks[k].size);
    return offset;
}
static_assert(cfg_file_offset(1) == 22);
static_assert(cfg_file_offset(2) == 52);
static_assert(cfg_file_offset(3) == 66);
static_assert(cfg_file_offset(4) == 130);
static_assert(cfg_file_offset(5) == 322);
static_assert(cfg_file_offset(6) == 380);
static_assert(cfg_file_offset(7) == 3984);
static_assert(cfg_file_offset(8) == 13006);
static_assert(cfg_file_offset(9) == 22028);
static_assert(cfg_file_offset(10) == 24084);
static_assert(cfg_file_offset(kCfgBlockCount) == kCfgFileSize);

// Results of cfg_load and cfg_save: those of the suite's safe save and whole load.
enum : int16_t {
    kCfgOk = kFileOk,
    kCfgNoFile = kFileNoFile,    // load: cannot be opened (also a directory); save: cannot
                                 // be created
    kCfgIoError = kFileIoError,  // load: short, unreadable; save: a write, the
                                 // flush, the close or the replacement failed
};

// Reads the file named by path (extension CFG forced on path) into a scratch image; the
// blocks replace the settings only when all 24,444 bytes were read. Strings are then
// terminated inside their slots. Shows nothing and leaves modified alone.
int16_t cfg_load();
// Writes blocks 1-11 to the file named by path (extension CFG forced) through the safe
// save: the old file is replaced only when all of it was written, else untouched. Shows
// nothing.
int16_t cfg_save();
// Writes blocks 1-11 as they are to name, through the same temporary file.
int16_t cfg_write_file(const char* name);
// Blocks 1-11 of the image, as the file holds them, into bytes (kCfgFileSize of them).
void cfg_copy_blocks(uint8_t* bytes);
// 1 when blocks 1-11 of the image differ from bytes as cfg_copy_blocks wrote them.
int16_t cfg_blocks_differ(const uint8_t* bytes);

// Message box numbers for a load's and a save's result (0 for success): 3 no file,
// 4 read error, 5 write error (a file that cannot be created counts as no file).
int16_t cfg_load_message(int16_t result);
int16_t cfg_save_message(int16_t result);

// Rows of the message bar by index at 25 lines, then at 20 lines.
extern const int16_t cus_message_bar_rows[2][4];
// 0: file row to index (a row matching no entry is kept as read); 1: index to file row (a
// value outside 0-3 is kept, and so is a row kept as read, which a save thus writes back
// as the file held it).
void cus_convert_message_bar_line(int16_t direction);
// The user set the message-bar field on its screen: it holds an index again.
void cus_message_bar_line_chosen();

// The settings dump: path gets the extension DUM and blocks 1-11 go there unchanged.
// 0 when the file was written whole.
int16_t cus_write_settings_dump();
// The dump's console report.
void cus_print_dump_report(int16_t call, int16_t result, int16_t written);
// The graphics error hook: removes itself, writes the dump, restores the keys, the mouse,
// the graphics, the text screen and the STOP vector, reports on the console, waits for a
// key and ends the program with status 1. Never returns.
[[noreturn]] void cus_on_graphics_error(int16_t call, int16_t result);
