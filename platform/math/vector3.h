#pragma once

#include <cmath>

#include "platform/math/scalar.h"
#include "platform/math/vector2.h"

namespace engine {

// 3D vector in the engine's left-handed world: x right, y up, z forward. A plain aggregate, zero by
// default.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The zero vector when the magnitude is at most kEpsilon, where the direction is only noise.
    Vector3 normalized() const {
        const float m = magnitude();
        if (m <= kEpsilon) return zero();
        return {x / m, y / m, z / m};
    }

    constexpr Vector3& operator+=(Vector3 v) {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    // Exact comparison; use approximately() for computed values.
    friend constexpr bool operator==(Vector3, Vector3) = default;
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(Vector3 v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator*(Vector3 v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}
constexpr Vector3 operator/(Vector3 v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}

// Drops z.
constexpr Vector2 toVector2(Vector3 v) {
    return {v.x, v.y};
}
constexpr Vector3 toVector3(Vector2 v, float z = 0.0f) {
    return {v.x, v.y, z};
}

constexpr float dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// In the left-handed world cross(right, up) == forward.
constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}
constexpr Vector3 scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vector3 min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vector3 max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}
constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}
// Mirrors direction about the plane with the given normal, which must be unit length.
constexpr Vector3 reflect(Vector3 direction, Vector3 normal) {
    return direction - 2.0f * dot(normal, direction) * normal;
}
// Moves by at most maxDistanceDelta and never past target.
Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
// v's component along onNormal (any length); zero when onNormal is (nearly) zero.
Vector3 project(Vector3 v, Vector3 onNormal);
Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal);
// Unsigned angle in degrees, in [0, 180]; 0 if either vector is zero.
float angle(Vector3 from, Vector3 to);
// angle(from, to) signed by which side of axis the turn goes: turning forward to right about up
// is +90, the same sense as a positive yaw.
float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 clampMagnitude(Vector3 v, float maxLength);
// The vector counterpart of the float smoothDamp; maxSpeed caps the length of the vector's motion.
Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);
inline Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                          float deltaTime) {
    return smoothDamp(current, target, velocity, smoothTime, kInfinity, deltaTime);
}

}  // namespace engine
