// The machine for the environment screens' tests: the test support's engine rig with the text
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
#include "testsupport/snapshot_rows.h"
#include "testsupport/engine_machine.h"

namespace customizer_test {

using testsupport::columns;
using testsupport::trimmed;

// The green rule between a screen's item groups as the dump shows it: 78 heavy dashes.
inline std::string green_rule() {
    std::string rule;
    for (int i = 0; i < 78; ++i) rule += "┉";
    return rule;
}

struct EnvScreenMachine : testsupport::EngineMachine {
    std::map<std::string, std::vector<std::string>> snaps;

    EnvScreenMachine() {
        on_snap = [this](const std::string& name) { snaps[name] = rows(); };
    }
    // Between two runs of one test: the rig's release, and SHIFT up in the dialog's
    // memory of its last event too (an accepting script ends while it is held).
    void reset_input() {
        release_input();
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

}  // namespace customizer_test
