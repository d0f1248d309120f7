/*
 * Follows a target from behind with smoothed heading and height. The follow point copies the
 * target's pose at each physics step, while the camera itself is placed in the late update.
 */
#include "platform/vehicle/chase_camera.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/time.h"
#include "platform/vehicle/vehicle_camera_settings.h"

namespace engine {

void ChaseCamera::setTarget(GameObject* target) {
    target_ = Ref<GameObject>(target);
    // The next placement jumps straight to the new target instead of gliding over from the old
    // one. The flag waits if the camera is not being placed yet.
    snap_ = true;
    if (isActiveAndEnabled()) moveFollowPoint();
    if (!target) return;
    const auto* settings = target->getComponent<VehicleCameraSettings>();
    if (settings && settings->isActiveAndEnabled()) applySettings(*settings);
}

void ChaseCamera::applySettings(const VehicleCameraSettings& settings) {
    distance = settings.distance;
    height = settings.height;
    lookAtHeight = settings.lookAtHeight;
}

void ChaseCamera::moveFollowPoint() const {
    const GameObject* followed = target_.get();
    Transform* point = followPoint.get();
    if (!followed || !point) return;
    point->setPosition(followed->transform().position());
    point->setRotation(followed->transform().rotation());
}

void ChaseCamera::onPhysicsStep() {
    moveFollowPoint();
}

void ChaseCamera::onLateUpdate() {
    const GameObject* followed = target_.get();
    if (!followed || !placesCamera) return;
    const Transform& target = followed->transform();
    const float wantedYaw = target.eulerAngles().y;
    const float wantedHeight = target.position().y + height;
    if (snap_) {
        yaw_ = wantedYaw;
        currentHeight_ = wantedHeight;
        snap_ = false;
    } else {
        const float dt = Time::deltaTime();
        // The clamp keeps a long frame from overshooting: a damping of 3 closes 0.06 of the gap in
        // 0.02 seconds, and at most all of it in half a second.
        yaw_ = lerpAngle(yaw_, wantedYaw, clamp01(rotationDamping * dt));
        currentHeight_ = lerp(currentHeight_, wantedHeight, clamp01(heightDamping * dt));
    }
    // Only yaw turns the offset, so the target's pitch and roll do not swing the camera.
    Vector3 placed =
        target.position() + Quaternion::euler(0.0f, yaw_, 0.0f) * Vector3{0, 0, -distance};
    placed.y = currentHeight_;
    transform().setPosition(placed);
    transform().lookAt(target.position() + Vector3{0.0f, lookAtHeight, 0.0f});
}

// Reaches each chase camera found, whatever it follows.
void VehicleCameraSettings::applyNow() {
    for (ChaseCamera* camera : findObjectsOfType<ChaseCamera>()) camera->applySettings(*this);
}

}  // namespace engine
