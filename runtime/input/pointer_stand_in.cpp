/*
 * Pointer state set by calls: position and held change at once, while press and release edges are
 * stamped for the next frame.
 */
#include "runtime/input/pointer_stand_in.h"

#include <cmath>

#include "platform/engine/time.h"

namespace engine {

bool PointerStandIn::pressedThisFrame() const {
    return downFrame_ == Time::frameCount();
}

bool PointerStandIn::releasedThisFrame() const {
    return upFrame_ == Time::frameCount();
}

void PointerStandIn::press(Vector2 at) {
    moveTo(at);
    if (held_) return;
    held_ = true;
    downFrame_ = Time::frameCount() + 1;
}

void PointerStandIn::moveTo(Vector2 at) {
    // One non-finite coordinate rejects the whole move, so x and y stay a matching pair.
    if (std::isfinite(at.x) && std::isfinite(at.y)) position_ = at;
}

void PointerStandIn::release() {
    if (!held_) return;
    held_ = false;
    upFrame_ = Time::frameCount() + 1;
}

}  // namespace engine
