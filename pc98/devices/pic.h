// The two cascaded interrupt controllers: the master at ports 00h/02h (IRQ 0-7, the
// slave on its input 7) and the slave at 08h/0Ah (IRQ 8-15). Masks, in-service and
// request registers, end of interrupt and the initialisation sequence; the devices of
// the video side raise their requests through acknowledge().
#pragma once

#include <cstdint>

#include "pc98/machine.h"

namespace pc98::video {

class InterruptControllers : public Component, public PortDevice {
public:
    static constexpr uint16_t kMasterCommand = 0x00, kMasterMask = 0x02;
    static constexpr uint16_t kSlaveCommand = 0x08, kSlaveMask = 0x0A;
    static constexpr int kCascadeInput = 7;  // the master's input the slave is wired to

    explicit InterruptControllers(Machine& m);
    ~InterruptControllers() override;

    uint8_t in(uint16_t port) override;
    void out(uint16_t port, uint8_t value) override;

    // Both mask bits of an IRQ (0-15) are clear (for the slave's inputs the cascade too).
    bool unmasked(int irq) const;
    // A request would be taken now: unmasked and nothing of equal or higher priority in
    // service on the way to the processor.
    bool can_accept(int irq) const;
    // Marks a request that is not taken yet (visible in the request register).
    void request(int irq);
    // Takes a request: sets the in-service bits (the slave's and the master's cascade
    // input) and returns the interrupt vector.
    uint8_t acknowledge(int irq);

    uint8_t master_mask() const { return master_.mask; }
    uint8_t slave_mask() const { return slave_.mask; }
    uint8_t master_in_service() const { return master_.isr; }
    uint8_t slave_in_service() const { return slave_.isr; }

private:
    struct Chip {
        uint8_t mask;
        uint8_t base;  // vector of input 0
        uint8_t isr = 0;
        uint8_t irr = 0;
        bool read_isr = false;  // a read of the command port returns the in-service register
        int init_step = 0;      // the next initialisation word expected (2-4), 0 none
        bool single = false;    // no cascade word in the initialisation
        bool needs_icw4 = false;

        void command(uint8_t value);
        void data(uint8_t value);
        void end_of_interrupt(uint8_t value);
        uint8_t read_command() const { return read_isr ? isr : irr; }
        // Nothing of priority `input` or higher (lower input numbers) in service.
        bool free_for(int input) const { return (isr & ((2u << input) - 1)) == 0; }
    };

    Machine& m_;
    Chip master_{0xFC, 0x08};  // the timer and the keyboard open, the rest closed
    Chip slave_{0xFF, 0x10};
};

// The controllers of the machine, installed on first use.
InterruptControllers& install_interrupt_controllers(Machine& m);

}  // namespace pc98::video
