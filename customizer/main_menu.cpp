// The main menu's screen, its key and mouse handlers and its loop.
#include "customizer/main_menu.h"

#include "customizer/settings_file.h"
#include "customizer/settings_image.h"
#include "pc98/run_state.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "toolkit/message_box.h"

EventRecord cus_menu_event;
PC98_RUN_STATE(cus_menu_event);
int16_t cus_menu_index = 0;
PC98_RUN_STATE(cus_menu_index);

const char cus_menu_title[] =
    "<KAVRO.EXE\x97p\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8\x83t\x83@\x83" "C\x83\x8B\x83J\x83X\x83^"
    "\x83}\x83" "C\x83U ver1.0>";  // <KAVRO.EXE用環境設定ファイルカスタマイザ ver1.0>

const char cus_settings_file_label[] =
    "\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8\x83t\x83@\x83" "C\x83\x8B";  // 環境設定ファイル

const char* const cus_menu_item_texts[kCusMenuItems] = {
    "\x81@\x82P\x81" "D\x8BN\x93\xAE\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8",  // 　１．起動環境設定
    "\x81@\x82Q\x81" "D\x89\xE6\x96\xCA\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8",  // 　２．画面環境設定
    "\x81@\x82R\x81" "D\x91\x80\x8D\xEC\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8",  // 　３．操作環境設定
    "\x81@\x82S\x81" "D\x83" "f\x81[\x83^\x90\xDD\x92\xE8\x91\xAE\x90\xAB\x90\xDD\x92\xE8",  // 　４．データ設定属性設定
    "\x81@\x82T\x81" "D\x83" "f\x81[\x83^\x95\xCF\x8DX\x91\xAE\x90\xAB\x90\xDD\x92\xE8",  // 　５．データ変更属性設定
    "\x81@\x82U\x81" "D\x83J\x83\x89\x81[\x83p\x83\x8C\x83" "b\x83g\x90\xDD\x92\xE8",  // 　６．カラーパレット設定
    "\x81@\x82V\x81" "D\x83t\x83@\x83\x93\x83N\x83V\x83\x87\x83\x93\x83L\x81[\x90\xDD\x92\xE8",  // 　７．ファンクションキー設定
    "\x81@\x82W\x81" "D\x83t\x83@\x83" "C\x83\x8B\x96\xBC\x90\xDD\x92\xE8",  // 　８．ファイル名設定
    "\x81@\x82X\x81" "D\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8\x83t\x83@\x83" "C\x83\x8B\x83\x8D\x81[\x83h",  // 　９．環境設定ファイルロード
    "\x82P\x82O\x81" "D\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8\x83t\x83@\x83" "C\x83\x8B\x83Z\x81[\x83u",  // １０．環境設定ファイルセーブ
    "\x82P\x82P\x81" "D\x8FI\x97\xB9",  // １１．終了
};

const CusMenuCommand cus_menu_handlers[kCusMenuItems - 1] = {
    cus_menu_startup_env,   cus_menu_screen_env,        cus_menu_operation_env,
    cus_menu_data_set_attrs, cus_menu_data_change_attrs, cus_menu_palette,
    cus_menu_function_keys, cus_menu_file_names,        cus_menu_load_settings,
    cus_menu_save_settings,
};

