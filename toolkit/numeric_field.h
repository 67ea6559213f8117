// The numeric field: one 16-bit number edited on a text row the way a pocket calculator
// takes digits (the cursor in the rightmost column, each digit pushing the others left,
// DEL or BS taking the rightmost away), every keystroke held against the field's range.
// The number box runs such a field in a small centred pop-up with a title; given no value
// it only hands back the title, so that a settings screen prints an item's caption from
// the same record that edits it. The customizer's boxes are descriptors with wrappers.
#pragma once

#include <cstdint>

#include "platform/events.h"

#pragma pack(push, 1)
// Owned by the caller; the field reads value at the start and writes it at the end
// unless the edit was cancelled. An unsigned field's value is the number's bit pattern.
struct NumericField {
    int16_t x, y;         // column and row of the field's first column
    int16_t hex;          // 1: hexadecimal with leading zeros shown; 0: decimal
    int16_t value;
    int16_t digits;       // columns, sign column included; 1 to 6
    int16_t is_unsigned;  // decimal only: 1 unsigned; 0 signed, column 0 holds "-" or a blank
    int32_t min, max;     // the values accepted
    int16_t attr_edit;    // while editing
    int16_t attr_armed;   // while armed (fields with OK cells) and of the final display
    int16_t ok_x, ok_y;   // first of four OK cells; ok_x < 0: none
};

// One centred number box of the customizer.
struct NumberBoxDescriptor {
    int16_t kind;  // kNumboxUnsigned, kNumboxSigned or kNumboxHex
    int16_t digits;
    uint16_t min, max;
    const char* title_jp;
    const char* title_en;  // used when the current font value is 6
};
#pragma pack(pop)
static_assert(sizeof(NumericField) == 28);
static_assert(sizeof(NumberBoxDescriptor) == 8 + 2 * sizeof(const char*));

enum : int16_t { kNumboxUnsigned = 0, kNumboxSigned = 1, kNumboxHex = 2 };

// The widest field the text buffer holds.
inline constexpr int16_t kNfldMaxDigits = 6;

// The field's state while nfld_edit runs (one numeric field at a time), rebuilt by each call.
struct NumericFieldState {
    EventRecord event;
    char text[8];  // up to 7 characters and a NUL
    char saved[8]; // the text at the start, put back by ESC
    NumericField* field;
    int16_t digits;       // the field's width, brought into 1 .. kNfldMaxDigits
    int16_t first_digit;  // 1 for signed decimal fields, else 0
    char fill;            // blank for decimal fields, "0" for hexadecimal ones
};
extern NumericFieldState nfld_state;

// Edits the field; returns the ending key: 13 (RETURN or a left click), 32 (the same while
// armed), 27 (ESC or a right click; value unchanged), 1, 3, 5, 9, 12, 18, 24, or the byte
// after a function-key prefix. Every result but 27 stores the number shown into value.
// A starting value outside min .. max or wider than the field's columns is first brought
// to the nearest value the field can show and accept.
int16_t nfld_edit(NumericField* field);

// The operations of the running field, on nfld_state.
void nfld_delete_digit();
void nfld_type_char(uint16_t c);
void nfld_append_digit(char c);
void nfld_show();
void nfld_paint();

// With a value: 13 (accepted, *value written) or 27 (cancelled, unchanged); the box stays on
// the screen. With a null value nothing is drawn and the result is the language index (0
// Japanese, 1 English). Either way the title in the current language goes to *label.
int16_t numbox_run(int16_t* value, const char** label, const NumberBoxDescriptor* descriptor);

// The customizer's boxes.
extern const NumberBoxDescriptor numbox_desc_text_change_colour;
extern const NumberBoxDescriptor numbox_desc_radius_x;
extern const NumberBoxDescriptor numbox_desc_radius_y;
extern const NumberBoxDescriptor numbox_desc_text_column;
extern const NumberBoxDescriptor numbox_desc_text_row;
extern const NumberBoxDescriptor numbox_desc_graphic_x;
extern const NumberBoxDescriptor numbox_desc_graphic_y;
extern NumberBoxDescriptor numbox_desc_group_number;  // titles set by numbox_group_number

int16_t numbox_radius_x(int16_t* value);
int16_t numbox_radius_y(int16_t* value);
int16_t numbox_text_column(int16_t* value, const char** label);
int16_t numbox_text_row(int16_t* value, const char** label);
int16_t numbox_graphic_x(int16_t* value, const char** label);
int16_t numbox_graphic_y(int16_t* value, const char** label);
// pair 0: the text group titles, 1: the graphic group titles.
int16_t numbox_group_number(int16_t pair, uint16_t* value);
