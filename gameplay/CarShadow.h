#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics.h"

// A blob shadow that hugs the ground under its vehicle: the shadow plane sits
// just above the ground found straight below, leans toward the ground's slope
// and turns with the vehicle.
class CarShadow : public engine::Behaviour {
  public:
    static constexpr float kRayHeight = 1.0f;
    static constexpr float kRayLength = 20.0f;
    static constexpr float kLift = 0.06f;
    static constexpr float kTiltInverseSpeed = 6.0f;

    // Set in the scene, or handed over by the vehicle manager with a delivered vehicle.
    engine::Ref<engine::Transform> ombrePlane;
    // Ground layers 9, 13, 14 and 15.
    int layerMask = 0xE200;

  protected:
    void onCreate() override;
    void onUpdate() override;

  private:
    engine::Ref<engine::Transform> thisTransform;
    // Height of the ray origin above this frame's ground.
    float distance = 10.0f;
    engine::Vector3 newPosition{};
    // Kept when a later ray misses, so over a gap the plane keeps its last lean.
    engine::RaycastHit hit;
};