namespace {

// The keys that work here, on the status row beside the title's bar.
const char kMenuNotice[] =
    "\x81\xAA\x81\xAB\x91I\x91\xF0\x81@RETURN\x8E\xC0\x8Ds\x81@ESC\x8FI\x97\xB9";  // ↑↓選択　RETURN実行　ESC終了
constexpr int16_t kNoticeColumn = 51;
constexpr int16_t kStatusRow = 23;

// The event code that ends the loop and asks the quit question.
constexpr uint16_t kQuit = 27;
constexpr uint16_t kRun = 13;

// Shows the bar, waits for one event and hands it to its handler; the handler's result
// becomes the event code.
uint16_t read_menu_event() {
    cus_paint_menu_item(kCusAttrBar);
    ms_show(1);
    ev_read_key(&cus_menu_event);
    int16_t result = cus_menu_event.code == kEventMouse ? cus_menu_on_mouse() : cus_menu_on_key();
    cus_menu_event.code = uint16_t(result);
    return cus_menu_event.code;
}

void move_bar(int16_t index) {
    cus_paint_menu_item(kCusAttrItem);
    cus_menu_index = index;
}

// Runs the item's command. A setting screen may leave changes after a cancel too (a
// picker's choice, a raised tile length, a pattern file it loaded): any setting that
// differs afterwards marks the settings modified. Loading and saving keep the flag as
// their commands set it.
void run_command(int16_t index) {
    static uint8_t before[kCfgFileSize];
    if (index < kCusMenuLoadItem) cfg_copy_blocks(before);
    cus_menu_handlers[index]();
    if (index < kCusMenuLoadItem && cfg_blocks_differ(before)) cfg_settings.modified = 1;
}

}  // namespace

void cus_sync_colour_mode() {
    const int16_t mode = cfg_colour_mode();
    if (gr_colour_mode() != mode) gr_set_colours(7, 0, 0, mode);
}

void cus_draw_menu() {
    ms_show(0);
    tv_clear();
    gr_clear();
    tv_set_attr(kCusAttrStatus);
    tv_blanks_at(0, 0, 80);
    tv_blanks_at(0, kStatusRow, 80);
    tv_put_string_at(kNoticeColumn, kStatusRow, kMenuNotice);
    tv_set_attr(kCusAttrTitle);
    tv_put_string_at(1, 0, cus_menu_title);
    tv_set_attr(kCusAttrItem);
    for (int16_t i = 0; i < kCusMenuItems; ++i)
        tv_put_string_at(kCusMenuTextColumn, int16_t(kCusMenuFirstRow + i), cus_menu_item_texts[i]);
    cus_sync_colour_mode();
    cfg_apply_palette(1);
}

void cus_paint_menu_item(int16_t attr) {
    int16_t row = int16_t(kCusMenuFirstRow + cus_menu_index);
    tv_fill_attr(kCusMenuBarLeft, row, kCusMenuBarRight, row, attr);
}

int16_t cus_menu_on_mouse() {
    int16_t col = 0, row = 0;
    gr_pixel_to_cell(cus_menu_event.x, cus_menu_event.y, &col, &row);
    bool on_items = col >= kCusMenuBarLeft && col <= kCusMenuBarRight && row >= kCusMenuFirstRow &&
                    row < kCusMenuFirstRow + kCusMenuItems;
    if (on_items) {
        if (cus_menu_event.left) return kRun;
        // The bar follows the pointer, so a later click runs the item under it.
        if (row - kCusMenuFirstRow != cus_menu_index) move_bar(int16_t(row - kCusMenuFirstRow));
    }
    return cus_menu_event.right ? int16_t(kQuit) : int16_t(-1);
}

int16_t cus_menu_on_key() {
    uint16_t code = cus_menu_event.code;
    if (code == kKeyDown) {
        move_bar(int16_t((cus_menu_index + 1) % kCusMenuItems));
    } else if (code == kKeyUp) {
        move_bar(int16_t((cus_menu_index + kCusMenuItems - 1) % kCusMenuItems));
    } else if (code == kKeyFunction) {
        kb_get_byte();  // the function key's number: function keys do nothing here
    }
    return int16_t(code);
}

void cus_run_main_menu() {
    for (;;) {
        cus_draw_menu();
        bz_beep(kBeepOpen);
        cus_menu_event.code = 0;
        uint16_t code = 0;
        while (code != kQuit) {
            code = read_menu_event();
            if (code == kRun) break;
        }
        cfg_upper_file_names();
        if (code == kRun) {
            if (cus_menu_index == kCusMenuQuitItem) {
                code = kQuit;
            } else {
                run_command(cus_menu_index);
                cus_update_palette_size();
            }
        }
        if (code == kQuit && msg_show(kMsgQuit) == 'Y') return;
    }
}
