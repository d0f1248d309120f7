#pragma once

#include "gameplay/GameControl.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

// The orbit camera that follows the walking character. In the touch control
// scheme the camera swipe turns it; it keeps a smoothed yaw and pitch, comes
// closer when the player looks up, pans its look-at point a little with the
// swipe and pulls in at once along its line of sight when something blocks
// the view. It runs after every other per-frame step. The character walks
// relative to its heading (the character's input is given this camera).
class PlayerCamera_New : public engine::Behaviour {
  public:
    // Each unit of swipe turns the view this much per frame, times 0.02.
    static constexpr float kInputScale = 0.02f;
    static constexpr float kPanSmoothTime = 0.1f;
    static constexpr float kDistanceSmoothTime = 0.2f;
    // Looking up brings the camera a metre closer per 30 degrees.
    static constexpr float kPitchPerMetre = 30.0f;

    // The followed character; replaced at start by the level's character.
    engine::Ref<engine::Transform> target;
    // Layers that block the line of sight; none by default.
    int lineOfSightMask = 0;
    // Set in the scene; the game-wide scheme of GameControl is read instead.
    ControlMode controlMode = ControlMode::simple;
    float smoothTime = 0.15f;   // seconds, yaw and pitch
    float smoothRotate = 0.1f;  // seconds, the look-at pan
    float xSpeed = 150.0f;
    float ySpeed = 150.0f;
    float yMinLimit = -40.0f;  // pitch limits, degrees
    float yMaxLimit = 60.0f;
    float cameraDistance = 2.5f;  // metres; replaced at start by the character's
    // Look-at offset: x sideways, y height (replaced at start by the character's).
    engine::Vector3 targetOffset{};
    bool visibleMouseCursor = true;
    // Wanted yaw and pitch in degrees; the roll is not driven.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float xSmooth = 0.0f;
    float ySmooth = 0.0f;
    float zSmooth = 0.0f;

    // Wraps one turn either way, then holds the angle within the limits.
    static float ClampAngle(float angle, float min, float max);
    // How far the camera may stand from `origin` along `direction`: the first
    // hit on the line-of-sight layers within the current distance, else that distance.
    float AdjustLineOfSight(engine::Vector3 origin, engine::Vector3 direction) const;

  protected:
    void onStart() override;
    void onLateUpdate() override;

  private:
    void ReadSwipe(float dt);

    float xSmooth2 = 0.0f;
    float ySmooth2 = 0.0f;
    float distance = 10.0f;
    float xVelocity = 0.0f;
    float yVelocity = 0.0f;
    float zVelocity = 0.0f;
    float xSmooth2Velocity = 0.0f;
    float ySmooth2Velocity = 0.0f;
    float distanceVelocity = 0.0f;
    engine::Vector3 posVelocity{};
    // The smoothed look-at offset from the character.
    engine::Vector3 targetPos{};
    engine::Quaternion rotation = engine::Quaternion::identity();
};
