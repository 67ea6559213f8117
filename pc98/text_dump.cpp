#include "text_dump.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "bios.h"
#include "host_text.h"
#include "control_pictures.h"
#include "line_pieces.h"

namespace pc98 {

namespace {

constexpr int kRowBytes = 160;

// The PC-9801's graphic characters 80h-9Fh and E0h-FFh as the nearest Unicode forms;
// null where there is no obvious one-column form.
constexpr const char* kGraphic80[32] = {
    "▁", "▂", "▃", "▄", "▅", "▆", "▇", "█", "▏", "▎", "▍", "▌", "▋", "▊", "▉", "┼",
    "┴", "┬", "┤", "├", "▔", "─", "│", "▕", "┌", "┐", "└", "┘", "╭", "╮", "╰", "╯",
};
constexpr const char* kGraphicE0[32] = {
    "═", "╞", "╪", "╡", "◢", "◣", "◥", "◤", "♠", "♥", "♦", "♣", "●", "○", "╱", "╲",
    "╳", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

// The arrows of the control range, 1Ch-1Fh.
constexpr const char* kArrows[] = {"→", "←", "↑", "↓"};
static_assert(std::size(kArrows) == kLastArrow - kFirstArrow + 1);

void append_utf32(std::string& out, uint32_t cp) {
    // Only the three-byte range is needed here (half-width katakana, control pictures,
    // line pieces).
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
}

// One single-byte cell.
void append_ank(std::string& out, uint8_t c) {
    if (c == 0) {
        out += ' ';
    } else if (c >= 0x20 && c <= 0x7E) {
        out += char(c);
    } else if (c >= 0xA1 && c <= 0xDF) {
        append_utf32(out, 0xFF61 + (c - 0xA1));
    } else if (c <= kLastControlPicture) {
        append_utf32(out, kControlPictureCodePoints + c);
    } else if (c >= kFirstArrow && c <= kLastArrow) {
        out += kArrows[c - kFirstArrow];
    } else if (c >= 0x80 && c <= 0x9F) {
        out += kGraphic80[c - 0x80];
    } else if (c >= 0xE0 && kGraphicE0[c - 0xE0]) {
        out += kGraphicE0[c - 0xE0];
    } else {
        out += '?';
    }
}

// JIS X 0208 (both bytes 21h-7Eh) to its Shift-JIS pair.
std::string jis_to_sjis(uint8_t j1, uint8_t j2) {
    uint8_t s1 = uint8_t(((j1 + 1) >> 1) + (j1 <= 0x5E ? 0x70 : 0xB0));
    uint8_t s2;
    if (j1 & 1)
        s2 = uint8_t(j2 + (j2 >= 0x60 ? 0x20 : 0x1F));
    else
        s2 = uint8_t(j2 + 0x7E);
    return std::string{char(s1), char(s2)};
}

// The UTF-8 form of a JIS code, or "" when it has none. Conversions are cached: a
// screen full of kanji would otherwise open a converter for every cell.
const std::string& jis_utf8(uint8_t j1, uint8_t j2) {
    static std::unordered_map<uint16_t, std::string> cache;
    uint16_t key = uint16_t(j1 << 8 | j2);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::string utf8;
    if (j1 >= 0x21 && j1 <= 0x7E && j2 >= 0x21 && j2 <= 0x7E)
        utf8 = sjis_to_utf8(jis_to_sjis(j1, j2)).value_or("");
    return cache.emplace(key, std::move(utf8)).first->second;
}

// The columns of a line piece of JIS rows 2Bh and 2Ch as box-drawing characters, or ""
// for any other code. A double-width piece has its middle in the left column: the right
// column shows the line of its right arm, or a blank, so that frames keep their width.
std::string line_piece_utf8(uint8_t j1, uint8_t j2) {
    const int index = line_piece_index(uint16_t(j1 << 8 | j2));
    if (index < 0) return "";
    std::string out;
    append_utf32(out, kFirstLinePieceCodePoint + uint32_t(index));
    if (j1 != kWideLineRow) return out;
    const LinePiece& piece = kLinePieces[index];
    const int right =
        piece.right ? line_piece_find({0, 0, piece.right, piece.right, piece.dashes}) : -1;
    if (right < 0)
        out += ' ';
    else
        append_utf32(out, kFirstLinePieceCodePoint + uint32_t(right));
    return out;
}

// The text of a JIS code's columns: a line piece, else its Unicode form.
std::string jis_columns_utf8(uint8_t j1, uint8_t j2) {
    std::string piece = line_piece_utf8(j1, j2);
    return piece.empty() ? jis_utf8(j1, j2) : piece;
}

struct Cell {
    uint8_t code0, code1, attr;
    bool secret() const { return (attr & 0x01) == 0; }
    bool double_byte() const { return code1 != 0; }
    bool right_half() const { return (code1 & 0x80) != 0; }
    // Codes shown in one column: JIS rows 29h-2Bh and the codes FDxxh/FExxh (E0h/E1h).
    bool narrow() const {
        return (code0 >= 0x09 && code0 <= 0x0B) || code0 == 0xE0 || code0 == 0xE1;
    }
    uint8_t jis1() const { return uint8_t(code0 + 0x20); }
};

Cell cell_at(const Memory& mem, int pos) {
    return Cell{mem.peek(FarPtr(layout::kTextCodeSeg, uint16_t(pos))),
                mem.peek(FarPtr(layout::kTextCodeSeg, uint16_t(pos + 1))),
                mem.peek(FarPtr(layout::kTextAttrSeg, uint16_t(pos)))};
}

// Appends `text`, or one "?" per column when it is empty.
void append_or_unknown(std::string& out, const std::string& text, int columns) {
    if (text.empty())
        out.append(size_t(columns), '?');
    else
        out += text;
}

void append_row(std::string& out, const Memory& mem, int row, int columns) {
    const int step = columns == 40 ? 4 : 2;
    for (int c = 0; c < columns; ++c) {
        Cell cell = cell_at(mem, row * kRowBytes + c * step);
        if (!cell.double_byte()) {
            if (cell.secret())
                out += ' ';
            else
                append_ank(out, cell.code0);
        } else if (cell.right_half() || cell.narrow()) {
            // A right half met here has lost its left half.
            if (cell.secret())
                out += ' ';
            else if (cell.right_half())
                out += '?';
            else
                append_or_unknown(out, jis_columns_utf8(cell.jis1(), cell.code1), 1);
        } else {
            Cell next = c + 1 < columns ? cell_at(mem, row * kRowBytes + (c + 1) * step)
                                        : Cell{0, 0, 0};
            if (next.code0 != cell.code0 || next.code1 != (cell.code1 | 0x80)) {
                out += cell.secret() ? ' ' : '?';  // a left half without its right half
                continue;
            }
            ++c;
            if (cell.secret())
                out += "  ";
            else
                append_or_unknown(out, jis_columns_utf8(cell.jis1(), cell.code1), 2);
        }
    }
}

bool write_file(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
    return bool(f);
}

}  // namespace

std::string text_screen_utf8(const Memory& mem, int columns, int rows) {
    std::string out;
    out.reserve(size_t(kDumpLines) * (size_t(columns) * 3 + 1));
    for (int r = 0; r < kDumpLines; ++r) {
        if (r < rows)
            append_row(out, mem, r, columns);
        else
            out.append(size_t(columns), ' ');
        out += '\n';
    }
    return out;
}

std::string text_screen_utf8(Machine& m) {
    return text_screen_utf8(m.mem, m.bios().text_columns(), m.bios().text_rows());
}

DumpWriter::DumpWriter(Machine& m, std::string prefix, PngWriter write_png)
    : m_(m), prefix_(std::move(prefix)), write_png_(std::move(write_png)) {}

void DumpWriter::snap(const std::string& name) { write(prefix_ + "-" + name); }

void DumpWriter::write_final() {
    if (final_written_) return;
    final_written_ = true;
    write(prefix_);
}

void DumpWriter::write(const std::string& base) {
    if (prefix_.empty()) return;
    if (!write_file(base + ".txt", text_screen_utf8(m_)))
        std::fprintf(stderr, "pc98: cannot write the dump %s.txt\n", base.c_str());
    if (write_png_) write_png_(base + ".png");
}

}  // namespace pc98
