/*
 * Moves a float towards a target as a critically damped spring, keeping its speed in the caller's
 * velocity between calls.
 */
#include "platform/math/scalar.h"

#include "runtime/math/spring.h"

namespace engine {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    const spring::Step step = spring::step(smoothTime, deltaTime);
    const float originalTarget = target;

    const float maxChange = maxSpeed * step.smoothTime;
    const float change = clamp(current - target, -maxChange, maxChange);
    // Chasing a nearer stand-in target is what limits the speed.
    target = current - change;

    const float temp = (velocity + step.omega * change) * deltaTime;
    velocity = (velocity - step.omega * temp) * step.decay;
    float output = target + (change + temp) * step.decay;

    // Equal sides mean the target was passed, or reached from above: going from 5 to 3, an output
    // of 2.9 gives false == false and snaps to 3.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

}  // namespace engine
