/*
 * Blends the object's transform from its present pose to a stored end pose in a routine that Pos
 * starts. Each pass adds the frame's time, writes the pose for that share of the duration and
 * waits for the next frame.
 */
#include "frontend/CameraTransition.h"

#include <algorithm>

#include "platform/engine/time.h"
#include "platform/math/quaternion.h"
#include "platform/math/scalar.h"

void CameraTransition::Pos() {
    startRoutine(SmoothTransition());
}

engine::Routine CameraTransition::SmoothTransition() {
    const engine::Transform* end = targetTransform.get();
    if (!end) co_return;
    engine::Transform& self = transform();
    const engine::Vector3 startPosition = self.position();
    const engine::Quaternion startRotation = self.rotation();
    const engine::Vector3 endPosition = end->position();
    const engine::Quaternion endRotation = end->rotation();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        // With a duration of 2, 0.5 s elapsed gives t = 0.25; the clamp keeps a long last frame
        // from overshooting.
        const float t = duration > 0.0f ? engine::clamp01(elapsed / duration) : 1.0f;
        self.setPosition(engine::lerp(startPosition, endPosition, t));
        self.setRotation(engine::slerp(startRotation, endRotation, t));
        co_await engine::nextFrame();
    }
    // A duration of zero or less skips the loop, so these two writes alone place the object.
    self.setPosition(endPosition);
    self.setRotation(endRotation);
}
