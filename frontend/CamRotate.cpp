/*
 * Each frame steps the zoom and fade if a camera is set, then the turntable if there is a target.
 */
#include "frontend/CamRotate.h"

#include "frontend/DragLook.h"
#include "frontend/Turntable.h"
#include "platform/engine/time.h"

void CamRotate::onUpdate() {
    const float dt = engine::Time::deltaTime();
    MultipleValue = ismainmenu ? 0.0f : 1.0f;
    if (engine::Camera* lens = CameraObject.get()) {
        DragLook::Step(*lens, _Canvas.get(), DragCheck, startLook, EndLook, dt);
    }
    if (!target) return;
    const std::optional<float> turn =
        Turntable::Step(camObj.get(), *target, DragCheck, MultipleValue, speed, prevPos, dt);
    // A step that gives no turn leaves the last one in deltaX.
    if (turn) deltaX = *turn;
}
