/*
 * Steps, projections, angles, length limits and spring smoothing for 3D vectors. The plane
 * projection builds on project() and the signed angle on angle(), so each pair shares its edge
 * cases.
 */
#include "platform/math/vector3.h"

#include <cmath>

#include "runtime/math/spring.h"

namespace engine {

Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 d = target - current;
    const float length = d.magnitude();
    if (length <= maxDistanceDelta || length == 0.0f) return target;
    return current + d * (maxDistanceDelta / length);
}

Vector3 project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    // A normal this short has no usable direction; the zero result makes projectOnPlane() return v
    // unchanged.
    if (sqrLength <= kEpsilon * kEpsilon) return Vector3::zero();
    // Dividing by the squared length spares callers normalising: (3, 4, 0) on (2, 0, 0) scales by
    // 6 / 4 to (3, 0, 0).
    return onNormal * (dot(v, onNormal) / sqrLength);
}

Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - project(v, planeNormal);
}

float angle(Vector3 from, Vector3 to) {
    // atan2 of the cross and dot products stays accurate near 0 and 180, where acos does not.
    return std::atan2(cross(from, to).magnitude(), dot(from, to)) * kRad2Deg;
}

float signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float unsignedAngle = angle(from, to);
    // Exactly opposite vectors have a zero cross product, so they give +180 whatever the axis.
    return dot(axis, cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

Vector3 clampMagnitude(Vector3 v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqrLength));
}

Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    return spring::smoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
