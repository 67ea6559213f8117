// The bus mouse interface (a parallel interface chip): buttons and movement counters on
// port 7FD9h, the output port 7FDDh (latch, nibble select, interrupt disable), the
// control port 7FDFh (mode word and bit set/reset) and the rate port BFDBh. Its timer
// raises IRQ 13 every mouse tick of virtual time while it is enabled and unmasked.
#pragma once

#include <cstdint>

#include "pc98/devices/pic.h"
#include "pc98/machine.h"

namespace pc98::video {

class BusMouse : public Component, public PortDevice, public EventSource, public PointerDevice {
public:
    static constexpr uint16_t kPortData = 0x7FD9;    // read: buttons and one nibble
    static constexpr uint16_t kPortB = 0x7FDB;       // unused input port
    static constexpr uint16_t kPortOutput = 0x7FDD;  // bit 7 latch, 6-5 select, 4 irq off
    static constexpr uint16_t kPortControl = 0x7FDF;
    static constexpr uint16_t kPortRate = 0xBFDB;
    static constexpr int kIrq = 13;
    // Where the pointer is taken to be at start (the drivers' own start position).
    static constexpr int kStartX = 320, kStartY = 199;

    // An absent mouse reads FFh on every port and never interrupts.
    BusMouse(Machine& m, InterruptControllers& pic, bool present);
    ~BusMouse() override;

    uint8_t in(uint16_t port) override;
    void out(uint16_t port, uint8_t value) override;

    uint64_t next_event_ns() const override;
    void fire() override;

    // Moves toward screen pixel (x, y), one count a pixel, from where the mouse last put
    // the pointer (clamped to the 640 x 400 screen).
    void move_to(int x, int y) override;
    // Counts not yet read while the program's interrupt is running.
    bool settling() const override;
    // A press reads as pressed at least until the next interrupt has run.
    void set_button(int button, bool pressed) override;
    // Host motion in counts (the window's captured pointer); x right, y down.
    void add_motion(int dx, int dy);

    bool present() const { return present_; }
    // The program has the mouse set up: the interface's interrupt on and IRQ 13 open at
    // both controllers.
    bool interrupt_running() const;
    uint8_t rate() const { return rate_; }

private:
    void set_output(uint8_t value);
    void latch();
    uint8_t selected_nibble() const;
    bool reads_pressed(int button) const { return down_[button] || unseen_[button]; }

    Machine& m_;
    InterruptControllers& pic_;
    bool present_;
    uint8_t output_ = 0x10;  // interrupt off until a program turns it on
    uint8_t rate_ = 0;
    bool down_[2] = {false, false};    // left, right as the user holds them
    // A press no interrupt has run since: it reads as pressed until one has, so that a
    // click between two interrupts is not lost.
    bool unseen_[2] = {false, false};
    int32_t count_x_ = 0, count_y_ = 0;  // movement since the last latch
    int8_t latched_x_ = 0, latched_y_ = 0;
    int pos_x_ = kStartX, pos_y_ = kStartY;
    uint64_t next_tick_ns_ = kNsPerTick;
};

// Whether the environment gives the machine a mouse (PC98_MOUSE=0: none).
bool mouse_present_from_environment();

// Installs the interrupt controllers and the bus mouse, and makes the mouse the
// machine's pointing device when it is present.
BusMouse& install_mouse(Machine& m, bool present);
BusMouse& install_mouse(Machine& m);  // presence from the environment

}  // namespace pc98::video
