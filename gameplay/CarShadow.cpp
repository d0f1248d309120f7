/*
 * Each frame casts a ray down from above the vehicle, places the shadow plane by the distance
 * found, then rebuilds its rotation from slope and heading.
 */
#include "gameplay/CarShadow.h"

#include "gameplay/Utils.h"
#include "platform/math/quaternion.h"

void CarShadow::onCreate() {
    thisTransform = transform();
}

void CarShadow::onUpdate() {
    if (!ombrePlane || !thisTransform) return;
    const engine::Vector3 origin = thisTransform->position();
    engine::RaycastHit found;
    if (engine::Physics::raycast(origin + engine::Vector3::up() * kRayHeight,
                                 engine::Vector3::down(), found, kRayLength, layerMask)) {
        hit = found;
        distance = found.distance;
    } else {
        distance = kRayLength;
    }
    // With the vehicle at height 0.5 over ground at 0, the ray starts at 1.5 and travels 1.5,
    // leaving the plane at 0.06.
    newPosition = {origin.x, origin.y + kRayHeight - distance + kLift, origin.z};
    ombrePlane->setPosition(newPosition);
    const engine::Vector3 up = Utils::SmoothVector(ombrePlane->up(), hit.normal, kTiltInverseSpeed);
    ombrePlane->setRotation(engine::Quaternion::fromToRotation(engine::Vector3::up(), up));
    // The line above replaces the whole rotation, so the heading is added again each frame.
    ombrePlane->rotate({0.0f, thisTransform->localEulerAngles().y, 0.0f});
}
