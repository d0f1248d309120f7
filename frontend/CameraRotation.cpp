/*
 * Steps the shared turntable around target each frame, passing full drag weight.
 */
#include "frontend/CameraRotation.h"

#include "frontend/Turntable.h"
#include "platform/engine/time.h"

void CameraRotation::onUpdate() {
    if (!target) return;
    Turntable::Step(camObj.get(), *target, !isMainMenu, 1.0f, speed, prevPos,
                    engine::Time::deltaTime());
}
