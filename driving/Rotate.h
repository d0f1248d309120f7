#pragma once

#include "platform/engine/behaviour.h"

// Spins its object about its own z axis.
class Rotate : public engine::Behaviour {
  public:
    // Degrees per second.
    float rotateZSpeed = 100.0f;

  protected:
    void onUpdate() override;
};
