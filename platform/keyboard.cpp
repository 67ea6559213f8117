// Keyboard, key definitions and beeper.
#include "keyboard.h"

#include "pc98/cpu.h"
#include "pc98/machine.h"
#include "pc98/run_state.h"
#include "pc98/static_block.h"

namespace {

// The console's key-definition buffer for all keys: 20 function-key slots of 16 bytes,
// then 11 editing-key slots of 6 bytes.
constexpr int kFunctionKeys = 20;
constexpr int kFunctionSlot = 16;
constexpr int kEditKeys = 11;
constexpr int kEditSlot = 6;
constexpr int kEditBase = kFunctionKeys * kFunctionSlot;  // 320
constexpr int kBufferSize = kEditBase + kEditKeys * kEditSlot;
static_assert(kBufferSize == 386);

constexpr uint8_t kLabelMark = 0xFE;
constexpr int kLabelSlot = 6;   // five characters and a NUL
constexpr int kCodeOffset = 6;  // where a labelled definition's string begins
constexpr uint8_t kIret = 0xCF;
constexpr uint8_t kStopVector = 0x06;
constexpr uint16_t kSystemPort = 0x37;
constexpr uint8_t kBuzzerOn = 0x06;
constexpr uint8_t kBuzzerOff = 0x07;

// DOS keys 21-31: ROLL UP, ROLL DOWN, INS, DEL, UP, LEFT, RIGHT, DOWN, CLR, HELP, HOME/CLR.
constexpr uint8_t kEditCodes[kEditKeys] = {kKeyRollUp, kKeyRollDown, kKeyIns,    kKeyDel,
                                           kKeyUp,     kKeyLeft,     kKeyRight,  kKeyDown,
                                           kKeyClr,    kKeyHelp,     kKeyHomeClr};

constexpr KeyDefTable suite_table() {
    KeyDefTable t{};
    for (int k = 0; k < kFunctionKeys; ++k) {
        uint8_t* e = t.entry[k];
        e[0] = kLabelMark;
        for (int i = 1; i < kCodeOffset; ++i) e[i] = ' ';
        e[kCodeOffset] = kKeyFunction;
        e[kCodeOffset + 1] = uint8_t('0' + k);  // "0"-"9", then ":"-"C" for SHIFT+f1-f10
    }
    for (int j = 0; j < kEditKeys; ++j) t.entry[kFunctionKeys + j][0] = kEditCodes[j];
    return t;
}

pc98::FarPtr g_saved_stop;
PC98_RUN_STATE(g_saved_stop);

constexpr pc98::StaticBlock<uint8_t[kBufferSize]> kKeyBufferBlock{"kb_key_buffer"};
// A single interrupt-return instruction, the STOP key's handler while the program runs.
constexpr pc98::StaticBlock<uint8_t> kStopIretBlock{"kb_stop_iret"};

pc98::FarPtr key_buffer() { return kKeyBufferBlock.far(); }

// A string copy that stops after the NUL or after `slot` bytes, whichever comes first;
// the bytes after the NUL keep what they held.
void copy_in_slot(uint8_t* dst, const uint8_t* src, int slot) {
    for (int i = 0; i < slot; ++i)
        if ((dst[i] = src[i]) == 0) return;
}

bool is_one_key(int16_t key) {
    return key >= 0 && key < kKeyDefEntries;
}

int slot_of(int16_t key) {
    return key < kFunctionKeys ? kFunctionSlot : kEditSlot;
}

// INT DCh CL=0Ch (read) or 0Dh (write) on the buffer: AX = the DOS key, or 0 for all.
void key_def_call(uint8_t cl, int16_t key) {
    pc98::FarPtr buf = key_buffer();
    pc98::Regs r{};
    pc98::SRegs s{};
    pc98::segread(&s);
    r.h.cl = cl;
    r.x.ax = is_one_key(key) ? uint16_t(key + 1) : 0;
    s.ds = buf.seg;
    r.x.dx = buf.off;
    pc98::int86x(0xDC, &r, &r, &s);
}

pc98::Regs dos_call(uint8_t ah, uint8_t al, uint8_t dl = 0) {
    pc98::Regs r{};
    r.h.ah = ah;
    r.h.al = al;
    r.h.dl = dl;
    pc98::int86(0x21, &r, &r);
    return r;
}

}  // namespace

KeyDefTable kb_key_table = suite_table();
PC98_RUN_STATE(kb_key_table);
KeyDefTable kb_saved_key_table{};
PC98_RUN_STATE(kb_saved_key_table);
int16_t bz_enabled = 1;
PC98_RUN_STATE(bz_enabled);

