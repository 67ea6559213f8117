// The editors' menus and the colour-mode list.
#include "toolkit/option_list.h"

#include <iterator>

namespace {

// Texts the menus share.
#define DATA_GET_JP "\x83\x66\x81\x5B\x83\x5E\x93\xC7\x82\xDD\x8D\x9E\x82\xDD"  // データ読み込み
#define DATA_SET_JP "\x83\x66\x81\x5B\x83\x5E\x93\x6F\x98\x5E"                  // データ登録
#define FILE_LOAD_JP "\x83\x74\x83\x40\x83\x43\x83\x8B\x83\x8D\x81\x5B\x83\x68"  // ファイルロード
#define FILE_SAVE_JP "\x83\x74\x83\x40\x83\x43\x83\x8B\x83\x5A\x81\x5B\x83\x75"  // ファイルセーブ
// テキスト形式ファイルロード
#define TEXT_LOAD_JP \
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x8C\x60\x8E\xAE\x83\x74\x83\x40\x83\x43\x83\x8B\x83\x8D\x81\x5B\x83\x68"
// テキスト形式ファイルセーブ
#define TEXT_SAVE_JP \
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x8C\x60\x8E\xAE\x83\x74\x83\x40\x83\x43\x83\x8B\x83\x5A\x81\x5B\x83\x75"
#define QUIT_JP "\x8F\x49\x97\xB9"  // 終了

const char* const tile_jp[] = {
    "\x83\x5E\x83\x43\x83\x8B\x83\x70\x83\x5E\x81\x5B\x83\x93\x95\xD2\x8F\x57",  // タイルパターン編集
    DATA_GET_JP,
    DATA_SET_JP,
    "\x83\x4A\x83\x89\x81\x5B\x83\x82\x81\x5B\x83\x68\x91\x49\x91\xF0",  // カラーモード選択
    FILE_LOAD_JP,
    FILE_SAVE_JP,
    TEXT_LOAD_JP,
    TEXT_SAVE_JP,
    QUIT_JP,
};
const char* const tile_en[] = {
    "TILE-PATTERN EDIT", "Data Get",        "Data Set",        "Color Mode Sel", "File Load",
    "File Save",         "File Load(Text)", "File Save(Text)", "Quit",
};

const char* const line_jp[] = {
    "\x83\x89\x83\x43\x83\x93\x83\x70\x83\x5E\x81\x5B\x83\x93\x95\xD2\x8F\x57",  // ラインパターン編集
    DATA_GET_JP,
    DATA_SET_JP,
    FILE_LOAD_JP,
    FILE_SAVE_JP,
    TEXT_LOAD_JP,
    TEXT_SAVE_JP,
    QUIT_JP,
};
const char* const line_en[] = {
    "LINE-PATTERN EDIT", "Data Get",        "Data Set",        "File Load",
    "File Save",         "File Load(Text)", "File Save(Text)", "Quit",
};

const char* const lst_jp[] = {
    "\x88\xEA\x97\x97\x83\x66\x81\x5B\x83\x5E\x95\xD2\x8F\x57",  // 一覧データ編集
    DATA_GET_JP,
    DATA_SET_JP,
    // 言語変換一覧ファイルロード
    "\x8C\xBE\x8C\xEA\x95\xCF\x8A\xB7\x88\xEA\x97\x97\x83\x74\x83\x40\x83\x43\x83\x8B\x83\x8D\x81\x5B\x83\x68",
    // 言語変換一覧ファイルセーブ
    "\x8C\xBE\x8C\xEA\x95\xCF\x8A\xB7\x88\xEA\x97\x97\x83\x74\x83\x40\x83\x43\x83\x8B\x83\x5A\x81\x5B\x83\x75",
    // オプション一覧ファイルロード
    "\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93\x88\xEA\x97\x97\x83\x74\x83\x40\x83\x43\x83\x8B\x83\x8D\x81\x5B\x83\x68",
    // オプション一覧ファイルセーブ
    "\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93\x88\xEA\x97\x97\x83\x74\x83\x40\x83\x43\x83\x8B\x83\x5A\x81\x5B\x83\x75",
    QUIT_JP,
};
const char* const lst_en[] = {
    "LIST DATA EDIT",   "Data Get",         "Data Set",         "Language File Load",
    "Language File Save", "Option File Load", "Option File Save", "Quit",
};

const char* const colour_jp[] = {
    "\x83\x4A\x83\x89\x81\x5B\x83\x82\x81\x5B\x83\x68",                  // カラーモード
    "\x82\x57\x90\x46\x92\x86\x82\x57\x90\x46",                          // ８色中８色
    "\x82\x53\x82\x4F\x82\x58\x82\x55\x90\x46\x92\x86\x82\x57\x90\x46",  // ４０９６色中８色
    "\x82\x53\x82\x4F\x82\x58\x82\x55\x90\x46\x92\x86\x82\x50\x82\x55\x90\x46",  // ４０９６色中１６色
};
const char* const colour_en[] = {
    "GRAPHIC COLOR MODE",
    " 8 /    8Color",
    " 8 / 4096Color",
    "16 / 4096Color",
};

static_assert(std::size(tile_jp) == 10 - 1 && std::size(tile_en) == std::size(tile_jp));
static_assert(std::size(line_jp) == 9 - 1 && std::size(line_en) == std::size(line_jp));
static_assert(std::size(lst_jp) == 9 - 1 && std::size(lst_en) == std::size(lst_jp));
static_assert(std::size(colour_jp) == 5 - 1 && std::size(colour_en) == std::size(colour_jp));

}  // namespace

const OptionListDescriptor tile_edit_menu = {tile_jp, tile_en, "GPCLSRWQ", 30, 26, 10, kOptRunFirst};
const OptionListDescriptor line_edit_menu = {line_jp, line_en, "GPLSRWQ", 30, 26, 9, kOptRunFirst};
const OptionListDescriptor lst_edit_menu = {lst_jp, lst_en, "GPLSRWQ", 32, 22, 9, kOptRunFirst};
const OptionListDescriptor opt_colour_mode_list = {colour_jp, colour_en, "012", 22, 22, 5,
                                                   kOptRunValue};
