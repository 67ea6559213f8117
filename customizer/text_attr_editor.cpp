// The text attribute editor: a choice dialog over rows of options, each row's chosen
// option kept as an index, and the attribute layer that maps the six indexes to the
// fields of a text attribute byte.
#include "customizer/text_attr_editor.h"

#include <cstdio>

#include "pc98/run_state.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sjis.h"
#include "platform/text_screen.h"
#include "toolkit/message_box.h"
#include "toolkit/windows.h"

namespace {

constexpr int16_t kAccepted = 13;
constexpr int16_t kCancelled = 27;
constexpr int16_t kGoOn = -1;  // 0xFFFF, what the mouse handler returns to keep going
constexpr int16_t kAttrFocus = 0xC5;   // the current row's option, the armed OK zone
constexpr int16_t kAttrChosen = 0x65;  // the chosen option of every other row
constexpr int16_t kAttrPlain = 0xE1;
constexpr int16_t kAttrSeparator = 0xF1;
constexpr int16_t kEnglishFont = 6;

// The dialog's state; one set, as dialogs do not nest.
struct TattrState {
    int16_t english;
    const TextAttrDialogDescriptor* desc;
    EventRecord event;
    int16_t current;
    int16_t last_row;
    int16_t x;           // the window's left column
    int16_t right;       // its last inner column
    int16_t first_row;   // screen row of choice row 0
    int16_t bottom_row;  // screen row of the last choice row
    int16_t options[kTattrMaxRows];
    int16_t last_option[kTattrMaxRows];
};
TattrState st;
PC98_RUN_STATE(st);

const char kHotKeys[] = "CSBRUV";
const int16_t kPositions[6 * 10] = {
    11, 13, 15, 17, 19, 21, 23, 25, 27, 0,
    11, 19, 27, 0, 0, 0, 0, 0, 0, 0,
    11, 19, 27, 0, 0, 0, 0, 0, 0, 0,
    11, 19, 27, 0, 0, 0, 0, 0, 0, 0,
    11, 19, 27, 0, 0, 0, 0, 0, 0, 0,
    11, 19, 27, 0, 0, 0, 0, 0, 0, 0,
};
const int16_t kDefaults[6] = {7, 0, 0, 0, 0, 0};  // white, no flags: attribute 0xE1

const char* texts_jp[7] = {
    "",
    "\x95\xB6\x8E\x9A\x90\x46  \x8D\x95\x90\xC2\x90\xD4\x8E\x87\x97\xCE\x90\x85\x89\xA9\x94\x92",  // 文字色  黒青赤紫緑水黄白
    "\xBC\xB0\xB8\xDA\xAF\xC4    \x82\xC8\x82\xB5    \x82\xA0\x82\xE8",  // ｼｰｸﾚｯﾄ    なし    あり
    " \x93_\x96\xC5     \x82\xC8\x82\xB5    \x82\xA0\x82\xE8",            //  点滅     なし    あり
    " \x94\xBD\x93]     \x82\xC8\x82\xB5    \x82\xA0\x82\xE8",            //  反転     なし    あり
    " \x89\xBA\x90\xFC     \x82\xC8\x82\xB5    \x82\xA0\x82\xE8",         //  下線     なし    あり
    " \x8F\x63\x90\xFC     \x82\xC8\x82\xB5    \x82\xA0\x82\xE8",         //  縦線     なし    あり
};
const char* texts_en[7] = {
    "",
    "Color   BkBlRdMzGrCyYeWh",
    "Secret    OFF      ON",
    "Blink     OFF      ON",
    "Reverse   OFF      ON",
    "ULine     OFF      ON",
    "VLine     OFF      ON",
};

const char kTitleJp[] = "\x83\x65\x83L\x83X\x83g%s\x83J\x83\x89\x81[";  // テキスト%sカラー
const char kTitleEn[] = "TEXT %s COLOR";
const char* const kTitleWordsJp[4] = {
    "\x95\xB6\x8E\x9A\x97\xF1",          // 文字列
    "\x8Cr\x90\xFC",                     // 罫線
    "\x93\xFC\x97\xCD\x8D\x80\x96\xDA",  // 入力項目
    "\x95\xCF\x8DX",                     // 変更
};
const char* const kTitleWordsEn[4] = {"STRING", "KEISEN", "INPUT", "CHANGE"};
char title_buffer[24];
PC98_RUN_STATE(title_buffer);

int16_t width() { return st.english ? st.desc->width_en : st.desc->width_jp; }
const char* const* texts() { return st.english ? st.desc->texts_en : st.desc->texts_jp; }
const int16_t* positions() { return st.english ? st.desc->positions_en : st.desc->positions_jp; }

int16_t ok_left() { return int16_t(st.x + width() - 6); }
int16_t ok_right() { return int16_t(st.x + width() - 3); }
int16_t ok_row() { return int16_t(st.first_row + st.last_row + 1); }

// Fills option's span on its row with attr; an index outside the row has no span.
void paint_span(int16_t option, int16_t row, int16_t attr) {
    int16_t first = 0, last = -1;
    cus_tattr_option_span(option, row, &first, &last);
    if (first <= last) tv_fill_attr(first, int16_t(st.first_row + row), last,
                                    int16_t(st.first_row + row), attr);
}

int16_t& current_option() { return st.options[st.current]; }

void next_option() {
    int16_t& o = current_option();
    o = o >= st.last_option[st.current] ? 0 : int16_t(o + 1);
}
void previous_option() {
    int16_t& o = current_option();
    o = o <= 0 ? st.last_option[st.current] : int16_t(o - 1);
}

uint8_t upper(uint16_t c) {
    return c >= 'a' && c <= 'z' ? uint8_t(c - 'a' + 'A') : uint8_t(c);
}

// A hot key makes its row current and steps its option; false when the code is none.
bool take_hot_key(uint16_t code) {
    if (code > 0xFF) return false;
    for (int16_t r = 0; r <= st.last_row && st.desc->hot_keys[r] != '\0'; ++r) {
        if (upper(uint8_t(st.desc->hot_keys[r])) != upper(code)) continue;
        cus_tattr_move_to_row(r);
        next_option();
        return true;
    }
    return false;
}

void load_defaults() {
    for (int16_t r = 0; r <= st.last_row; ++r) st.options[r] = st.desc->defaults[r];
    cus_tattr_draw();
    st.current = 0;
    ms_show(1);
}

// The last option index of each row: two before the first 0 entry from index 2 on.
void find_last_options() {
    const int16_t* pos = positions();
    const int16_t n = st.desc->per_row;
    for (int16_t r = 0; r <= st.last_row; ++r) {
        st.last_option[r] = 0;
        if (n <= 2) continue;
        st.last_option[r] = int16_t(n - 2);
        for (int16_t j = 2; j < n; ++j)
            if (pos[r * n + j] == 0) {
                st.last_option[r] = int16_t(j - 2);
                break;
            }
    }
}

}  // namespace

