#include "frontend/CameraRotation.h"

#include "platform/engine/time.h"
#include "platform/math/quaternion.h"
#include "platform/pointer.h"

void CameraRotation::onUpdate() {
    if (!target) return;
    const float dt = engine::Time::deltaTime();
    if (camObj) {
        camObj->setRotation(engine::slerp(camObj->rotation(), target->rotation(), dt * kFollow));
    }
    const engine::Pointer& finger = engine::pointer();
    if (!isMainMenu && finger.pressedThisFrame()) {
        prevPos = finger.position();
    } else if (!isMainMenu && finger.held()) {
        target->rotate({0.0f, (finger.position().x - prevPos.x) / kPixelsPerDegree, 0.0f});
        prevPos = finger.position();
    } else {
        target->rotate({0.0f, speed * dt, 0.0f});
    }
}
