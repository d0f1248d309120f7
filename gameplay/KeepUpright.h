#pragma once

#include "platform/engine/behaviour.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

// Holds its object at one world orientation whatever its parent does (a marker
// or a plate on a moving vehicle), applied after every other per-frame step.
class KeepUpright : public engine::Behaviour {
  public:
    // Euler angles in degrees.
    engine::Vector3 KeepRot{0.0f, 180.0f, 90.0f};

  protected:
    void onCreate() override;
    void onLateUpdate() override;

  private:
    engine::Quaternion WantedRot = engine::Quaternion::identity();
};
