// The settings-dialog engine: a full-screen settings screen described by its drawing
// function, its item handler, the items' hot keys and rows and the bar's right end. The
// engine moves the bar over the item rows, hands a picked item to the handler and ends
// when the screen is confirmed with the done button (SHIFT+RETURN or a click on the OK
// label) or cancelled.
#pragma once

#include <cstdint>

#include "platform/events.h"

#pragma pack(push, 1)
struct DialogDescriptor {
    void (*draw)();                     // draws the whole screen with its values
    int16_t (*handler)(int16_t item);   // edits an item and redraws; its result is ignored
    const char* hot_keys;               // one letter per item, in item order
    int16_t bar_right;                  // last column of the bar, which starts at column 3
    const int16_t* item_rows;           // the text row of each item
    int16_t item_count;
};
#pragma pack(pop)
static_assert(sizeof(DialogDescriptor) == 4 * sizeof(void*) + 4);

// The done button: the inside of the OK label of the screen's window.
inline constexpr int16_t kDialogDoneLeft = 74;
inline constexpr int16_t kDialogDoneRight = 77;
inline constexpr int16_t kDialogDoneRow = 23;
inline constexpr int16_t kDialogBarLeft = 3;
inline constexpr int16_t kDialogHitRight = 78;  // an item row's mouse hit test ends here

// The engine's state while a dialog runs (dialogs do not nest); the event's code word
// doubles as the result word.
struct DialogState {
    const DialogDescriptor* descriptor;
    EventRecord event;
    int16_t current;
};
extern DialogState dialog_state;

// Runs the screen: 13 accepted, 27 cancelled. The screen is left as it is.
int16_t dialog_run(const DialogDescriptor* descriptor);

// The event handlers of the running dialog: 13 accept, 27 cancel, anything else goes on.
int16_t dialog_mouse();
int16_t dialog_key();
// Fill columns 3 to bar_right of the current item's row / the done button.
void dialog_paint_bar(int16_t attr);
void dialog_paint_done(int16_t attr);