TextAttrDialogDescriptor cus_tattr_desc = {
    texts_jp, texts_en, kHotKeys, 28, 28, 8, kPositions, kPositions, 10, 1, kDefaults,
};
PC98_RUN_STATE(cus_tattr_desc);

void cus_tattr_option_span(int16_t option, int16_t row, int16_t* first, int16_t* last) {
    if (option < 0 || option > st.last_option[row]) {
        *first = 0;
        *last = -1;
        return;
    }
    const int16_t* pos = positions() + row * st.desc->per_row;
    *first = int16_t(st.x + pos[option]);
    *last = int16_t(st.x + pos[option + 1] - st.desc->end_adjust);
}

void cus_tattr_paint_option(int16_t attr) { paint_span(current_option(), st.current, attr); }

void cus_tattr_paint_ok(int16_t attr) {
    tv_fill_attr(ok_left(), ok_row(), ok_right(), ok_row(), attr);
}

void cus_tattr_move_to_row(int16_t row) {
    cus_tattr_paint_option(kAttrChosen);
    st.current = row;
    cus_tattr_paint_option(kAttrPlain);
}

void cus_tattr_draw() {
    const int16_t w = width();
    const int16_t y = int16_t(st.first_row - 1);
    win_window(st.x, y, int16_t(st.x + w - 1), int16_t(y + st.desc->height - 1), texts()[0], 1, 1);
    tv_set_attr(kAttrPlain);
    for (int16_t r = 0; r <= st.last_row; ++r) {
        const int16_t row = int16_t(st.first_row + r);
        tv_printf_at(int16_t(st.x + 1), row, "%c %s", st.desc->hot_keys[r], texts()[r + 1]);
        paint_span(st.options[r], r, kAttrChosen);
        tv_fill_attr(int16_t(st.x + 2), row, int16_t(st.x + 2), row, kAttrSeparator);
    }
}

