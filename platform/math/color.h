#pragma once

#include "platform/math/scalar.h"
#include "platform/math/vector4.h"

namespace engine {

// Linear RGBA, each channel nominally in [0, 1] (not clamped, so HDR values pass through).
// Alpha defaults to 1 so that Color{r, g, b} is opaque; Color{} is therefore opaque black.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Exact comparison.
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Channel by channel, as when tinting.
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, Color c) {
    return c * s;
}
constexpr Color operator/(Color c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}

constexpr Color lerpUnclamped(Color x, Color y, float t) {
    return x + (y - x) * t;
}
constexpr Color lerp(Color x, Color y, float t) {
    return lerpUnclamped(x, y, clamp01(t));
}

constexpr Vector4 toVector4(Color c) {
    return {c.r, c.g, c.b, c.a};
}
constexpr Color toColor(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

}  // namespace engine
