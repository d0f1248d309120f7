/*
 * Orbits a camera behind the level's character and draws it closer when something blocks the view.
 * Swipes move the goal angles x and y; late in each frame the smoothed angles chase them and give
 * the rotation, and the position follows from the character, a smoothed pan and the free distance.
 * Without a character the camera stays where it is.
 */
#include "driving/PlayerCamera_New.h"

#include <algorithm>

#include "gameplay/LevelManager.h"
#include "gameplay/TpsTriger.h"
#include "platform/cursor.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/math/scalar.h"
#include "platform/physics/physics.h"
#include "platform/touch_controls.h"

// Takes off a single turn, and only beyond 360 either way: 370 becomes 10, while 300 goes to the
// clamp as it is.
float PlayerCamera_New::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::clamp(angle, min, max);
}

// The ray reaches no further than the current distance, so the result can shorten it but not
// lengthen it. The direction must be of unit length.
float PlayerCamera_New::AdjustLineOfSight(engine::Vector3 origin, engine::Vector3 direction) const {
    engine::RaycastHit hit;
    if (engine::Physics::raycast(origin, direction, hit, distance, lineOfSightMask)) {
        return hit.distance;
    }
    return distance;
}

void PlayerCamera_New::onStart() {
    engine::cursor().setVisible(visibleMouseCursor);
    // Signed, so a camera tilted up a little starts looking up, not 350 degrees down.
    const engine::Vector3 angles = transform().eulerAngles();
    x = angles.y;
    y = engine::deltaAngle(0.0f, angles.x);
    // The view starts as placed (the session puts it at the start point) instead
    // of swinging round from north.
    xSmooth = x;
    ySmooth = y;
    LevelManager* level = LevelManager::instace.get();
    engine::GameObject* character = level ? level->TpsPlayer.get() : nullptr;
    target = character ? &character->transform() : nullptr;
    if (!character) return;
    // The character's own framing, if it has one, replaces the distance and height set here; the
    // sideways offset is kept.
    if (const auto* framing = character->getComponent<TpsTriger>()) {
        cameraDistance = framing->cameraDistance;
        targetOffset.y = framing->targetOffset.y;
    }
}

void PlayerCamera_New::onLateUpdate() {
    const engine::Transform* character = target.get();
    if (!character) return;
    const float dt = engine::Time::deltaTime();
    ReadSwipe(dt);
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    // A short base distance must not put the camera in front of the character.
    const float wanted =
        std::max(0.0f, cameraDistance + engine::clamp(y / kPitchPerMetre, -100, 0));
    // The pitch term is held at or below zero, so it can only shorten the base distance: a base of
    // 3 with a term of -4 gives 0.
    distance = engine::smoothDamp(distance, wanted, distanceVelocity, kDistanceSmoothTime, dt);
    xSmooth = engine::smoothDamp(xSmooth, x, xVelocity, smoothTime, dt);
    ySmooth = engine::smoothDamp(ySmooth, y, yVelocity, smoothTime, dt);
    zSmooth = engine::smoothDamp(zSmooth, 0.0f, zVelocity, smoothTime, dt);
    rotation = engine::Quaternion::euler(ySmooth, xSmooth, zSmooth);

    // Uses the rotation left by the previous frame, as the new one is applied further down.
    const engine::Vector3 pan =
        transform().rotation() * engine::Vector3{engine::clamp(xSmooth2, -0.4f, 0.4f), 0, 0};
    const engine::Vector3 wantedPan{
        pan.x, pan.y + targetOffset.y - engine::clamp(ySmooth2, -0.2f, 0.2f), pan.z};
    // Smoothed relative to the character, so the camera does not lag behind its movement.
    targetPos = engine::smoothDamp(targetPos, wantedPan, posVelocity, smoothRotate, dt);

    const engine::Vector3 back = rotation * engine::Vector3{0, 0, -1};
    const engine::Vector3 at = character->position();
    const float clear = AdjustLineOfSight(targetPos + at, back);
    transform().setRotation(rotation);
    // The 0.1 forward keeps the camera just short of a blocking surface: a free distance of 2 puts
    // it 1.9 behind the pivot.
    transform().setPosition(at + targetPos + rotation * engine::Vector3{targetOffset.x, 0, 0.1f} +
                            back * clear);
}

// Only the touch scheme turns the view; in the simple one the angles stay put.
void PlayerCamera_New::ReadSwipe(float dt) {
    const GameControl* relay = GameControl::manager.get();
    if (!relay || relay->controlMode != ControlMode::touch) return;
    const engine::TouchControls& touch = engine::touchControls();
    const float swipeX = touch.axis(engine::TouchControls::kCameraX);
    const float swipeY = touch.axis(engine::TouchControls::kCameraY);
    x += swipeX * xSpeed * kInputScale;
    y -= swipeY * ySpeed * kInputScale;
    // The pan eases toward a fifth of the swipe and is limited where it is used: a swipe of 3 aims
    // at 0.6 but shifts by at most 0.4.
    xSmooth2 = engine::smoothDamp(xSmooth2, swipeX / 5.0f, xSmooth2Velocity, kPanSmoothTime, dt);
    ySmooth2 = engine::smoothDamp(ySmooth2, swipeY / 5.0f, ySmooth2Velocity, kPanSmoothTime, dt);
}
