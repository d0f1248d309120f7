#include "frontend/CamRotate.h"

#include "frontend/DragLook.h"
#include "platform/engine/time.h"
#include "platform/math/quaternion.h"
#include "platform/pointer.h"

void CamRotate::onUpdate() {
    const float dt = engine::Time::deltaTime();
    MultipleValue = ismainmenu ? 0.0f : 1.0f;
    Look(dt);
    if (!target) return;
    if (camObj) {
        camObj->setRotation(engine::slerp(camObj->rotation(), target->rotation(), dt * kFollow));
    }
    const engine::Pointer& finger = engine::pointer();
    if (DragCheck && finger.pressedThisFrame()) {
        prevPos = finger.position();
    } else if (DragCheck && finger.held()) {
        deltaX = (finger.position().x - prevPos.x) / kPixelsPerDegree;
        target->rotate({0.0f, deltaX * MultipleValue, 0.0f});
        prevPos = finger.position();
    } else {
        target->rotate({0.0f, speed * dt, 0.0f});
    }
}

void CamRotate::Look(float dt) {
    if (engine::Camera* lens = CameraObject.get()) {
        DragLook::Step(*lens, _Canvas.get(), DragCheck, startLook, EndLook, dt);
    }
}
