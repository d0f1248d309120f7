#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"

// A timed glide of its object's position and rotation to a target pose, one
// step a frame. The end pose is taken when the glide starts; a target that
// moves during the glide is not followed.
class CameraTransition : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> targetTransform;
    float duration = 2.0f;  // seconds

    // Starts a glide to targetTransform.
    void Pos();
    engine::Routine SmoothTransition();
};
