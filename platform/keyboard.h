// The keyboard as the tools read it: the suite's key-definition table installed on the
// console (and the user's put back at exit), the STOP key made inert, raw key byte reads,
// the shift-key state, and the beeper.
#pragma once

#include <cstdint>

// The bytes the keys deliver while a tool runs (besides the console's own 08h BS,
// 09h TAB, 0Dh RETURN, 1Bh ESC and the characters).
enum KeyCode : uint8_t {
    kKeyHelp = 0x01,
    kKeyFunction = 0x02,  // the next byte is "0"-"9" (f1-f10) or ":"-"C" (SHIFT+f1-f10)
    kKeyRollUp = 0x03,
    kKeyRight = 0x04,
    kKeyUp = 0x05,
    kKeyIns = 0x06,
    kKeyDel = 0x07,
    kKeyBs = 0x08,
    kKeyTab = 0x09,
    kKeyHomeClr = 0x0A,
    kKeyClr = 0x0C,
    kKeyReturn = 0x0D,
    kKeyRollDown = 0x12,
    kKeyLeft = 0x13,
    kKeyDown = 0x18,
    kKeyEsc = 0x1B,
};

// The key definitions by DOS key number - 1: f1-f10, SHIFT+f1-f10, then the eleven
// editing keys, each in a 16-byte entry.
inline constexpr int kKeyDefEntries = 31;
inline constexpr int kKeyDefEntrySize = 16;
#pragma pack(push, 1)
struct KeyDefTable {
    uint8_t entry[kKeyDefEntries][kKeyDefEntrySize];
};
#pragma pack(pop)
static_assert(sizeof(KeyDefTable) == 496);

extern KeyDefTable kb_key_table;        // the suite's definitions
extern KeyDefTable kb_saved_key_table;  // those in force before the tool started

void kb_disable_stop();
void kb_restore_stop();

int16_t kb_get_byte();   // waits for a key byte
int16_t kb_poll_byte();  // the next key byte, or 0 when none is waiting
void kb_flush();
// Each out word gets its bit of the shift state (0 or 1); returns the state byte.
int16_t kb_shift_flags(int16_t* shift, int16_t* caps, int16_t* kana, int16_t* grph, int16_t* ctrl);

// labels: null, or ten 6-byte slots of five characters and a NUL for f1-f10.
void kb_install_keys(int16_t save, const char* labels);
void kb_restore_keys();
// key 0-30: the one DOS key key + 1, from or to the start of dst/src; 31 or more: all
// keys in the table's layout. Each definition is copied up to its NUL, never past its
// slot of the console's buffer (16 bytes a function key, 6 an editing key).
void kb_read_key_defs(int16_t key, uint8_t* dst);
void kb_write_key_defs(int16_t key, const uint8_t* src);

// The beeper.
extern int16_t bz_enabled;  // 1 at load
void bz_set_enabled(int16_t flag);
void bz_bell();
void bz_beep(uint16_t count);  // buzzer on, count rounds of a counting loop, buzzer off

// The counts in use.
inline constexpr uint16_t kBeepOpen = 0x5FFF;
inline constexpr uint16_t kBeepClick = 0x07FF;