void kb_disable_stop() {
    pc98::Regs r{};
    pc98::SRegs s{};
    pc98::segread(&s);
    r.h.ah = 0x35;
    r.h.al = kStopVector;
    pc98::int86x(0x21, &r, &r, &s);
    g_saved_stop = pc98::FarPtr(s.es, r.x.bx);

    pc98::FarPtr iret = kStopIretBlock.far();
    pc98::pokeb(iret, kIret);
    r.h.ah = 0x25;
    r.h.al = kStopVector;
    s.ds = iret.seg;
    r.x.dx = iret.off;
    pc98::int86x(0x21, &r, &r, &s);
}

void kb_restore_stop() {
    pc98::Regs r{};
    pc98::SRegs s{};
    pc98::segread(&s);
    r.h.ah = 0x25;
    r.h.al = kStopVector;
    s.ds = g_saved_stop.seg;
    r.x.dx = g_saved_stop.off;
    pc98::int86x(0x21, &r, &r, &s);
}

int16_t kb_get_byte() {
    return dos_call(0x07, 0).h.al;
}

int16_t kb_poll_byte() {
    return dos_call(0x06, 0, 0xFF).h.al;
}

void kb_flush() {
    dos_call(0x0C, 0x00);
}

int16_t kb_shift_flags(int16_t* shift, int16_t* caps, int16_t* kana, int16_t* grph, int16_t* ctrl) {
    pc98::Regs r{};
    r.h.ah = 0x02;
    pc98::int86(0x18, &r, &r);
    uint8_t state = r.h.al;
    *shift = state & 0x01 ? 1 : 0;
    *caps = state & 0x02 ? 1 : 0;
    *kana = state & 0x04 ? 1 : 0;
    *grph = state & 0x08 ? 1 : 0;
    *ctrl = state & 0x10 ? 1 : 0;
    return state;
}

void kb_install_keys(int16_t save, const char* labels) {
    if (labels) {
        for (int k = 0; k < 10; ++k) {
            copy_in_slot(kb_key_table.entry[k] + 1,
                         reinterpret_cast<const uint8_t*>(labels + kLabelSlot * k), kLabelSlot);
            kb_key_table.entry[k][kCodeOffset] = kKeyFunction;
        }
    }
    if (save == 1) kb_read_key_defs(kKeyDefEntries, kb_saved_key_table.entry[0]);
    kb_write_key_defs(kKeyDefEntries, kb_key_table.entry[0]);
}

void kb_restore_keys() {
    kb_write_key_defs(kKeyDefEntries, kb_saved_key_table.entry[0]);
}

void kb_read_key_defs(int16_t key, uint8_t* dst) {
    key_def_call(0x0C, key);
    const uint8_t* buf = pc98::host_of(key_buffer());
    if (is_one_key(key)) {
        copy_in_slot(dst, buf, slot_of(key));
        return;
    }
    for (int k = 0; k < kFunctionKeys; ++k)
        copy_in_slot(dst + kKeyDefEntrySize * k, buf + kFunctionSlot * k, kFunctionSlot);
    for (int j = 0; j < kEditKeys; ++j)
        copy_in_slot(dst + kEditBase + kKeyDefEntrySize * j, buf + kEditBase + kEditSlot * j,
                     kEditSlot);
}

void kb_write_key_defs(int16_t key, const uint8_t* src) {
    uint8_t* buf = pc98::host_of(key_buffer());
    if (is_one_key(key)) {
        copy_in_slot(buf, src, slot_of(key));
    } else {
        for (int k = 0; k < kFunctionKeys; ++k)
            copy_in_slot(buf + kFunctionSlot * k, src + kKeyDefEntrySize * k, kFunctionSlot);
        for (int j = 0; j < kEditKeys; ++j)
            copy_in_slot(buf + kEditBase + kEditSlot * j, src + kEditBase + kKeyDefEntrySize * j,
                         kEditSlot);
    }
    key_def_call(0x0D, key);
}

void bz_set_enabled(int16_t flag) {
    bz_enabled = flag;
}

void bz_bell() {
    if (bz_enabled == 1) dos_call(0x06, 0, 0x07);
}

void bz_beep(uint16_t count) {
    if (bz_enabled != 1) return;
    pc98::outp(kSystemPort, kBuzzerOn);
    pc98::busy_rounds(count);
    pc98::outp(kSystemPort, kBuzzerOff);
}
