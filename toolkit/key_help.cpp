// The key-help screen: the toolkit's editing and selection keys listed over a saved text
// screen, with the graphics hidden meanwhile. Shown only while help_enabled is 1.
#include "pc98/run_state.h"
#include "platform/directory.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/numbers.h"
#include "platform/screen_save.h"
#include "platform/text_screen.h"
#include "toolkit/message_box.h"
#include "toolkit/windows.h"

int16_t help_enabled = 0;
PC98_RUN_STATE(help_enabled);

// The same in every language.
const HelpEntry help_table[kHelpEntries] = {
    {1, 1, "\x81\xA9",
     "\x83J\x81[\x83\\\x83\x8B\x8D\xB6\x88\xDA\x93\xAE"},  // ←  カーソル左移動
    {20, 1, "SHIFT+\x81\xA9",
     "\x83J\x81[\x83\\\x83\x8B\x8D\xC5\x8D\xB6\x92[\x88\xDA\x93\xAE"},  // SHIFT+←  カーソル最左端移動
    {49, 1, "GRPH+\x81\xA9",
     "\x83J\x81[\x83\\\x83\x8B\x8D\xB6\x83X\x83L\x83" "b\x83v\x88\xDA\x93\xAE"},  // GRPH+←  カーソル左スキップ移動
    {1, 2, "\x81\xA8",
     "\x83J\x81[\x83\\\x83\x8B\x89" "E\x88\xDA\x93\xAE"},  // →  カーソル右移動
    {20, 2, "SHIFT+\x81\xA8",
     "\x83J\x81[\x83\\\x83\x8B\x8D\xC5\x89" "E\x92[\x88\xDA\x93\xAE"},  // SHIFT+→  カーソル最右端移動
    {49, 2, "GRPH+\x81\xA8",
     "\x83J\x81[\x83\\\x83\x8B\x89" "E\x83X\x83L\x83" "b\x83v\x88\xDA\x93\xAE"},  // GRPH+→  カーソル右スキップ移動
    {1, 3, "\x81\xAA",
     "\x83J\x81[\x83\\\x83\x8B\x8F\xE3\x88\xDA\x93\xAE"},  // ↑  カーソル上移動
    {20, 3, "SHIFT+\x81\xAA",
     "\x83J\x81[\x83\\\x83\x8B\x8D\xC5\x8F\xE3\x92i\x88\xDA\x93\xAE"},  // SHIFT+↑  カーソル最上段移動
    {1, 4, "\x81\xAB",
     "\x83J\x81[\x83\\\x83\x8B\x89\xBA\x88\xDA\x93\xAE"},  // ↓  カーソル下移動
    {20, 4, "SHIFT+\x81\xAB",
     "\x83J\x81[\x83\\\x83\x8B\x8D\xC5\x89\xBA\x92i\x88\xDA\x93\xAE"},  // SHIFT+↓  カーソル最下段移動
    {1, 5, "TAB",
     "\x83J\x81[\x83\\\x83\x8B\x89" "E\x91\xE5\x88\xDA\x93\xAE"},  // TAB  カーソル右大移動
    {27, 5, "SHIFT+TAB",
     "\x83J\x81[\x83\\\x83\x8B\x8D\xB6\x91\xE5\x88\xDA\x93\xAE"},  // SHIFT+TAB  カーソル左大移動
    {1, 6, "INS",
     "\x83" "e\x83L\x83X\x83g\x91}\x93\xFC\x81^\x8F\xE3\x8F\x91\x82\xAB"},  // INS  テキスト挿入／上書き
    {27, 6, "SHIFT+INS",
     "\x83" "e\x83L\x83X\x83g\x82P\x8Ds\x91}\x93\xFC"},  // SHIFT+INS  テキスト１行挿入
    {1, 7, "DEL",
     "\x83" "e\x83L\x83X\x83g\x8D\xED\x8F\x9C"},  // DEL  テキスト削除
    {27, 7, "SHIFT+DEL",
     "\x83" "e\x83L\x83X\x83g\x82P\x8Ds\x8D\xED\x8F\x9C"},  // SHIFT+DEL  テキスト１行削除
    {1, 8, "BS",
     "\x83J\x81[\x83\\\x83\x8B\x8D\xB6\x88\xDA\x93\xAE\x81{\x83" "e\x83L\x83X\x83g\x8D\xED\x8F\x9C"},  // BS  カーソル左移動＋テキスト削除
    {1, 9, "HOME",
     "\x83J\x81[\x83\\\x83\x8B\x8D\xB6\x8F\xE3\x88\xDA\x93\xAE"},  // HOME  カーソル左上移動
    {1, 10, "CTRL+'N'",
     "\x83" "e\x83L\x83X\x83g\x82P\x8Ds\x91}\x93\xFC"},  // CTRL+'N'  テキスト１行挿入
    {1, 11, "CTRL+'Y'",
     "\x83" "e\x83L\x83X\x83g\x82P\x8Ds\x8D\xED\x8F\x9C"},  // CTRL+'Y'  テキスト１行削除
    {1, 12, "CTRL+'K'",
     "\x83" "e\x83L\x83X\x83g\x8Ds\x89" "E\x91\xA4\x8D\xED\x8F\x9C"},  // CTRL+'K'  テキスト行右側削除
    {1, 13, "CTRL+'U'",
     "\x83" "e\x83L\x83X\x83g\x8Ds\x8D\xB6\x91\xA4\x8D\xED\x8F\x9C"},  // CTRL+'U'  テキスト行左側削除
    {1, 14, "CTRL+'Q'",
     "\x92\xBC\x90\xDA\x93\xFC\x97\xCD"},  // CTRL+'Q'  直接入力
    {1, 15, "ROLL UP  ",
     "\x83\x81\x83" "b\x83Z\x81[\x83W\x83o\x81[\x8F\xE3\x88\xDA\x93\xAE"},  // ROLL UP    メッセージバー上移動
    {1, 16, "ROLL DOWN",
     "\x83\x81\x83" "b\x83Z\x81[\x83W\x83o\x81[\x89\xBA\x88\xDA\x93\xAE"},  // ROLL DOWN  メッセージバー下移動
    {1, 17, "CR",
     "\x91I\x91\xF0\x81^\x8C\x88\x92\xE8\x81^\x89\xFC\x8Ds"},  // CR  選択／決定／改行
    {1, 18, "ESC",
     "\x96\xA2\x91I\x91\xF0\x81^\x96\xA2\x8C\x88\x92\xE8\x81^\x83\x81\x83" "C\x83\x93\x83" "E\x83" "B\x83\x93\x83h\x83" "E\x8BN\x93\xAE"},  // ESC  未選択／未決定／メインウィンドウ起動
    {1, 19, "\x8D\xB6\x83{\x83^\x83\x93",
     "\x91I\x91\xF0\x81^\x8C\x88\x92\xE8"},  // 左ボタン  選択／決定
    {1, 20, "\x89" "E\x83{\x83^\x83\x93",
     "\x96\xA2\x91I\x91\xF0\x81^\x96\xA2\x8C\x88\x92\xE8\x81^\x83\x81\x83" "C\x83\x93\x83" "E\x83" "B\x83\x93\x83h\x83" "E\x8BN\x93\xAE"},  // 右ボタン  未選択／未決定／メインウィンドウ起動
    {1, 21, "f\xA5" "1\x81`f\xA5" "10/SHIFT+f\xA5" "1\x81`f\xA5" "10",
     "\x8A\x84\x82\xE8\x93\x96\x82\xC4\x8F\x88\x97\x9D\x8BN\x93\xAE"},  // f･1～f･10/SHIFT+f･1～f･10  割り当て処理起動
    {1, 22, "HELP",
     "\x83w\x83\x8B\x83v"},  // HELP  ヘルプ
};

