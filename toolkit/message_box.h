// The numbered message box every tool reports through, and the key-help screen.
#pragma once

#include <cstdint>

// The fourteen messages by number.
enum : int16_t {
    kMsgQuit = 0,
    kMsgAbortEdit = 1,
    kMsgPathError = 2,
    kMsgNoFile = 3,
    kMsgReadError = 4,
    kMsgWriteError = 5,
    kMsgDataOver = 6,
    kMsgCannotUse = 7,
    kMsgCannotChange = 8,
    kMsgNotDataFile = 9,
    kMsgOverwrite = 10,
    kMsgReading = 11,
    kMsgWriting = 12,
    kMsgNoWorkFile = 13,
};
inline constexpr int kMsgCount = 14;

// What a message waits for.
enum : int16_t {
    kMsgAcknowledge = 0,  // RETURN (or a left click) / ESC (or a right click)
    kMsgQuestion = 1,     // "Y" / "N", either case, or a left / right click
    kMsgNotice = 2,       // nothing: the box stays while the caller works
};

// Texts and titles by language: [0] Japanese, [1] English (the font value 6).
extern const char* const msg_texts[2][kMsgCount];
extern const char* const msg_titles[2];
extern const int16_t msg_kinds[kMsgCount];
extern const uint8_t msg_attributes[kMsgCount];
// Accept and reject key of the acknowledge and the question kinds.
extern const int16_t msg_kind_keys[2][2];

// Shows message n in a centred box and waits for its answer: 0 for a notice, else the
// accept or the reject key of its kind. The box is left on the screen. A number outside
// 0-13 shows nothing and gives 27.
int16_t msg_show(int16_t n);

// The message a load's or a save's result calls for (platform/safe_files.h): 3 for a file
// that cannot be opened or created, io_message (4 or 5) for a failed read or write, 0 for
// success.
int16_t msg_file_message(int16_t result, int16_t io_message);
// Shows that message, if any. Returns 0 for success, else 1.
int16_t msg_file_result(int16_t result, int16_t io_message);

// One line of the key-help screen.
#pragma pack(push, 1)
struct HelpEntry {
    int16_t x;
    int16_t y;
    const char* key;
    const char* description;
};
#pragma pack(pop)
static_assert(sizeof(HelpEntry) == 4 + 2 * sizeof(const char*));

inline constexpr int kHelpEntries = 31;
extern const HelpEntry help_table[kHelpEntries];

// The key-help screen shows only while this is 1; it is 0 at start and no tool sets it.
extern int16_t help_enabled;
// Shows the key help over a saved text screen until a key is typed, then puts the text
// screen, its mode and the graphics back.
void help_show();
