/*
 * Multiplies each frame's small Euler step onto the right of the local rotation, so the axes turn
 * with the object.
 */
#include "driving/RotateObject.h"

#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/math/quaternion.h"

void RotateObject::onUpdate() {
    const engine::Vector3 step = Rotation * (rotationSpeed * engine::Time::deltaTime());
    transform().setLocalRotation(transform().localRotation() * engine::Quaternion::euler(step));
}
