#include "testsupport/snapshot_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "pc98/text_dump.h"

namespace testsupport {
namespace {

// Columns a character of the dump takes: ASCII and the half-width forms one, the rest two.
int columns_of(uint32_t cp) { return cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F) ? 1 : 2; }

}  // namespace

std::string columns(const std::string& row, int col, int n) {
    std::string out;
    int at = 0;
    for (size_t i = 0; i < row.size();) {
        const auto c = static_cast<unsigned char>(row[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t cp = c < 0x80 ? c : c < 0xE0 ? (c & 0x1F) : c < 0xF0 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < len && i + k < row.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(row[i + k]) & 0x3F);
        if (at >= col && at < col + n) out.append(row, i, len);
        at += columns_of(cp);
        i += len;
    }
    return out;
}

std::string trimmed(const std::string& row, int col, int n) {
    std::string s = columns(row, col, n);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::vector<std::string> dump_rows(const std::filesystem::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in.good()) << "no dump " << file;
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    rows.resize(pc98::kDumpLines);
    return rows;
}

}  // namespace testsupport
