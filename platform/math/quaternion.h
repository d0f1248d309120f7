#pragma once

#include <cmath>

#include "platform/math/scalar.h"
#include "platform/math/vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z vector part, w scalar part). Every rotation has two
// representations, q and -q; nothing here compares components directly for that reason.
//
// Euler angles are degrees with x = pitch (about right), y = yaw (about up), z = roll (about
// forward), applied roll first, then pitch, then yaw: euler(x, y, z) == yaw * pitch * roll.
// Positive yaw turns forward towards right, positive pitch turns forward towards down, positive
// roll turns right towards up.
//
// The zero-initialised aggregate is not a rotation; start from identity().
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotation by degrees about axis (any length); identity for a zero axis.
    static Quaternion angleAxis(float degrees, Vector3 axis);
    static Quaternion euler(float pitch, float yaw, float roll);
    static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
    // The rotation that takes forward to the given direction and up as near to upHint as possible.
    // Identity for a zero forward. When forward is parallel to upHint it falls back to the
    // shortest turn from the world forward axis.
    static Quaternion lookRotation(Vector3 forward, Vector3 upHint = Vector3::up());
    // The shortest rotation taking direction from onto direction to. For opposite directions it
    // turns half a circle about the world up axis when it can (about right otherwise), so that a
    // vehicle turning round stays upright.
    static Quaternion fromToRotation(Vector3 from, Vector3 to);

    // Euler angles in degrees, each in [0, 360), such that euler(eulerAngles()) is this rotation.
    // Pitch comes back in [0, 90] or [270, 360). Looking (almost) straight up or down, yaw and roll
    // turn about the same axis; then roll is reported as 0 and yaw carries the whole turn.
    Vector3 eulerAngles() const;
    // eulerAngles().y, to the bit, for a third of the work.
    float yaw() const;

    // The inverse rotation; for a non-unit quaternion the true inverse. Identity for zero.
    constexpr Quaternion inverse() const {
        const float n = x * x + y * y + z * z + w * w;
        if (n == 0.0f) return identity();
        return {-x / n, -y / n, -z / n, w / n};
    }
    // Unit length; identity when the length is too small to have a direction.
    Quaternion normalized() const {
        const float n = std::sqrt(x * x + y * y + z * z + w * w);
        if (n <= kEpsilon) return identity();
        return {x / n, y / n, z / n, w / n};
    }
};

// Composition: (a * b) rotates by b first, then by a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v; q must be unit length.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    // v + 2w(u x v) + 2u x (u x v), arranged to share the inner cross product.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * cross(u, v);
    return v + q.w * t + cross(u, t);
}

constexpr float dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// The angle in degrees, in [0, 180], of the rotation between a and b.
float angle(Quaternion a, Quaternion b);
// Normalised linear interpolation along the shorter way, t clamped to [0, 1]. Cheaper than slerp
// but not at constant angular speed.
Quaternion lerp(Quaternion a, Quaternion b, float t);
// Spherical interpolation along the shorter way at constant angular speed, t clamped to [0, 1].
Quaternion slerp(Quaternion a, Quaternion b, float t);
// Turns from towards to by at most maxDegrees, never past to. A negative maxDegrees leaves from
// unchanged rather than turning away.
Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace engine
