/*
 * Keeps the starting Euler angles and advances only yaw, so pitch and roll are written back
 * unchanged.
 */
#include "driving/WorldYawSpinner.h"

#include "platform/engine/time.h"
#include "platform/engine/transform.h"

void WorldYawSpinner::onStart() {
    angle = transform().eulerAngles();
}

void WorldYawSpinner::onUpdate() {
    angle.y += kDegreesPerSecond * engine::Time::deltaTime();
    transform().setEulerAngles(angle);
}
