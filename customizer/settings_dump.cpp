// The settings dump: what the customizer does when the graphics package reports a
// failure. The settings go to a file beside the settings file before anything is torn
// down, so a failure while tearing down can neither re-enter nor lose them.
#include "customizer/settings_file.h"
#include "pc98/crt.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/paths.h"
#include "platform/text_screen.h"

namespace crt = pc98::crt;

int16_t cus_write_settings_dump() {
    path_set_extension(cfg_settings.path, "DUM", kCfgPathSize - 1);
    return cfg_write_file(cfg_settings.path) == kCfgOk ? 0 : 1;
}

void cus_print_dump_report(int16_t call, int16_t result, int16_t written) {
    crt::printf("BIOS\x82\xC5\x83G\x83\x89\x81[\x82\xAA\x94\xAD\x90\xB6\x82\xB5\x82\xDC\x82\xB5"
                "\x82\xBD.\n\r");  // BIOSでエラーが発生しました.
    crt::printf("   function = %d\n\r", call);
    crt::printf("   return   = %04Xh\n\r", unsigned(uint16_t(result)));
    crt::printf("\x83" "f\x81[\x83^\x82\xF0KAVRO.DUM\x82\xC9\x91\xD2\x94\xF0%s.\n\r",  // データをKAVRO.DUMに待避%s.
                written ? "\x82\xB5\x82\xDC\x82\xB5\x82\xBD"                       // しました
                        : "\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD");  // できませんでした
}

void cus_on_graphics_error(int16_t call, int16_t result) {
    gr_set_error_hook(nullptr);
    int16_t written = cus_write_settings_dump() == 0;
    kb_restore_keys();
    ms_show(0);
    ms_term();
    gr_term();
    tv_term();
    kb_restore_stop();
    cus_print_dump_report(call, result, written);
    kb_get_byte();
    crt::exit(1);
}
