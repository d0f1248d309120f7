/*
 * Orbits a target by holding a wanted yaw, pitch and distance and easing the object towards them.
 * onUpdate runs the drag's zoom and fade and updates isDragging; onLateUpdate then changes the
 * angles, eases the rotation and places the camera from it. Presets do not move the camera
 * directly: Apply sets limits and flags, and Glide shifts the wanted values over several frames
 * for onLateUpdate to follow.
 */
#include "frontend/CameraRotate.h"

#include <cmath>

#include "frontend/DragLook.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/time.h"
#include "platform/math/scalar.h"
#include "platform/touch_controls.h"

void CameraRotate::onEnable() {
    Init();
}

void CameraRotate::onStart() {
    Init();
}

// Runs on enable and again on start, so the target is made only if there is none, while the
// distance returns to averageDistance each time. The wanted angles are left alone.
void CameraRotate::Init() {
    engine::Transform& camera = transform();
    if (!targetObject) {
        engine::GameObject& made = engine::createObject("Cam Target");
        made.transform().setPosition(camera.position() + camera.forward() * averageDistance);
        targetObject = made.transform();
    }
    currentDistance = desiredDistance = averageDistance;
    position = camera.position();
    rotation = currentRotation = desiredRotation = camera.rotation();
    // The offset is subtracted, so a targetOffset.y of 0.6 puts the camera 0.6 lower.
    position = targetObject->position() -
               (rotation * engine::Vector3::forward() * currentDistance + targetOffset);
}

// A drag is under way while the buttons fade out, and over once they come back.
void CameraRotate::onUpdate() {
    engine::Camera* lens = CameraObject.get();
    if (!lens) return;
    if (DragLook::Step(*lens, _Canvas.get(), DragCheck, startLook, EndLook,
                       engine::Time::deltaTime())) {
        isDragging = DragCheck;
    }
}

void CameraRotate::onLateUpdate() {
    if (!targetObject) return;
    if (isDragging) {
        engine::TouchControls& touch = engine::touchControls();
        // With the default speed, an axis value of 1 adds 200 * 0.02 = 4 degrees in a frame.
        xDeg += touch.axis(engine::TouchControls::kMouseX) * xSpeed * kStep;
        xDeg = ClampAngle(xDeg, -360.0f, 360.0f);
        yDeg -= touch.axis(engine::TouchControls::kMouseY) * ySpeed * kStep;
        yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
        // The default damping covers 0.02 * 2 = 0.04 of the remaining turn each frame; the
        // auto-orbit below uses twice that.
        TurnTowards(kStep * zoomDampening);
        idleSmooth = 0.0f;
    } else if (!isrimSelect) {
        // Yaw is kept within one turn either way, as the drag keeps it.
        xDeg = ClampAngle(xDeg + xSpeed * AutoSpeed * engine::Time::deltaTime(), -360.0f, 360.0f);
        yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
        TurnTowards(kStep * zoomDampening * 2.0f);
    }
    desiredDistance = engine::clamp(desiredDistance, minDistance, maxDistance);
    currentDistance = engine::lerp(currentDistance, desiredDistance, kStep * zoomDampening);
    // Placed last, from the rotation and distance eased this frame.
    position = targetObject->position() -
               (rotation * engine::Vector3::forward() * currentDistance + targetOffset);
    transform().setPosition(position);
}

void CameraRotate::TurnTowards(float smoothing) {
    desiredRotation = engine::Quaternion::euler(yDeg, xDeg, 0.0f);
    currentRotation = transform().rotation();
    rotation = engine::lerp(currentRotation, desiredRotation, smoothing);
    transform().setRotation(rotation);
}

float CameraRotate::ClampAngle(float angle, float min, float max) {
    // Wrapping comes before the clamp, so a yaw of 365 becomes 5 and the orbit runs on instead of
    // sticking at 360.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::clamp(angle, min, max);
}

void CameraRotate::Apply(const Preset& preset) {
    // Keeps the auto-orbit from adding to the yaw while Glide moves it.
    isDragging = true;
    // Equal limits make the clamp in onLateUpdate hold the wanted distance at distanceLimit, 7.8
    // for SetCarMianPos.
    minDistance = maxDistance = preset.distanceLimit;
    if (preset.offsetHeight) targetOffset.y = *preset.offsetHeight;
    isrimSelect = preset.rimView;
    SetPos(preset.yaw, preset.pitch, preset.distance);
}

void CameraRotate::SetCarMianPos() {
    Apply({247.8f, 6.45f, 5.0f, 7.8f, 0.6f, false});
}

void CameraRotate::SetChracterPos() {
    Apply({-90.0f, 9.0f, 4.0f, 4.0f, 0.0f, false});
}

void CameraRotate::SetPlatePaintPos() {
    // An empty offset height keeps whatever the last preset set.
    Apply({40.0f, 10.0f, 2.4f, 6.0f, std::nullopt, false});
}

void CameraRotate::SetBodyPaintPos() {
    Apply({200.0f, 20.0f, 3.4f, 20.0f, std::nullopt, false});
}

void CameraRotate::SetRimPos() {
    Apply({-103.18f, 0.0f, 3.4f, 15.0f, std::nullopt, true});
}

void CameraRotate::SetPos(float x, float y, float dd) {
    // Two glides at once would pull the same angles towards different viewpoints.
    if (glide_ != 0) stopRoutine(glide_);
    glide_ = startRoutine(Glide(x, y, dd));
}

engine::Routine CameraRotate::Glide(float x, float y, float dd) {
    const float frames = static_cast<float>(kGlideFrames);
    // Step sizes are fixed from the starting gaps: yaw 40 to 200 takes 160 / 20 = 8 degrees a
    // frame.
    const float yawStep = std::fabs(x - xDeg) / frames;
    const float pitchStep = std::fabs(y - yDeg) / frames;
    const float distanceStep = std::fabs(dd - desiredDistance) / frames;
    for (int frame = 1; frame <= kGlideFrames; ++frame) {
        co_await engine::nextFrame();
        // The last step may go a little further, so rounding cannot leave the
        // glide a hair short of its viewpoint.
        const float reach = frame == kGlideFrames ? 2.0f : 1.0f;
        xDeg = engine::moveTowards(xDeg, x, yawStep * reach);
        yDeg = engine::moveTowards(yDeg, y, pitchStep * reach);
        desiredDistance = engine::moveTowards(desiredDistance, dd, distanceStep * reach);
    }
}

void CameraRotate::ChangeCameraViewForCar() {
    engine::Camera* lens = CameraObject.get();
    if (!lens) return;
    // With EndLook at 60 and a frame of 0.02 seconds this gives 53.1 degrees.
    lens->setFieldOfView(EndLook - 7.0f + engine::Time::deltaTime() * 5.0f);
}

void CameraRotate::Drage(int DragValue) {
    // Sets isDragging at once, as onUpdate changes it only when DragLook::Step returns true.
    isDragging = DragCheck = DragValue != 0;
}
