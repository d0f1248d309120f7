#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace engine {

class GameObject;
class VehicleCameraSettings;

// The vehicle controller's chase camera rig: each frame, after every update, it
// places its object behind and above the target with a lagging heading and
// height, looking at the target. Disable it to leave the camera where it is.
//
// A scene with a chase camera of its own turns `placesCamera` off: this rig
// then only says whom to follow, by keeping `followPoint` on the target (its
// origin and rotation) at the start of every physics step, before the steps of
// behaviours started after it (those on the rig's children), and at once when
// the target changes. The point stays where it was while this is disabled or
// has no target, so the view stops following.
class ChaseCamera : public Behaviour {
  public:
    bool placesCamera = true;
    Ref<Transform> followPoint;

    float distance = 6.0f;
    float height = 2.2f;
    float lookAtHeight = 1.0f;
    // How fast the lag closes, per second.
    float heightDamping = 3.0f;
    float rotationDamping = 4.0f;

    // Also takes the target's camera settings if it has enabled ones; the first
    // frame after a new target snaps straight behind it.
    void setTarget(GameObject* target);
    GameObject* target() const { return target_.get(); }
    void applySettings(const VehicleCameraSettings& settings);

  protected:
    void onPhysicsStep() override;
    void onLateUpdate() override;

  private:
    void moveFollowPoint() const;

    Ref<GameObject> target_;
    bool snap_ = true;
    float yaw_ = 0.0f;
    float currentHeight_ = 0.0f;
};

}  // namespace engine