namespace {

constexpr int16_t kSaveSlot = 1;
constexpr int16_t kAttrKeyName = 0xC1;
constexpr int16_t kAttrDescription = 0xE1;
constexpr int16_t kAttrMemory = 0xE5;
constexpr int16_t kGraphicsShown = 0;
constexpr int16_t kGraphicsHidden = 3;

void draw_bars() {
    tv_set_attr(kWinAttrBorder);
    tv_blanks_at(0, 0, 80);
    tv_blanks_at(0, 23, 80);
    tv_set_attr(kWinAttrTitle);
    tv_put_string_at(1, 0, "<\x83w\x83\x8B\x83v>");  // <ヘルプ>
}

void draw_entries() {
    for (const HelpEntry& entry : help_table) {
        tv_set_attr(kAttrKeyName);
        tv_put_string_at(entry.x, entry.y, entry.key);
        tv_set_attr(kAttrDescription);
        tv_printf(":%s", entry.description);
    }
}

// With all five shift keys held the screen shows the largest free memory block instead.
void draw_free_memory() {
    tv_set_attr(kAttrMemory);
    tv_printf_at(27, 12, "(\x8B\xF3\x82\xAB\x83\x81\x83\x82\x83\x8A %s bytes)",  // (空きメモリ %s bytes)
                 num_format_long(mem_largest_free(), 7, 1));
}

}  // namespace

void help_show() {
    if (help_enabled != 1) return;
    tv_show_cursor(0);
    ms_show(0);
    int16_t columns = 0, rows = 0, font = 0;
    tv_get_mode(&columns, &rows, &font);
    const int16_t screen_mode = gr_screen_mode();
    scr_save_text(kSaveSlot);
    tv_set_mode(80, 25);
    tv_set_font(7);
    gr_set_screen(screen_mode, kGraphicsHidden, 0, 1);
    draw_bars();
    if (kb_all_shift_bits())
        draw_free_memory();
    else
        draw_entries();
    win_key_guide();
    kb_get_byte();
    kb_flush();
    tv_set_mode(columns, rows);
    tv_set_font(font);
    scr_restore_text(kSaveSlot);
    gr_set_screen(screen_mode, kGraphicsShown, 0, 1);
}
