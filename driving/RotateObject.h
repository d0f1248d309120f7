#pragma once

#include "platform/engine/behaviour.h"
#include "platform/math/vector3.h"

// Spins its object in its parent's space by Euler rates scaled by one speed.
class RotateObject : public engine::Behaviour {
  public:
    // Degrees per second about each local axis, per unit of rotationSpeed.
    engine::Vector3 Rotation{};
    float rotationSpeed = 0.0f;

  protected:
    void onUpdate() override;
};
