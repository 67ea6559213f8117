// The text attribute editor: a pop-up of six rows that sets one text attribute byte as
// its colour and five flags (secret, blink, reverse, underline, vertical line). A choice
// dialog driven by a descriptor edits one option index per row; the attribute layer turns
// the attribute word into those indexes and back and builds the window's title.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct TextAttrDialogDescriptor {
    const char** texts_jp;         // entry 0 the title, entries 1..rows the row texts
    const char** texts_en;         // the same in English (the font value 6)
    const char* hot_keys;          // one per row, in row order
    int16_t width_jp;              // window width in columns, frame included
    int16_t width_en;
    int16_t height;                // rows + 2
    const int16_t* positions_jp;   // per_row option columns for each row, from the left column
    const int16_t* positions_en;
    int16_t per_row;
    int16_t end_adjust;            // an option ends this many columns before the next starts
    const int16_t* defaults;       // one option index per row, loaded by CLR
};
#pragma pack(pop)
static_assert(sizeof(TextAttrDialogDescriptor) == 6 * sizeof(void*) + 10);

// The most rows a descriptor may have.
inline constexpr int kTattrMaxRows = 21;

// Title kinds of cus_edit_text_attr.
enum : int16_t {
    kTattrTitleString = 0,
    kTattrTitleRuledLine = 1,
    kTattrTitleInput = 2,
    kTattrTitleChange = 3,
};

// The program's one descriptor; its title entries point at the last title built.
extern TextAttrDialogDescriptor cus_tattr_desc;

// Edits *attr (its low byte as an attribute) in the dialog, (-1, -1) centred. *attr gets
// the re-encoded attribute whatever the result, so bits above bit 7 are dropped even on
// ESC. Returns 13 or 27.
int16_t cus_edit_text_attr(int16_t x, int16_t y, int16_t* attr, int16_t title_kind);

// Runs the dialog on fields (one option index per row): 13 stores the chosen indexes,
// 27 leaves fields alone. (-1, -1) centres the window. The window stays on the screen.
int16_t cus_tattr_dialog(int16_t x, int16_t y, int16_t* fields,
                         const TextAttrDialogDescriptor* descriptor);

// Parts of the running dialog.
void cus_tattr_draw();
int16_t cus_tattr_on_mouse();
int16_t cus_tattr_on_key();
void cus_tattr_option_span(int16_t option, int16_t row, int16_t* first, int16_t* last);
void cus_tattr_paint_option(int16_t attr);
void cus_tattr_paint_ok(int16_t attr);
void cus_tattr_move_to_row(int16_t row);
