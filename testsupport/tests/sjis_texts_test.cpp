// The Shift-JIS texts of the tools' sources are written as escapes with their text in a
// UTF-8 comment beside them (on the entry's lines, or the comment block above). Every run
// of Japanese characters in a group of adjacent string literals is decoded and must stand
// in that comment, so that the two cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "pc98/host_text.h"
#include "testsupport/source_tree.h"
#include "testsupport/temp_drive.h"

namespace {

namespace fs = std::filesystem;

// One group of adjacent string literals, with the comments that document it.
struct TextGroup {
    int first_line = 0, last_line = 0;
    std::string bytes;
    std::string comment;
};

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes of the literal starting after its opening quote at `i`; `i` ends past the
// closing quote.
std::string read_literal(const std::string& src, size_t& i, int& line) {
    std::string out;
    while (i < src.size() && src[i] != '"') {
        char c = src[i++];
        if (c == '\n') ++line;
        if (c != '\\') {
            out += c;
            continue;
        }
        char e = src[i++];
        switch (e) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'x': {
            unsigned v = 0;
            while (i < src.size() && hex_value(src[i]) >= 0) v = v * 16 + unsigned(hex_value(src[i++]));
            out += char(v);
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                unsigned v = unsigned(e - '0');
                for (int k = 0; k < 2 && i < src.size() && src[i] >= '0' && src[i] <= '7'; ++k)
                    v = v * 8 + unsigned(src[i++] - '0');
                out += char(v);
            } else {
                out += e;
            }
        }
    }
    ++i;
    return out;
}

// What the comment association needs of each line (index 1 on), read outside strings.
struct SourceLine {
    std::string comment;        // the text after `//`
    bool comment_only = false;  // nothing but the comment
    bool blank = true;
    bool open_entry = false;  // the code ends with a comma, not "},": the entry goes on
};

std::vector<SourceLine> source_lines(const std::string& src) {
    std::vector<SourceLine> lines(1);
    for (size_t at = 0; at <= src.size();) {
        const size_t end = std::min(src.find('\n', at), src.size());
        SourceLine& l = lines.emplace_back();
        char last = 0, quote = 0;
        for (size_t k = at; k < end; ++k) {
            const char c = src[k];
            if (quote) {
                if (c == '\\') ++k;
                else if (c == quote) quote = 0;
            } else if (c == '/' && k + 1 < end && src[k + 1] == '/') {
                l.comment = src.substr(k + 2, end - k - 2);
                l.comment_only = l.blank;
                break;
            } else if (c == '"' || c == '\'') {
                quote = c;
            }
            if (std::isspace(static_cast<unsigned char>(c))) continue;
            l.open_entry = !quote && c == ',' && last != '}';
            l.blank = false;
            last = c;
        }
        at = end + 1;
    }
    lines.emplace_back();
    return lines;
}

// The groups of adjacent string literals of a source file, comments skipped.
std::vector<TextGroup> literal_groups(const std::string& src) {
    std::vector<TextGroup> groups;
    bool open = false;
    int line = 1;
    for (size_t i = 0; i < src.size();) {
        const char c = src[i];
        if (c == '/' && i + 1 < src.size() && (src[i + 1] == '/' || src[i + 1] == '*')) {
            const size_t end = src[i + 1] == '/' ? src.find('\n', i) : src.find("*/", i) + 2;
            for (size_t k = i; k < end; ++k) line += src[k] == '\n';
            i = end;
        } else if (c == '\'') {
            i += src[i + 1] == '\\' ? 4 : 3;
            while (i < src.size() && src[i - 1] != '\'') ++i;
            open = false;
        } else if (c == '"') {
            ++i;
            if (!open) groups.push_back({line, line, {}, {}});
            open = true;
            groups.back().bytes += read_literal(src, i, line);
            groups.back().last_line = line;
        } else {
            line += c == '\n';
            open = open && std::isspace(static_cast<unsigned char>(c));
            ++i;
        }
    }
    return groups;
}

// A group's comment: the trailing comments of its lines and of the rest of its entry, or
// else the comment block above it, over the declaration lines between.
std::string comment_of(const TextGroup& g, const std::vector<SourceLine>& lines) {
    auto trailing = [&](int l) { return !lines[size_t(l)].comment_only && !lines[size_t(l)].comment.empty(); };
    std::string comment;
    for (int l = g.first_line; l + 1 < int(lines.size()) && !lines[size_t(l)].blank; ++l) {
        if (lines[size_t(l)].comment_only) break;
        if (trailing(l)) comment += lines[size_t(l)].comment;
        if (l >= g.last_line && (trailing(l) || !lines[size_t(l)].open_entry)) break;
    }
    if (!comment.empty()) return comment;
    int l = g.first_line - 1;
    while (l > 0 && !lines[size_t(l)].blank && !lines[size_t(l)].comment_only && !trailing(l)) --l;
    for (; l > 0 && lines[size_t(l)].comment_only; --l) comment += lines[size_t(l)].comment;
    return comment;
}

std::vector<TextGroup> text_groups(const std::string& src) {
    const std::vector<SourceLine> lines = source_lines(src);
    std::vector<TextGroup> groups = literal_groups(src);
    for (TextGroup& g : groups) g.comment = comment_of(g, lines);
    return groups;
}

bool half_width_kana(uint8_t b) { return b >= 0xA1 && b <= 0xDF; }

// The runs of Japanese characters in the bytes (double-byte characters and half-width
// kana) as UTF-8, each as its own string. A double-byte code without a Unicode form (the
// machine's own ruled-line characters) stands alone, as its code in hex ("86ABh"), which is
// how the comments name it; graphic characters between ESC ")3" and ESC ")0" are single
// bytes and left out.
std::vector<std::string> japanese_runs(const std::string& bytes) {
    std::vector<std::string> runs;
    std::string run;
    auto end_run = [&] {
        if (!run.empty()) runs.push_back(run);
        run.clear();
    };
    bool graph = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<uint8_t>(bytes[i]);
        const bool two = pc98::sjis_is_lead(b) && i + 1 < bytes.size();
        const std::optional<std::string> text =
            pc98::sjis_to_utf8(bytes.substr(i, two ? 2 : 1));
        if (b == 0x1B && i + 2 < bytes.size() && bytes[i + 1] == ')') {
            graph = bytes[i + 2] == '3';
            i += 2;
        } else if (!graph && two && !text) {
            end_run();
            char code[8];
            std::snprintf(code, sizeof code, "%02X%02Xh", b, static_cast<uint8_t>(bytes[i + 1]));
            runs.push_back(code);
            ++i;
            continue;
        } else if (!graph && (two || half_width_kana(b)) && text) {
            run += *text;
            i += two;
            continue;
        }
        end_run();
    }
    end_run();
    return runs;
}

TEST(SjisTexts, EveryEscapedTextMatchesItsComment) {
    const fs::path root = KAVRO_SOURCE_DIR;
    int checked = 0;
    for (const fs::path& file : testsupport::source_files(root)) {
        const std::string rel = file.string();
        // The platform's own tables are not the tools' texts.
        if (rel.rfind("pc98", 0) == 0 || rel.find("/tests/") != std::string::npos) continue;
        for (const TextGroup& g : text_groups(testsupport::read_host(root / file))) {
            const std::string where = rel + ":" + std::to_string(g.first_line);
            for (const std::string& run : japanese_runs(g.bytes)) {
                EXPECT_NE(g.comment.find(run), std::string::npos)
                    << where << "\n  text:    " << run << "\n  comment: " << g.comment;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
