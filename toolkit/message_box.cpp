// The message box: a three-row box centred on the current text mode, the message in one
// line of white reversed cells inside a border of the message's colour, and the wait for
// the answer its kind expects.
#include "toolkit/message_box.h"

#include "pc98/run_state.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/numbers.h"
#include "platform/safe_files.h"
#include "platform/sjis.h"
#include "platform/text_screen.h"
#include "toolkit/windows.h"

namespace {

constexpr int16_t kAttrText = 0xE5;
constexpr int16_t kFontSmall = 6;  // the 6 x 8 font: the English texts
constexpr int16_t kCancelKey = 27;

EventRecord msg_event;
PC98_RUN_STATE(msg_event);

int16_t language() { return tv_font() == kFontSmall ? 1 : 0; }

void draw_box(int16_t n, const char* text, const char* title) {
    const int16_t w = int16_t(sj_width(text) + 4);
    const int16_t x = int16_t((tv_columns() - w) / 2);
    const int16_t y = int16_t((tv_rows() - 4) / 2);
    const int16_t x2 = int16_t(x + w - 1), y2 = int16_t(y + 2);
    win_shadow(x, y, x2, y2);
    win_panel(x, y, x2, y2, msg_attributes[n], kAttrText, 0);
    tv_set_attr(msg_attributes[n]);
    tv_printf_at(int16_t(x + 1), y, "<%s>", title);
    tv_set_attr(kAttrText);
    tv_put_string_at(int16_t(x + 2), int16_t(y + 1), text);
}

// The key or click of one event as an answer: a button gives the accept key (left) or
// the reject key (right, which wins); a key its upper-cased byte (a double-byte character
// never comes here: the key reader passes over it whole). 0: no answer.
int16_t answer_of(const EventRecord& e, const int16_t keys[2]) {
    if (e.code == kEventMouse) {
        if (e.right == -1) return keys[1];
        if (e.left == -1) return keys[0];
        return 0;
    }
    if (e.code == kEventShift) return 0;
    return uint8_t(txt_to_upper(char(uint8_t(e.code))));
}

}  // namespace

int16_t msg_show(int16_t n) {
    if (n < 0 || n >= kMsgCount) return kCancelKey;
    const int16_t lang = language();
    draw_box(n, msg_texts[lang][n], msg_titles[lang]);
    bz_beep(kBeepOpen);
    if (msg_kinds[n] == kMsgNotice) return 0;
    const int16_t* keys = msg_kind_keys[msg_kinds[n]];
    for (;;) {
        ms_show(1);
        ev_read_key(&msg_event);
        const int16_t answer = answer_of(msg_event, keys);
        if (answer == keys[0] || answer == keys[1]) return answer;
    }
}

int16_t msg_file_message(int16_t result, int16_t io_message) {
    if (result == kFileOk) return 0;
    return result == kFileNoFile ? int16_t(kMsgNoFile) : io_message;
}

int16_t msg_file_result(int16_t result, int16_t io_message) {
    if (result == kFileOk) return 0;
    msg_show(msg_file_message(result, io_message));
    return 1;
}