int16_t cus_tattr_on_key() {
    const uint16_t code = st.event.code;
    if (st.event.shift == 1) {
        cus_tattr_paint_option(kAttrChosen);
        cus_tattr_paint_ok(kAttrFocus);
        return int16_t(code);
    }
    cus_tattr_paint_ok(kAttrPlain);
    int16_t result = int16_t(code);
    switch (code) {
        case kKeyDown:
            cus_tattr_paint_option(kAttrChosen);
            st.current = st.current >= st.last_row ? 0 : int16_t(st.current + 1);
            break;
        case kKeyUp:
            cus_tattr_paint_option(kAttrChosen);
            st.current = st.current <= 0 ? st.last_row : int16_t(st.current - 1);
            break;
        case kKeyRight:
            cus_tattr_paint_option(kAttrPlain);
            next_option();
            break;
        case kKeyLeft:
            cus_tattr_paint_option(kAttrPlain);
            previous_option();
            break;
        case kKeyClr:
            load_defaults();
            break;
        case kKeyHelp:
            help_show();
            break;
        case kKeyFunction:
            kb_get_byte();  // the function key's number goes nowhere
            result = kCancelled;
            break;
        default:
            take_hot_key(code);
            break;
    }
    cus_tattr_paint_option(kAttrFocus);
    return result;
}

int16_t cus_tattr_on_mouse() {
    int16_t col = 0, row = 0;
    gr_pixel_to_cell(st.event.x, st.event.y, &col, &row);
    if (row == ok_row() && col >= ok_left() && col <= ok_right()) {
        cus_tattr_paint_option(kAttrChosen);
        cus_tattr_paint_ok(kAttrFocus);
        return st.event.left != 0 ? kAccepted : kGoOn;
    }
    cus_tattr_paint_ok(kAttrPlain);
    if (st.event.left != 0 && row >= st.first_row && row <= st.bottom_row) {
        const int16_t r = int16_t(row - st.first_row);
        for (int16_t o = 0; o <= st.last_option[r]; ++o) {
            int16_t first = 0, last = -1;
            cus_tattr_option_span(o, r, &first, &last);
            if (col < first || col > last) continue;
            // The old row keeps its choice in the unfocused colour.
            cus_tattr_move_to_row(r);
            st.options[r] = o;
        }
    }
    cus_tattr_paint_option(kAttrFocus);
    return st.event.right != 0 ? kCancelled : kGoOn;
}

int16_t cus_tattr_dialog(int16_t x, int16_t y, int16_t* fields,
                         const TextAttrDialogDescriptor* descriptor) {
    st.english = tv_font() == kEnglishFont ? 1 : 0;
    st.desc = descriptor;
    // No SHIFT word left over from the previous run: a key read at once keeps it.
    st.event = EventRecord{};
    const int16_t w = width();
    if (x == -1 && y == -1) {
        int16_t columns = 0, rows = 0, font = 0;
        tv_get_mode(&columns, &rows, &font);
        x = int16_t((columns - w) / 2);
        y = int16_t((rows - descriptor->height) / 2);
    }
    st.x = x;
    st.right = int16_t(x + w - 2);
    st.first_row = int16_t(y + 1);
    st.bottom_row = int16_t(y + descriptor->height - 2);
    st.current = 0;
    // The per-row tables hold kTattrMaxRows rows; a taller descriptor is cut there.
    int16_t last = int16_t(descriptor->height - 3);
    st.last_row = last >= kTattrMaxRows ? int16_t(kTattrMaxRows - 1) : last;
    find_last_options();
    for (int16_t r = 0; r <= st.last_row; ++r) st.options[r] = fields[r];

    cus_tattr_draw();
    cus_tattr_paint_option(kAttrFocus);
    bz_beep(kBeepOpen);
    int16_t result = 0;
    do {
        ms_show(1);
        const uint16_t code = ev_read_key(&st.event);
        result = code == kEventMouse ? cus_tattr_on_mouse() : cus_tattr_on_key();
        st.event.code = uint16_t(result);
    } while (result != kAccepted && result != kCancelled);
    if (result == kAccepted)
        for (int16_t r = 0; r <= st.last_row; ++r) fields[r] = st.options[r];
    ms_show(0);
    return result;
}

int16_t cus_edit_text_attr(int16_t x, int16_t y, int16_t* attr, int16_t title_kind) {
    const bool english = tv_font() == kEnglishFont;
    const int16_t kind = title_kind >= 0 && title_kind <= 3 ? title_kind : 0;
    std::snprintf(title_buffer, sizeof title_buffer, english ? kTitleEn : kTitleJp,
                  english ? kTitleWordsEn[kind] : kTitleWordsJp[kind]);
    texts_jp[0] = title_buffer;
    texts_en[0] = title_buffer;
    AttrFields fields{};
    tv_decode_attr(*attr, &fields);
    int16_t words[6] = {fields.colour,    fields.secret,    fields.blink,
                        fields.reverse,   fields.underline, fields.vertical_line};
    const int16_t result = cus_tattr_dialog(x, y, words, &cus_tattr_desc);
    fields = AttrFields{words[0], words[1], words[2], words[3], words[4], words[5]};
    *attr = tv_encode_attr(&fields);
    return result;
}
