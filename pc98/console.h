// The MS-DOS console of the PC-9801: output to the host (with the console's escape
// sequences and the bell), the type-ahead of key bytes, the direct console calls of
// INT 21h (06h, 07h, 0Ch) and the console extension INT DCh (key definitions, attribute,
// cursor position, clear screen, graph mode).
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "machine.h"

namespace pc98 {

// The key-definition buffer of INT DCh CL=0Ch/0Dh with key number 0: 20 function-key
// entries of 16 bytes (f1-f10, SHIFT+f1-f10), then 11 editing-key entries of 6 bytes
// (DOS keys 21-31).
inline constexpr int kFunctionKeyCount = 20;
inline constexpr int kFunctionKeySlot = 16;
inline constexpr int kEditKeyCount = 11;
inline constexpr int kEditKeySlot = 6;
inline constexpr int kKeyDefBufferSize = kFunctionKeyCount * kFunctionKeySlot +
                                         kEditKeyCount * kEditKeySlot;  // 386
static_assert(kKeyDefBufferSize == 386);

class Console {
public:
    Console(Machine& m);

    // Output of one byte as AH=06h, handle 1 and the C library's stdout write it.
    void put_byte(uint8_t b);
    void write(std::string_view bytes);
    // Writes what is pending of an incomplete Shift-JIS pair or escape sequence (and a
    // CR held back to see whether LF follows).
    void flush_output();

    // The type-ahead.
    void push_input(std::string_view bytes);
    bool has_input() const { return !typeahead_.empty(); }
    // AH=06h DL=FFh: a byte, or -1 when none is waiting (after one input wait).
    int poll_byte();
    // AH=07h: waits for a byte.
    uint8_t read_byte();
    void flush_input();

    // Reads up to n bytes of console input for handle 0: the host's standard input
    // (a terminal, a pipe or a file), converted from UTF-8 to Shift-JIS in UTF-8 mode.
    // When it ends there, a line the output left open (a prompt) is ended first.
    size_t read_stdin(char* buf, size_t n);

    // The key definitions in the layout of the 386-byte buffer, indexed by DOS key
    // number 1-31 (f1-f10 1-10, SHIFT+f1-f10 11-20, editing keys 21-31).
    std::string definition(int key) const;        // the string the key delivers
    const uint8_t* definition_slot(int key) const;  // the raw slot

    // Console state kept for the renderer and tests.
    bool cursor_shown() const { return cursor_shown_; }
    bool fkey_line_shown() const { return fkey_line_shown_; }
    uint8_t attribute() const { return attr_; }
    int cursor_col() const { return cur_col_; }
    int cursor_row() const { return cur_row_; }
    bool graph_mode() const { return graph_mode_; }

private:
    void install();
    void load_default_definitions();
    void direct_io(Regs& r);  // AH=06h
    void int_dc(Regs& r, SRegs& s);
    void screen_call(Regs& r);
    void erase_screen();
    void emit(std::string_view bytes);
    // Output: one program byte through the escape and Shift-JIS stages; complete
    // characters collect in `ready` until they are emitted.
    void feed(uint8_t b, std::string& ready);
    void feed_escape(uint8_t b, std::string& ready);
    // Converts and writes the collected characters, and empties `ready`.
    void emit_ready(std::string& ready);
    // Host output in UTF-8 mode, with the host's line ends.
    void emit_host_lines(std::string_view bytes);
    // Ends the host's current line when output left one open (UTF-8 mode).
    void end_open_line();
    // Pulls more of the host's standard input into stdin_pending_; false at its end.
    bool fill_stdin();

    Machine& m_;
    std::deque<uint8_t> typeahead_;
    std::string pending_out_;   // an escape sequence begun but not complete
    uint8_t pending_lead_ = 0;  // a Shift-JIS lead byte waiting for its trail byte
    uint8_t keydefs_[kKeyDefBufferSize];
    std::string stdin_pending_;  // converted input not yet read
    std::string stdin_raw_;      // an incomplete UTF-8 sequence of the host's input
    bool cr_pending_ = false;    // UTF-8 mode: a CR waiting for what follows it
    bool line_open_ = false;     // UTF-8 mode: the host's current line has text on it
    bool cursor_shown_ = true;
    bool fkey_line_shown_ = true;
    uint8_t attr_ = 0xE1;
    int cur_col_ = 0, cur_row_ = 0;
    bool graph_mode_ = false;
};

}  // namespace pc98
