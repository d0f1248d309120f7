#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace engine {

class GameObject;
class VehicleCameraSettings;

// The vehicle controller's chase camera rig: each frame, after every update, it
// places its object behind and above the target with a lagging heading and
// height, looking at the target. Disable it to leave the camera where it is.
class ChaseCamera : public Behaviour {
  public:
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
    void onLateUpdate() override;

  private:
    Ref<GameObject> target_;
    bool snap_ = true;
    float yaw_ = 0.0f;
    float currentHeight_ = 0.0f;
};

}  // namespace engine
