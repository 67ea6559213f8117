#include "pc98/devices/bus_mouse.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "pc98/video/display.h"

namespace pc98::video {

namespace {
constexpr uint16_t kPorts[] = {BusMouse::kPortData, BusMouse::kPortB, BusMouse::kPortOutput,
                               BusMouse::kPortControl, BusMouse::kPortRate};
constexpr uint8_t kLatchBit = 0x80;
constexpr uint8_t kIrqOffBit = 0x10;
constexpr uint8_t kLeftUp = 0x80, kRightUp = 0x20;
// Motion that no program collects is kept only this far.
constexpr int32_t kCountLimit = 1 << 20;

int8_t take_byte(int32_t& count) {
    int32_t part = std::clamp<int32_t>(count, -128, 127);
    count -= part;
    return int8_t(part);
}
}  // namespace

BusMouse::BusMouse(Machine& m, InterruptControllers& pic, bool present)
    : m_(m), pic_(pic), present_(present) {
    for (uint16_t p : kPorts) m_.map_port(p, this);
    m_.add_event_source(this);
}

BusMouse::~BusMouse() {
    for (uint16_t p : kPorts) m_.map_port(p, nullptr);
    m_.remove_event_source(this);
    if (m_.pointer() == this) m_.set_pointer(nullptr);
}

uint8_t BusMouse::in(uint16_t port) {
    if (!present_) return 0xFF;
    switch (port) {
        case kPortData: {
            uint8_t v = uint8_t((reads_pressed(0) ? 0 : kLeftUp) | (reads_pressed(1) ? 0 : kRightUp) |
                                selected_nibble());
            if (!interrupt_running()) unseen_[0] = unseen_[1] = false;  // polled directly
            return v;
        }
        case kPortOutput: return output_;
        default: return 0xFF;
    }
}

void BusMouse::out(uint16_t port, uint8_t value) {
    if (!present_) return;
    switch (port) {
        case kPortOutput: set_output(value); break;
        case kPortControl:
            if (value & 0x80) {
                output_ = 0;  // a mode word clears the output port
            } else {
                uint8_t bit = uint8_t(1u << ((value >> 1) & 7));
                set_output(value & 1 ? uint8_t(output_ | bit) : uint8_t(output_ & ~bit));
            }
            break;
        case kPortRate: rate_ = value; break;
        default: break;
    }
}

void BusMouse::set_output(uint8_t value) {
    bool rising = !(output_ & kLatchBit) && (value & kLatchBit);
    output_ = value;
    if (rising) latch();
}

// The latch takes what has moved since the last one, at most one signed byte per axis;
// the rest stays counted for the next latch.
void BusMouse::latch() {
    latched_x_ = take_byte(count_x_);
    latched_y_ = take_byte(count_y_);
}

uint8_t BusMouse::selected_nibble() const {
    uint8_t x = uint8_t(latched_x_), y = uint8_t(latched_y_);
    switch ((output_ >> 5) & 3) {
        case 0: return x & 0x0F;
        case 1: return x >> 4;
        case 2: return y & 0x0F;
        default: return y >> 4;
    }
}

bool BusMouse::interrupt_running() const {
    return present_ && !(output_ & kIrqOffBit) && pic_.unmasked(kIrq);
}

uint64_t BusMouse::next_event_ns() const {
    return interrupt_running() ? next_tick_ns_ : std::numeric_limits<uint64_t>::max();
}

void BusMouse::fire() {
    uint64_t now = m_.now_ns();
    next_tick_ns_ = (now / kNsPerTick + 1) * kNsPerTick;
    if (!pic_.can_accept(kIrq)) {
        pic_.request(kIrq);  // an earlier one is still in service
        return;
    }
    m_.deliver_hardware_interrupt(pic_.acknowledge(kIrq));
    unseen_[0] = unseen_[1] = false;
}

void BusMouse::move_to(int x, int y) {
    x = std::clamp(x, 0, kScreenWidth - 1);
    y = std::clamp(y, 0, kScreenHeight - 1);
    add_motion(x - pos_x_, y - pos_y_);
}

bool BusMouse::settling() const { return interrupt_running() && (count_x_ || count_y_); }

void BusMouse::add_motion(int dx, int dy) {
    count_x_ = int32_t(std::clamp<int64_t>(int64_t(count_x_) + dx, -kCountLimit, kCountLimit));
    count_y_ = int32_t(std::clamp<int64_t>(int64_t(count_y_) + dy, -kCountLimit, kCountLimit));
    pos_x_ = int(std::clamp<int64_t>(int64_t(pos_x_) + dx, 0, kScreenWidth - 1));
    pos_y_ = int(std::clamp<int64_t>(int64_t(pos_y_) + dy, 0, kScreenHeight - 1));
}

void BusMouse::set_button(int button, bool pressed) {
    int b = button == 0 ? 0 : 1;
    down_[b] = pressed;
    if (pressed) unseen_[b] = interrupt_running();
}

bool mouse_present_from_environment() {
    const char* v = std::getenv("PC98_MOUSE");
    return !(v && std::string_view(v) == "0");
}

BusMouse& install_mouse(Machine& m, bool present) {
    InterruptControllers& pic = install_interrupt_controllers(m);
    BusMouse& mouse = m.attach(std::make_unique<BusMouse>(m, pic, present));
    if (present) m.set_pointer(&mouse);
    return mouse;
}

BusMouse& install_mouse(Machine& m) { return install_mouse(m, mouse_present_from_environment()); }

}  // namespace pc98::video
