#pragma once

#include <optional>

#include "platform/engine/transform.h"
#include "platform/math/vector2.h"

// One frame of the menu's turntables (CameraRotation, CamRotate): `camObj`
// swings after the target's heading, a tenth of a second behind, and the target
// turns about its own vertical axis: under the pointer's drag (a fifth of a
// degree per screen pixel, times `dragWeight`) while `dragAllowed`, else at
// `speed` degrees a second.
class Turntable {
  public:
    static constexpr float kFollow = 10.0f;
    static constexpr float kPixelsPerDegree = 5.0f;

    // The drag's turn of this frame before weighting, when the pointer dragged.
    static std::optional<float> Step(engine::Transform* camObj, engine::Transform& target,
                                     bool dragAllowed, float dragWeight, float speed,
                                     engine::Vector2& prevPos, float dt);
};
