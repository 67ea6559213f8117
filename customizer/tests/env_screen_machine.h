// The machine for the environment screens' tests: the toolkit's engine rig with the text
// screen read back as UTF-8 by column, and the screen's rows kept at each "snap NAME"
// step of a script, so that a case can look at the work copy while the dialog runs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "toolkit/dialog.h"
#include "toolkit/option_list.h"
#include "toolkit/tests/engine_machine.h"

namespace screnv_test {

// Columns a UTF-8 character of the dump takes: the half-width forms one, the rest two.
inline int columns_of(uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F)) return 1;
    return 2;
}

// The text of `line` from column col on, for n columns.
inline std::string columns(const std::string& line, int col, int n) {
    std::string out;
    int at = 0;
    for (size_t i = 0; i < line.size();) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t cp = c < 0x80 ? c : c < 0xE0 ? (c & 0x1F) : c < 0xF0 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < len && i + k < line.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        if (at >= col && at < col + n) out.append(line, i, len);
        at += columns_of(cp);
        i += len;
    }
    return out;
}

// The text of a row from col on with the trailing blanks taken away.
inline std::string trimmed(const std::string& line, int col, int n) {
    std::string s = columns(line, col, n);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

struct EnvScreenMachine : tkengine_test::EngineMachine {
    std::map<std::string, std::vector<std::string>> snaps;

    EnvScreenMachine() {
        on_snap = [this](const std::string& name) { snaps[name] = rows(); };
    }
    // Between two runs of one test: buttons up and SHIFT released, also in the event
    // reader's and the dialog's memory (an accepting script ends while it is held).
    void reset_input() {
        settle();
        m.keyboard().release(0xFF);
        ev_last_shifts[0] = 0;
        dialog_state.event.shift = 0;
    }
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (int r = 0; r < 25; ++r) out.push_back(row_text(r));
        return out;
    }
    // The label (from column 3) and the value (from column 40) of an item's row.
    std::string label(int row) { return trimmed(row_text(row), 3, 37); }
    std::string value(int row) { return trimmed(row_text(row), 40, 38); }

    static constexpr const char* kAccept = "hold shift\nkey RETURN\nrelease shift\n";
};

// The rig of one environment screen: the packed block it edits, the screen run on it
// under a script, the block compared whole and shown word by word for a failing case.
template <class Block, int16_t (*Edit)(Block*)>
struct BlockScreenMachine : EnvScreenMachine {
    Block block = {};
    int edit(const std::string& script) {
        return run(script, [this] { return Edit(&block); });
    }
    std::string dump() const {
        int16_t w[sizeof(Block) / 2];
        std::memcpy(w, &block, sizeof w);
        std::string s;
        for (int16_t v : w) s += std::to_string(v) + " ";
        return s;
    }
    bool block_is(const Block& want) const { return std::memcmp(&block, &want, sizeof want) == 0; }
};

// An item's row as drawn: hot key and label from column 1, the value from column 40.
struct ItemRow {
    int row;
    const char* label;
    const char* value;
};

inline void expect_item_rows(const std::vector<std::string>& rows,
                             const std::vector<ItemRow>& want) {
    for (const ItemRow& r : want) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(trimmed(rows[r.row], 1, 39), r.label);
        EXPECT_EQ(trimmed(rows[r.row], 40, 38), r.value);
    }
}

}  // namespace screnv_test
