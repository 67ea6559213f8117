// A small program on the virtual PC-9801: greets through the console, writes a few lines
// straight into text video memory, then echoes keys until ESC.
#include <string>

#include "pc98/cpu.h"
#include "pc98/crt.h"
#include "pc98/host_text.h"
#include "pc98/runner.h"

namespace {

using namespace pc98;

constexpr uint8_t kWhite = 0xE1;
constexpr uint8_t kCyanReversed = 0xA5;
constexpr uint8_t kYellowReversed = 0xC5;
constexpr int kEchoRow = 8;

void put_cell(int col, int row, uint8_t code0, uint8_t code1, uint8_t attr) {
    uint16_t pos = uint16_t(row * 160 + col * 2);
    pokeb(FarPtr(layout::kTextCodeSeg, pos), code0);
    pokeb(FarPtr(layout::kTextCodeSeg, uint16_t(pos + 1)), code1);
    pokeb(FarPtr(layout::kTextAttrSeg, pos), attr);
}

// A Shift-JIS pair as its JIS X 0208 code.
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

// Writes UTF-8 text into text video memory: a single byte in one cell, a double-byte
// character in two (its left half, then its right half with bit 7 of the second byte).
void put_text(int col, int row, const char* utf8, uint8_t attr) {
    std::string sjis = utf8_to_sjis(utf8).value_or("?");
    for (size_t i = 0; i < sjis.size(); ++i) {
        uint8_t b = uint8_t(sjis[i]);
        if (sjis_is_lead(b) && i + 1 < sjis.size()) {
            uint16_t jis = sjis_to_jis(b, uint8_t(sjis[++i]));
            uint8_t code0 = uint8_t((jis >> 8) - 0x20), code1 = uint8_t(jis);
            put_cell(col++, row, code0, code1, attr);
            put_cell(col++, row, code0, uint8_t(code1 | 0x80), attr);
        } else {
            put_cell(col++, row, b, 0, attr);
        }
    }
}

void clear_screen() {
    Regs r{};
    r.h.cl = 0x10;
    r.h.ah = 0x0A;
    r.h.dl = 2;
    int86(0xDC, &r, &r);
}

uint8_t read_key() {
    Regs r{};
    r.h.ah = 0x07;
    int86(0x21, &r, &r);
    return r.h.al;
}

void echo(uint8_t b) {
    if (b == 0x0D) {
        crt::printf("\n");
    } else if (b >= 0x20 && b != 0x7F && b != 0xFF) {
        Regs r{};
        r.h.ah = 0x06;
        r.h.dl = b;
        int86(0x21, &r, &r);
    } else {
        crt::printf("<%02X>", b);
    }
}

int demo_main(int, char** argv) {
    crt::printf("Hello from the virtual PC-9801 (%s).\n", argv[0]);
    crt::printf("Type keys; ESC ends.\n");
    crt::fflush(crt::stdout_stream());
    clear_screen();
    put_text(2, 1, " Virtual PC-9801 ", kCyanReversed);
    put_text(2, 3, "日本語の表示も、ANK の文字も。", kWhite);
    put_text(2, 5, "Keys are echoed on the console and on the line below; ESC ends.", kWhite);
    put_text(2, kEchoRow - 1, "Keys:", kYellowReversed);
    uint8_t lead = 0;  // the first byte of a Shift-JIS pair typed
    for (int col = 2;;) {
        uint8_t b = read_key();
        if (b == 0x1B) break;
        echo(b);
        if (lead) {
            const char pair[] = {char(lead), char(b), 0};
            if (col < 79) put_text(col, kEchoRow, sjis_to_utf8(pair).value_or("?").c_str(), kWhite);
            col += 2;
            lead = 0;
        } else if (sjis_is_lead(b)) {
            lead = b;
        } else if (b >= 0x20 && b < 0x7F && col < 80) {
            put_cell(col++, kEchoRow, b, 0, kWhite);
        }
    }
    crt::printf("\nBye.\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return pc98::run_program(argc, argv, pc98::ProgramSpec{"pc98demo", demo_main});
}
