#pragma once

#include <cmath>

#include "platform/math/scalar.h"

namespace engine {

// 2D vector for screen space and UI: x right, y up. A plain aggregate, zero by default.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The zero vector when the magnitude is at most kEpsilon, where the direction is only noise.
    Vector2 normalized() const {
        const float m = magnitude();
        if (m <= kEpsilon) return zero();
        return {x / m, y / m};
    }

    constexpr Vector2& operator+=(Vector2 v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 v) {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    // Exact comparison; use approximately() for computed values.
    friend constexpr bool operator==(Vector2, Vector2) = default;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(Vector2 v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}
constexpr Vector2 operator/(Vector2 v, float s) {
    return {v.x / s, v.y / s};
}

constexpr float dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}
constexpr Vector2 scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 min(Vector2 a, Vector2 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}
constexpr Vector2 max(Vector2 a, Vector2 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}
constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}
// v turned 90 degrees counterclockwise (x towards y).
constexpr Vector2 perpendicular(Vector2 v) {
    return {-v.y, v.x};
}
// Mirrors direction about the plane with the given normal, which must be unit length.
constexpr Vector2 reflect(Vector2 direction, Vector2 normal) {
    return direction - 2.0f * dot(normal, direction) * normal;
}
// Moves by at most maxDistanceDelta and never past target.
Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
// Unsigned angle in degrees, in [0, 180]; 0 if either vector is zero.
float angle(Vector2 from, Vector2 to);
// angle(from, to), positive when to is counterclockwise from from (x towards y).
float signedAngle(Vector2 from, Vector2 to);
Vector2 clampMagnitude(Vector2 v, float maxLength);
// The 2D counterpart of the float smoothDamp; maxSpeed caps the length of the vector's motion.
Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);
inline Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                          float deltaTime) {
    return smoothDamp(current, target, velocity, smoothTime, kInfinity, deltaTime);
}

}  // namespace engine
