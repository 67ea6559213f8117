// The text display controller: the CSRFORM parameters kept, everything else dropped.
#include "pc98/devices/text_gdc.h"

namespace pc98 {

namespace {
constexpr uint16_t kGdcParam = 0x60;    // write: parameter; read: status
constexpr uint16_t kGdcCommand = 0x62;  // write: command

constexpr uint8_t kCsrform = 0x4B;
constexpr uint8_t kGdcFifoEmpty = 0x04;  // status: ready for commands at once
}  // namespace

TextGdc::TextGdc(Machine& m) {
    for (uint16_t port : {kGdcParam, kGdcCommand}) m.map_port(port, this);
}

uint8_t TextGdc::in(uint16_t port) {
    return port == kGdcParam ? kGdcFifoEmpty : 0xFF;
}

void TextGdc::out(uint16_t port, uint8_t value) {
    if (port == kGdcCommand) {
        command_ = value;
        param_index_ = value == kCsrform ? 0 : -1;
        return;
    }
    // Parameters beyond the command's three, or of other commands, are not kept.
    if (command_ == kCsrform && param_index_ >= 0 && param_index_ < int(csrform_.size()))
        csrform_[size_t(param_index_++)] = value;
}

}  // namespace pc98
