#pragma once

#include "platform/engine/behaviour.h"

// Drifts its object sideways while the device is tilted past half a g either
// way, without a limit: a widget along its screen x, anything else along its
// own x axis.
class MoveImageOnTilt : public engine::Behaviour {
  public:
    static constexpr float kTiltThreshold = 0.5f;

    // Units (canvas pixels for a widget) a second.
    float moveSpeed = 5.0f;

    // -1 left, 1 right.
    void MoveImage(int direction);

  protected:
    void onUpdate() override;
};
