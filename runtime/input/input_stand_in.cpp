/*
 * Key and motion sensor state set by calls instead of a device. press and release change the held
 * flag at once but stamp the edge for the next frame, so the down and up queries answer true
 * during that frame alone.
 */
#include "runtime/input/input_stand_in.h"

#include <cmath>

#include "platform/engine/time.h"

namespace engine {
namespace {

// A press made during frame 10 is stamped 11, so getKeyDown reports it throughout frame 11.
std::int64_t nextFrame() {
    return Time::frameCount() + 1;
}

float finiteOrZero(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

bool InputStandIn::getKey(KeyCode key) const {
    return state(key).held;
}

bool InputStandIn::getKeyDown(KeyCode key) const {
    return state(key).downFrame == Time::frameCount();
}

bool InputStandIn::getKeyUp(KeyCode key) const {
    return state(key).upFrame == Time::frameCount();
}

void InputStandIn::press(KeyCode key) {
    KeyState& pressed = state(key);
    // Pressing a key that is already held makes no second down edge.
    if (pressed.held) return;
    pressed.held = true;
    pressed.downFrame = nextFrame();
}

void InputStandIn::release(KeyCode key) {
    KeyState& released = state(key);
    if (!released.held) return;
    released.held = false;
    released.upFrame = nextFrame();
}

void InputStandIn::setAcceleration(Vector3 acceleration) {
    acceleration_ = {finiteOrZero(acceleration.x), finiteOrZero(acceleration.y),
                     finiteOrZero(acceleration.z)};
}

}  // namespace engine
