#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.h"

// Shared core of the smoothDamp family: a critically damped spring whose exact decay e^-x is
// replaced by a cubic rational approximation that is accurate for the small steps of a frame and
// still stable for large ones.
namespace engine::spring {

inline constexpr float kMinSmoothTime = 0.0001f;

struct Step {
    float smoothTime;
    float omega;
    float decay;
};

inline Step step(float smoothTime, float deltaTime) {
    const float t = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / t;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    return {t, omega, decay};
}

// The vector form; V needs +, -, scalar *, dot and sqrMagnitude.
template <typename V>
V smoothDamp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    const Step s = step(smoothTime, deltaTime);
    const V originalTarget = target;

    V change = current - target;
    const float maxChange = maxSpeed * s.smoothTime;
    const float sqrLength = change.sqrMagnitude();
    if (sqrLength > maxChange * maxChange) change = change * (maxChange / std::sqrt(sqrLength));
    target = current - change;

    const V temp = (velocity + s.omega * change) * deltaTime;
    velocity = (velocity - s.omega * temp) * s.decay;
    V output = target + (change + temp) * s.decay;

    // Past the target means the step went beyond the plane through it facing the start.
    if (dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = V{};
    }
    return output;
}

}  // namespace engine::spring
