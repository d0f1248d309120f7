#pragma once

#include <cmath>

#include "platform/math/scalar.h"
#include "platform/math/vector3.h"

namespace engine {

// Four floats for homogeneous coordinates and shader parameters. A plain aggregate, zero by
// default.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The zero vector when the magnitude is at most kEpsilon, where the direction is only noise.
    Vector4 normalized() const {
        const float m = magnitude();
        if (m <= kEpsilon) return zero();
        return {x / m, y / m, z / m, w / m};
    }

    constexpr Vector4& operator+=(Vector4 v) {
        x += v.x;
        y += v.y;
        z += v.z;
        w += v.w;
        return *this;
    }
    constexpr Vector4& operator-=(Vector4 v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        w -= v.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }

    // Exact comparison; use approximately() for computed values.
    friend constexpr bool operator==(Vector4, Vector4) = default;
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(Vector4 v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(Vector4 v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, Vector4 v) {
    return v * s;
}
constexpr Vector4 operator/(Vector4 v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}

// Drops w.
constexpr Vector3 toVector3(Vector4 v) {
    return {v.x, v.y, v.z};
}
// w = 1 makes a point that translations move, w = 0 a direction they leave alone.
constexpr Vector4 toVector4(Vector3 v, float w = 0.0f) {
    return {v.x, v.y, v.z, w};
}

constexpr float dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
inline float distance(Vector4 a, Vector4 b) {
    return (a - b).magnitude();
}
constexpr Vector4 scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
constexpr Vector4 min(Vector4 a, Vector4 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z,
            a.w < b.w ? a.w : b.w};
}
constexpr Vector4 max(Vector4 a, Vector4 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z,
            a.w > b.w ? a.w : b.w};
}
constexpr Vector4 lerpUnclamped(Vector4 a, Vector4 b, float t) {
    return a + (b - a) * t;
}
constexpr Vector4 lerp(Vector4 a, Vector4 b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}
// Moves by at most maxDistanceDelta and never past target.
Vector4 moveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);

}  // namespace engine
