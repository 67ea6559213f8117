// The preview's tests' machine: the test support's engine rig (graphics package, bus mouse,
// text and graphics layers, scripted input) on a fresh drive A:, with a screen built in
// the converter's workspace, written as a KVR file by the converter and read back into
// the settings image by the customizer's reader. Helpers read the traced package calls
// and the one-plane lines of the graphics BIOS; the package calls that fail are kept.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "converter/screen_writer.h"
#include "converter/workspace.h"
#include "customizer/settings_image.h"
#include "screendata/preview.h"
#include "screendata/record_io.h"
#include "screendata/sd_reader.h"
#include "testsupport/engine_machine.h"

namespace preview_test {

// A record's bytes, as the workspace and the file hold it.
template <class Record>
std::vector<uint8_t> rec(const Record& r) {
    const auto* b = reinterpret_cast<const uint8_t*>(&r);
    return {b, b + sizeof r};
}

// A tile of 32 bytes, every dot set.
inline void full_tile(uint8_t* tile) { std::memset(tile, 0xFF, kSdTileSize); }

// One object of each kind, in kind order (object i is of kind i + 3); the paints fill
// the rectangle and the rounded rectangle.
inline std::vector<std::vector<uint8_t>> every_kind() {
    ObjRectangle rect{{0, kObjRectangle}, 20, 100, 120, 150, 7, 3, 2, {}};
    ObjCircle circle{{0, kObjCircle}, 400, 100, 30, 20, 1, 2, 6, {}};
    ObjFan fan{{0, kObjFan}, 500, 300, 40, 40, 2, 0, 540, 300, 460, 300, 0, {}};
    ObjTilePaint tile_paint{{0, kObjTilePaint}, 250, 130, 5, 32, {}};
    full_tile(tile_paint.tile);
    ObjString str{{0, kObjString}, 100, 300, 115, 315, 6, 0, 0, "\xFD\x41\xFD\x42"};
    return {rec(ObjDot{{0, kObjDot}, 100, 50, 2}),
            rec(ObjLine{{0, kObjLine}, 10, 20, 300, 20, 4, 0, 0xFFFF}),
            rec(rect),
            rec(ObjRoundRect{{0, kObjRoundRect}, 200, 100, 300, 160, 5, 10, 8}),
            rec(circle),
            rec(ObjArc{{0, kObjArc}, 400, 300, 40, 40, 3, 440, 300, 360, 300}),
            rec(fan),
            rec(ObjPaint{{0, kObjPaint}, 70, 125, 7, 3}),
            rec(tile_paint),
            rec(str)};
}

// A one-plane line of the graphics BIOS as its block holds it.
struct PlaneLine {
    int x1, y1, x2, y2;
    int pattern;
    int plane_code;  // CH: 80h blue, 90h red, A0h green
    bool operator==(const PlaneLine&) const = default;
};
// The same segment whichever way it was given: end points ordered.
struct Segment {
    int x1, y1, x2, y2;
    auto operator<=>(const Segment&) const = default;
};
inline Segment segment(int x1, int y1, int x2, int y2) {
    if (std::tie(x2, y2) < std::tie(x1, y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    return {x1, y1, x2, y2};
}

struct PreviewMachine : testsupport::TempDir, testsupport::EngineMachine {
    ScreenData& screen = cnv_workspace().screen;

    PreviewMachine()
        : testsupport::TempDir(std::string("preview_") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()),
          EngineMachine(testsupport::drive_config(root, true)) {
        sd_report = nullptr;
        cfg_set_defaults();
        const uint16_t env[kSdEnvCount] = {80, 25, 7, 0, 0, 3, 0, 0, 0, 0, 0, 0};
        std::memcpy(screen.env, env, sizeof env);
        screen.palette_count = 8;
        for (int i = 0; i < 8; ++i) screen.palette[i] = uint16_t(i);
        for (TextCell& c : screen.cells) c = kSdBlankCell;
        screen.objects = ObjectTable{nullptr, 0, kSdConverterLimit};
        failed_calls.clear();
        gr_set_error_hook(record_failure);
    }
    // The converter's workspace is the machine's memory, which keeps no record of the
    // host's table: the converter frees it at its end, as this machine does.
    ~PreviewMachine() override {
        gr_set_error_hook(nullptr);
        sd_free_objects(screen.objects);
    }

    // The package calls that returned an error: (call id, status).
    static inline std::vector<std::pair<int, int>> failed_calls;
    static void record_failure(int16_t call, int16_t status) { failed_calls.emplace_back(call, status); }

    void add(const std::vector<uint8_t>& record) {
        ASSERT_EQ(sd_alloc_object(screen.objects, uint16_t(record.size())), 0);
        std::memcpy(screen.objects.objects[screen.objects.count], record.data(), record.size());
        ++screen.objects.count;
    }
    void add(const std::vector<std::vector<uint8_t>>& records) {
        for (const auto& r : records) add(r);
    }
    void cell(int col, int row, char c) {
        screen.cells[kSdColumns * row + col] = TextCell{uint8_t(c), 0, kCellSingle, 0xE1};
    }
    // The screen through the converter's file and the customizer's reader; the settings'
    // derived values follow the screen read, and the trace starts afresh.
    void load() {
        char name[kSdNameSlot] = "SCREEN";  // the extension is forced on in place
        ASSERT_EQ(cnv_write_screen_file(name), 0);
        std::strcpy(cfg_settings.paths.names[0], "SCREEN.KVR");
        ASSERT_EQ(sd_read_file(), 0);
        cfg_update_derived();
        m.trace.clear();
    }
    void write_host(const std::string& name, const std::vector<uint8_t>& bytes) {
        testsupport::write_host(root / name, bytes);
    }

    // The package calls through vector n, in order.
    std::vector<std::vector<uint8_t>> blocks(uint8_t n) const {
        std::vector<std::vector<uint8_t>> out;
        for (const pc98::TraceEvent& e : m.trace.interrupts(n)) out.push_back(e.block);
        return out;
    }
    static int word(const std::vector<uint8_t>& b, int off) { return int16_t(b[off] | b[off + 1] << 8); }
    // The one-plane lines drawn, in order.
    std::vector<PlaneLine> plane_lines() const {
        std::vector<PlaneLine> out;
        for (const pc98::TraceEvent& e : m.trace.interrupts(0x18)) {
            if (e.regs.h.ah != 0x47) continue;
            const auto& b = e.block;
            out.push_back({word(b, 8), word(b, 10), word(b, 22), word(b, 24),
                           b[32] | b[33] << 8, e.regs.h.ch});
        }
        return out;
    }
    std::vector<Segment> segments() const {
        std::vector<Segment> out;
        for (const PlaneLine& l : plane_lines()) out.push_back(segment(l.x1, l.y1, l.x2, l.y2));
        return out;
    }
    // Where in the trace the first call through vector n was made (-1: none), to order
    // the grid and the objects.
    int first_call(uint8_t n) const {
        const auto& events = m.trace.events();
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i].kind == pc98::TraceEvent::Kind::Interrupt && events[i].vector == n &&
                (n != 0x18 || events[i].regs.h.ah == 0x47))
                return int(i);
        return -1;
    }
};

}  // namespace preview_test
