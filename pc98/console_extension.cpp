// The console extension INT DCh: the function-key and editing-key definitions (CL=0Ch
// read, CL=0Dh write) and the screen calls of CL=10h (attribute, cursor position, erase,
// graph mode).
#include <cstdio>
#include <cstring>

#include "console.h"

namespace pc98 {

namespace {

constexpr uint8_t kLabelMark = 0xFE;  // a function-key definition with a label
constexpr int kLabelSize = 5;

struct SlotPlace {
    int offset, size;
};

// Where DOS key `key` (1-31) lies in the 386-byte buffer; size 0 for any other number.
SlotPlace slot_place(int key) {
    if (key >= 1 && key <= kFunctionKeyCount)
        return {(key - 1) * kFunctionKeySlot, kFunctionKeySlot};
    int edit = key - kFunctionKeyCount - 1;
    if (edit >= 0 && edit < kEditKeyCount)
        return {kFunctionKeyCount * kFunctionKeySlot + edit * kEditKeySlot, kEditKeySlot};
    return {0, 0};
}

// The console's own definitions at start: f1-f10 and SHIFT+f1-f10 labelled with short
// command lines, the editing keys with control codes of a layout of its own.
struct LabelledKey {
    const char* label;
    const char* text;
};
constexpr LabelledKey kDefaultFunctionKeys[kFunctionKeyCount] = {
    {"DIR  ", "dir\r"},  {"TYPE ", "type "},  {"COPY ", "copy "},  {"DEL  ", "del "},
    {"REN  ", "ren "},   {"CD   ", "cd "},    {"MD   ", "md "},    {"RD   ", "rd "},
    {"CLS  ", "cls\r"},  {"VER  ", "ver\r"},  {"ECHO ", "echo "},  {"SET  ", "set\r"},
    {"PATH ", "path\r"}, {"DATE ", "date\r"}, {"TIME ", "time\r"}, {"VOL  ", "vol\r"},
    {"MORE ", "more "},  {"FIND ", "find "},  {"SORT ", "sort "},  {"EXIT ", "exit\r"},
};
// DOS keys 21-31: ROLL UP, ROLL DOWN, INS, DEL, UP, LEFT, RIGHT, DOWN, CLR, HELP, HOME/CLR.
constexpr uint8_t kDefaultEditCodes[kEditKeyCount] = {0x17, 0x19, 0x0F, 0x7F, 0x1E, 0x1D,
                                                      0x1C, 0x1F, 0x1A, 0x0E, 0x0B};

std::string hex2(unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02Xh", v & 0xFF);
    return buf;
}

}  // namespace

void Console::load_default_definitions() {
    std::memset(keydefs_, 0, sizeof keydefs_);
    for (int k = 0; k < kFunctionKeyCount; ++k) {
        uint8_t* slot = keydefs_ + k * kFunctionKeySlot;
        slot[0] = kLabelMark;
        std::memcpy(slot + 1, kDefaultFunctionKeys[k].label, kLabelSize);
        std::strcpy(reinterpret_cast<char*>(slot + 1 + kLabelSize), kDefaultFunctionKeys[k].text);
    }
    for (int j = 0; j < kEditKeyCount; ++j)
        keydefs_[slot_place(kFunctionKeyCount + 1 + j).offset] = kDefaultEditCodes[j];
}

const uint8_t* Console::definition_slot(int key) const {
    SlotPlace p = slot_place(key);
    return p.size ? keydefs_ + p.offset : nullptr;
}

std::string Console::definition(int key) const {
    SlotPlace p = slot_place(key);
    if (!p.size) return {};
    const uint8_t* slot = keydefs_ + p.offset;
    int start = (key <= kFunctionKeyCount && slot[0] == kLabelMark) ? 1 + kLabelSize : 0;
    std::string s;
    for (int i = start; i < p.size && slot[i]; ++i) s += char(slot[i]);  // stays in its slot
    return s;
}

void Console::int_dc(Regs& r, SRegs& s) {
    if (r.h.cl == 0x0C || r.h.cl == 0x0D) {
        SlotPlace p = r.x.ax == 0 ? SlotPlace{0, kKeyDefBufferSize} : slot_place(r.x.ax);
        if (!p.size)
            m_.fault("INT DCh CL=" + hex2(r.h.cl) + ": no key number " + std::to_string(r.x.ax));
        FarPtr buf(s.ds, r.x.dx);
        if (r.h.cl == 0x0C)
            m_.mem.write(buf, keydefs_ + p.offset, size_t(p.size));
        else
            m_.mem.read(buf, keydefs_ + p.offset, size_t(p.size));
        return;
    }
    if (r.h.cl == 0x10) {
        screen_call(r);
        return;
    }
    m_.fault("INT DCh: function CL=" + hex2(r.h.cl) + " is not provided");
}

void Console::screen_call(Regs& r) {
    switch (r.h.ah) {
        case 0x02:
            attr_ = r.h.dl;
            return;
        case 0x03:
            cur_col_ = r.h.dl;
            cur_row_ = r.h.dh;
            return;
        case 0x0A:
            if (r.h.dl == 2) {
                erase_screen();
                return;
            }
            break;
        case 0x0E:
            if (r.h.dl == 0 || r.h.dl == 3) {
                graph_mode_ = r.h.dl == 3;
                return;
            }
            break;
    }
    m_.fault("INT DCh CL=10h: function AH=" + hex2(r.h.ah) + " DL=" + hex2(r.h.dl) +
             " is not provided");
}

void Console::erase_screen() {
    // Every cell of both 8 KiB areas: a blank with a zero second byte, attribute E1h.
    constexpr size_t kCells = 0x1000;
    uint8_t* codes = m_.mem.span(FarPtr(layout::kTextCodeSeg, 0), kCells * 2);
    uint8_t* attrs = m_.mem.span(FarPtr(layout::kTextAttrSeg, 0), kCells * 2);
    for (size_t i = 0; i < kCells; ++i) {
        codes[2 * i] = 0x20;
        codes[2 * i + 1] = 0x00;
        attrs[2 * i] = 0xE1;
        attrs[2 * i + 1] = 0x00;
    }
    cur_col_ = 0;
    cur_row_ = 0;
}

}  // namespace pc98
