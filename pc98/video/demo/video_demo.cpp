// A demo of the virtual PC-9801's screen: text in every attribute and in Japanese, the
// figures of the ROM graphics package, both graphics pages and the palettes, and the bus
// mouse followed by polling its ports. Keys: 1-3 colour mode, P flip the shown page,
// ESC ends. A left click drops a filled circle at the pointer, a right click clears.
#include <string>

#include "pc98/cpu.h"
#include "pc98/crt.h"
#include "pc98/host_text.h"
#include "pc98/runner.h"
#include "pc98/static_block.h"
#include "pc98/video/attach.h"

namespace {

using namespace pc98;

// The package's parameter block and a tile, in the program's static data.
constexpr StaticBlock<uint8_t[64]> kBlock{"demo.block"};
constexpr StaticBlock<uint8_t[4]> kTileBlock{"demo.tile"};

FarPtr block() { return kBlock.far(); }

void pb(int off, uint8_t v) { pokeb(block() + off, v); }
void pw(int off, uint16_t v) { pokew(block() + off, v); }

uint8_t package(uint8_t vector) {
    Regs r{};
    SRegs s;
    segread(&s);
    s.ds = block().seg;
    r.x.bx = block().off;
    int86x(vector, &r, &r, &s);
    return r.h.ah;
}

void clear_block() { mem().fill(block(), 0, 64); }

void line(int x1, int y1, int x2, int y2, uint8_t colour, uint8_t code, uint16_t style = 0xFFFF,
          uint8_t fill = 0) {
    clear_block();
    pw(0, uint16_t(x1)), pw(2, uint16_t(y1)), pw(4, uint16_t(x2)), pw(6, uint16_t(y2));
    pb(8, colour), pb(9, code);
    if (code == 2) {
        pb(10, 0);
    } else if (style != 0xFFFF || fill) {
        pb(10, fill ? 1 : 1);
        pw(11, style);
    }
    package(0xA7);
}

void ellipse(int cx, int cy, int rx, int ry, uint8_t colour, uint8_t flags, int sx = 0, int sy = 0,
             int ex = 0, int ey = 0, uint8_t fill = 0xFF) {
    clear_block();
    pw(0, uint16_t(cx)), pw(2, uint16_t(cy)), pw(4, uint16_t(rx)), pw(6, uint16_t(ry));
    pb(8, colour), pb(9, flags);
    pw(10, uint16_t(sx)), pw(12, uint16_t(sy)), pw(14, uint16_t(ex)), pw(16, uint16_t(ey));
    pb(18, fill);
    package(0xA8);
}

void paint(int x, int y, uint8_t colour, uint8_t border) {
    clear_block();
    pw(0, uint16_t(x)), pw(2, uint16_t(y));
    pb(4, colour), pb(5, border);
    pw(6, 0x16BB), pw(8, 0x1400);
    package(0xA9);
}

void tile_paint(int x, int y, uint8_t border, FarPtr tile, uint8_t length) {
    clear_block();
    pw(0, uint16_t(x)), pw(2, uint16_t(y));
    pb(5, length);
    pw(6, tile.off), pw(8, tile.seg);
    pb(10, border);
    pw(16, 0x16BB), pw(18, 0x1400);
    package(0xAA);
}

void glyph(int x, int y, uint16_t code, uint8_t fg, uint8_t mode = 0) {
    clear_block();
    pw(0, uint16_t(x)), pw(2, uint16_t(y)), pw(4, code);
    pb(6, mode), pb(7, 1), pb(8, fg), pb(9, 0);
    package(0xAD);
}

void colour_mode(uint8_t mode) {
    clear_block();
    pb(1, 0), pb(2, 0xFF), pb(3, 7), pb(4, mode);
    package(0xA3);
}

void screen(uint8_t page_drawn, uint8_t display) {
    clear_block();
    pb(0, 3), pb(1, 0), pb(2, page_drawn), pb(3, display);
    package(0xA1);
}

// Text straight into text video memory, as the system's writers put it there.
void put_cell(int col, int row, uint8_t c0, uint8_t c1, uint8_t attr) {
    uint16_t pos = uint16_t(row * 160 + col * 2);
    pokeb(FarPtr(layout::kTextCodeSeg, pos), c0);
    pokeb(FarPtr(layout::kTextCodeSeg, uint16_t(pos + 1)), c1);
    pokeb(FarPtr(layout::kTextAttrSeg, pos), attr);
}

uint16_t sjis_to_jis(uint8_t lead, uint8_t trail) {
    int hi = (lead <= 0x9F ? lead - 0x71 : lead - 0xB1) * 2 + 1;
    int lo = trail > 0x7F ? trail - 1 : trail;
    if (lo >= 0x9E) {
        lo -= 0x7D;
        ++hi;
    } else {
        lo -= 0x1F;
    }
    return uint16_t(hi << 8 | lo);
}

void put_text(int col, int row, const char* utf8, uint8_t attr) {
    std::string sjis = utf8_to_sjis(utf8).value_or("?");
    for (size_t i = 0; i < sjis.size(); ++i) {
        uint8_t b = uint8_t(sjis[i]);
        if (sjis_is_lead(b) && i + 1 < sjis.size()) {
            uint16_t jis = sjis_to_jis(b, uint8_t(sjis[++i]));
            uint8_t c0 = uint8_t((jis >> 8) - 0x20), c1 = uint8_t(jis);
            put_cell(col++, row, c0, c1, attr);
            put_cell(col++, row, c0, uint8_t(c1 | 0x80), attr);
        } else {
            put_cell(col++, row, b, 0, attr);
        }
    }
}

void clear_text() {
    Regs r{};
    r.h.cl = 0x10;
    r.h.ah = 0x0A;
    r.h.dl = 2;
    int86(0xDC, &r, &r);
    // The escape sequence that hides the console's cursor.
    for (const char* p = "\x1b[>5h"; *p; ++p) {
        Regs o{};
        o.h.ah = 0x06;
        o.h.dl = uint8_t(*p);
        int86(0x21, &o, &o);
    }
}

void draw_text() {
    static const struct {
        uint8_t attr;
        const char* name;
    } attrs[] = {
        {0xE1, "white"},  {0xE5, "reverse"}, {0xA5, "cyan rev"}, {0xC5, "yellow rev"},
        {0x85, "green rev"}, {0x45, "red rev"}, {0xE9, "underline"}, {0xF1, "vert line"},
        {0xE3, "blink"},  {0x21, "blue"},    {0x41, "red"},      {0x60, "secret"},
    };
    put_text(1, 0, "PC-9801 \xe3\x81\xae\xe7\x94\xbb\xe9\x9d\xa2  (1-3 colours, P page, ESC end)",
             0xE1);
    for (int i = 0; i < 12; ++i) put_text(1 + (i % 6) * 13, 1 + i / 6, attrs[i].name, attrs[i].attr);
    put_text(1, 3, "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xae\xe6\x96\x87\xe5\xad\x97 "
                   "\xef\xbd\xb6\xef\xbe\x80\xef\xbd\xb6\xef\xbe\x85",
             0xC1);
}

void draw_graphics(FarPtr tile) {
    for (int c = 0; c < 16; ++c) line(8 + c * 39, 70, 40 + c * 39, 100, uint8_t(c), 2);
    line(8, 110, 200, 190, 7, 0);
    line(8, 190, 200, 110, 2, 0, 0xF0F0);
    line(220, 110, 320, 190, 6, 1);
    line(340, 110, 440, 190, 5, 1, 0xCCCC);
    ellipse(520, 150, 60, 36, 4, 0x00);
    ellipse(520, 150, 30, 18, 3, 0x20);
    ellipse(100, 260, 60, 40, 7, 0x05, 160, 260, 40, 260);
    ellipse(250, 260, 50, 40, 2, 0x0F, 300, 260, 250, 210);
    line(320, 210, 460, 310, 7, 1);
    paint(390, 260, 1, 7);
    line(480, 210, 620, 310, 6, 1);
    tile_paint(550, 260, 6, tile, 3);
    const char* hello = "Package GPUT2";
    for (int i = 0; hello[i]; ++i) glyph(8 + i * 8, 330, uint8_t(hello[i]), 7);
    glyph(120, 330, 0x3021, 5);  // a kanji by its JIS code
    glyph(140, 330, 0x3022, 3, 4);
}

// The bus mouse, read by polling: latch, then the four nibbles of X and Y.
struct Pointer {
    int x = 320, y = 199;  // where the bus mouse starts
    bool left = false, right = false;
};

int8_t read_count(uint8_t low_select, uint8_t high_select) {
    outp(0x7FDD, uint8_t(0x80 | low_select));
    uint8_t lo = inp(0x7FD9) & 0x0F;
    outp(0x7FDD, uint8_t(0x80 | high_select));
    uint8_t hi = inp(0x7FD9) & 0x0F;
    return int8_t(hi << 4 | lo);
}

void poll_mouse(Pointer& p) {
    outp(0x7FDD, 0x90);  // latch, interrupt off
    int8_t dx = read_count(0x00, 0x20);
    int8_t dy = read_count(0x40, 0x60);
    uint8_t buttons = inp(0x7FD9);
    outp(0x7FDD, 0x10);
    p.x = std::min(639, std::max(0, p.x + dx));
    p.y = std::min(399, std::max(0, p.y + dy));
    p.left = !(buttons & 0x80);
    p.right = !(buttons & 0x20);
}

int poll_key() {
    Regs r{};
    r.h.ah = 0x06;
    r.h.dl = 0xFF;
    int86(0x21, &r, &r);
    return (r.x.flags & kFlagZero) ? -1 : r.h.al;
}

int demo_main(int, char**) {
    if (package(0xA0) != 0) {
        crt::printf("graphics package failed\n");
        return 1;
    }
    outp(0x7FDF, 0x90);  // the mouse's mode word
    clear_text();
    FarPtr tile = kTileBlock.far();
    pokeb(tile, 0x55), pokeb(tile + 1, 0xAA), pokeb(tile + 2, 0x0F);

    colour_mode(2);
    draw_text();
    draw_graphics(tile);
    // Page 1 holds a picture of its own, shown with P.
    screen(1, 1);
    line(100, 100, 540, 300, 3, 2);
    ellipse(320, 200, 150, 80, 6, 0x20);
    screen(0, 1);

    int shown = 0;
    Pointer p, last;
    while (true) {
        int key = poll_key();
        if (key == 0x1B) break;
        if (key >= '1' && key <= '3') colour_mode(uint8_t(key - '1'));
        if (key == 'p' || key == 'P') {
            shown ^= 1;
            screen(0, shown ? 0 : 1);  // the display code's bit 1 chooses the page
        }
        poll_mouse(p);
        if (p.x != last.x || p.y != last.y) {
            char buf[40];
            std::snprintf(buf, sizeof buf, "mouse %3d,%3d", p.x, p.y);
            put_text(60, 24, buf, 0xE1);
            clear_block();
            pw(0, uint16_t(p.x)), pw(2, uint16_t(p.y)), pb(4, 7);
            package(0xA6);
        }
        if (p.left && !last.left) ellipse(p.x, p.y, 12, 12, 4, 0x20);
        if (p.right && !last.right) line(0, 350, 639, 399, 0, 2);
        last = p;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return pc98::run_program(argc, argv, {"PC98DEMO", demo_main, pc98::video::attach});
}
