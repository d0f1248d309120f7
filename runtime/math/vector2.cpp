/*
 * Steps, angles, length limits and spring smoothing for 2D vectors, each computed from the
 * arguments alone; smoothing also updates the caller's velocity.
 */
#include "platform/math/vector2.h"

#include <cmath>

#include "runtime/math/spring.h"

namespace engine {

Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 d = target - current;
    const float length = d.magnitude();
    // The zero test matters for a negative maxDistanceDelta, where a zero length would otherwise
    // reach the division.
    if (length <= maxDistanceDelta || length == 0.0f) return target;
    return current + d * (maxDistanceDelta / length);
}

float angle(Vector2 from, Vector2 to) {
    // atan2 of the cross and dot products stays accurate near 0 and 180, where acos does not.
    const float crossLength = std::fabs(from.x * to.y - from.y * to.x);
    return std::atan2(crossLength, dot(from, to)) * kRad2Deg;
}

float signedAngle(Vector2 from, Vector2 to) {
    // The cross product carries the sign: (1, 0) to (0, 1) gives atan2(1, 0), so +90, and the
    // reverse gives -90.
    return std::atan2(from.x * to.y - from.y * to.x, dot(from, to)) * kRad2Deg;
}

Vector2 clampMagnitude(Vector2 v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqrLength));
}

Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    return spring::smoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
