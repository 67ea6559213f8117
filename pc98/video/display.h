// The graphics side's display state and video memory, kept by the graphics devices and
// read by the screen composer.
#pragma once

#include <array>
#include <cstdint>

#include "pc98/machine.h"

namespace pc98::video {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 400;
inline constexpr int kPlaneBytesPerRow = 80;
inline constexpr int kPlaneSize = 32000;     // bytes used of each 32 KiB window
inline constexpr int kPlaneWindow = 0x8000;
inline constexpr int kPlaneCount = 4;        // blue, red, green, intensity
inline constexpr std::array<uint16_t, kPlaneCount> kPlaneSegs = {0xA800, 0xB000, 0xB800, 0xE000};
inline constexpr uint16_t kAccessPagePort = 0xA6;

struct DisplayState {
    bool lines400 = true;         // 640 x 400, else 640 x 200 (each line shown twice)
    bool graphics_shown = true;
    int display_page = 0;
    int access_page = 0;          // the page the CPU windows reach (port A6h)
    int colour_mode = 0;          // 0 eight digital colours, 1 eight of 4096, 2 sixteen of 4096
    // Mode 0: digital codes (bit 0 blue, 1 red, 2 green); modes 1, 2: GRB words
    // (blue bits 0-3, red 4-7, green 8-11).
    std::array<uint16_t, 16> palette{0, 1, 2, 3, 4, 5, 6, 7};

    int lines() const { return lines400 ? 400 : 200; }
};

// The four planes of two pages. The page chosen by port A6h lives in the CPU windows of
// machine memory, so plain pointers into them stay valid; the other page is kept here
// and the two are swapped when the access page changes.
class GraphicsMemory : public Component, public PortDevice {
public:
    explicit GraphicsMemory(Machine& m);

    DisplayState state;

    // The bytes of plane p (0-3) of a page (0-1), 32 KiB.
    uint8_t* plane(int page, int p);
    const uint8_t* plane(int page, int p) const;
    // The planes the CPU windows show (the access page) and the displayed page.
    uint8_t* access_plane(int p) { return plane(state.access_page, p); }
    const uint8_t* display_plane(int p) const { return plane(state.display_page, p); }
    void set_access_page(int page);

    // Port A6h (mapped by install_graphics): bit 0 the access page.
    uint8_t in(uint16_t port) override;
    void out(uint16_t port, uint8_t value) override;

private:
    Machine& m_;
    std::array<std::array<uint8_t, kPlaneWindow>, kPlaneCount> other_page_{};
};

}  // namespace pc98::video
