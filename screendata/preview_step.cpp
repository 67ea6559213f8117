// The pause of step mode: the next row or object is drawn once the user pressed a key,
// changed a shift key or pressed a mouse button; a bare movement of the mouse is not an
// answer. ESC or the right button ends the pauses of this layer call.
#include "platform/events.h"
#include "screendata/preview.h"

namespace {

constexpr uint16_t kEscape = 27;

bool is_answer(const EventRecord& e) {
    return e.code != kEventMouse || e.left != 0 || e.right != 0;
}

}  // namespace

void sd_step_wait(int16_t* step) {
    if (*step != kSdStepMode) return;
    EventRecord event{};
    do {
        ev_read_key(&event);
    } while (!is_answer(event));
    if (event.code == kEscape || event.right != 0) *step = 0;
}
