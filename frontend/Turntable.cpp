/*
 * Advances one turntable frame: the follower turns first, toward the heading the target had before
 * this frame's turn, then the target turns by drag or by idle spin.
 */
#include "frontend/Turntable.h"

#include "platform/math/quaternion.h"
#include "platform/pointer.h"

std::optional<float> Turntable::Step(engine::Transform* camObj, engine::Transform& target,
                                     bool dragAllowed, float dragWeight, float speed,
                                     engine::Vector2& prevPos, float dt) {
    if (camObj)
        camObj->setRotation(engine::slerp(camObj->rotation(), target.rotation(), dt * kFollow));
    const engine::Pointer& finger = engine::pointer();
    if (dragAllowed && finger.pressedThisFrame()) {
        // The press frame only records the start, so the first drag is measured from here.
        prevPos = finger.position();
        return std::nullopt;
    }
    if (dragAllowed && finger.held()) {
        // A move of 50 pixels returns 10; with dragWeight 0.5 the target turns 5 degrees.
        const float turn = (finger.position().x - prevPos.x) / kPixelsPerDegree;
        target.rotate({0.0f, turn * dragWeight, 0.0f});
        prevPos = finger.position();
        return turn;
    }
    target.rotate({0.0f, speed * dt, 0.0f});
    return std::nullopt;
}
