#include "pc98/devices/pic.h"

namespace pc98::video {

namespace {
constexpr uint16_t kPorts[] = {InterruptControllers::kMasterCommand,
                               InterruptControllers::kMasterMask,
                               InterruptControllers::kSlaveCommand,
                               InterruptControllers::kSlaveMask};
}  // namespace

InterruptControllers::InterruptControllers(Machine& m) : m_(m) {
    for (uint16_t p : kPorts) m_.map_port(p, this);
}

InterruptControllers::~InterruptControllers() {
    for (uint16_t p : kPorts) m_.map_port(p, nullptr);
}

void InterruptControllers::Chip::command(uint8_t value) {
    if (value & 0x10) {  // initialisation word 1 starts the sequence afresh
        mask = 0;
        isr = irr = 0;
        read_isr = false;
        single = (value & 0x02) != 0;
        needs_icw4 = (value & 0x01) != 0;
        init_step = 2;
    } else if (value & 0x08) {  // operation word 3: which register a read returns
        if (value & 0x02) read_isr = (value & 0x01) != 0;
    } else {
        end_of_interrupt(value);
    }
}

void InterruptControllers::Chip::end_of_interrupt(uint8_t value) {
    switch (value & 0xE0) {
        case 0x20:  // non-specific: the highest priority in service
            for (int i = 0; i < 8; ++i)
                if (isr & (1u << i)) {
                    isr = uint8_t(isr & ~(1u << i));
                    break;
                }
            break;
        case 0x60:  // specific: the level in bits 2-0
            isr = uint8_t(isr & ~(1u << (value & 7)));
            break;
        default:  // rotations and priority settings: accepted, priority stays fixed
            break;
    }
}

void InterruptControllers::Chip::data(uint8_t value) {
    switch (init_step) {
        case 2:
            base = uint8_t(value & 0xF8);
            init_step = !single ? 3 : needs_icw4 ? 4 : 0;
            break;
        case 3: init_step = needs_icw4 ? 4 : 0; break;
        case 4: init_step = 0; break;
        default: mask = value; break;
    }
}

uint8_t InterruptControllers::in(uint16_t port) {
    switch (port) {
        case kMasterCommand: return master_.read_command();
        case kMasterMask: return master_.mask;
        case kSlaveCommand: return slave_.read_command();
        case kSlaveMask: return slave_.mask;
        default: return 0xFF;
    }
}

void InterruptControllers::out(uint16_t port, uint8_t value) {
    switch (port) {
        case kMasterCommand: master_.command(value); break;
        case kMasterMask: master_.data(value); break;
        case kSlaveCommand: slave_.command(value); break;
        case kSlaveMask: slave_.data(value); break;
        default: break;
    }
}

bool InterruptControllers::unmasked(int irq) const {
    if (irq < 8) return !(master_.mask & (1u << irq));
    return !(slave_.mask & (1u << (irq - 8))) && !(master_.mask & (1u << kCascadeInput));
}

bool InterruptControllers::can_accept(int irq) const {
    if (!unmasked(irq)) return false;
    if (irq < 8) return master_.free_for(irq);
    return slave_.free_for(irq - 8) && master_.free_for(kCascadeInput);
}

void InterruptControllers::request(int irq) {
    if (irq < 8) {
        master_.irr = uint8_t(master_.irr | (1u << irq));
        return;
    }
    slave_.irr = uint8_t(slave_.irr | (1u << (irq - 8)));
    master_.irr = uint8_t(master_.irr | (1u << kCascadeInput));
}

uint8_t InterruptControllers::acknowledge(int irq) {
    if (irq < 8) {
        master_.irr = uint8_t(master_.irr & ~(1u << irq));
        master_.isr = uint8_t(master_.isr | (1u << irq));
        return uint8_t(master_.base + irq);
    }
    int input = irq - 8;
    slave_.irr = uint8_t(slave_.irr & ~(1u << input));
    slave_.isr = uint8_t(slave_.isr | (1u << input));
    if (slave_.irr == 0) master_.irr = uint8_t(master_.irr & ~(1u << kCascadeInput));
    master_.isr = uint8_t(master_.isr | (1u << kCascadeInput));
    return uint8_t(slave_.base + input);
}

InterruptControllers& install_interrupt_controllers(Machine& m) {
    if (auto* pic = m.find<InterruptControllers>()) return *pic;
    return m.attach(std::make_unique<InterruptControllers>(m));
}

}  // namespace pc98::video
