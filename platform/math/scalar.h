#pragma once

#include <climits>
#include <cmath>
#include <limits>

// Scalar helpers shared by the whole engine. Angles are in degrees throughout the public API.
namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Tolerance for "close enough" float comparisons: about 80 ulps at 1, which absorbs the rounding of
// a short chain of operations but is far below anything visible in a game.
inline constexpr float kEpsilon = 1e-5f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

constexpr float clamp01(float value) {
    return clamp(value, 0.0f, 1.0f);
}

constexpr float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

constexpr float lerp(float a, float b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}

// Where value lies between a and b, clamped to [0, 1]; 0 when a == b because every t fits then.
constexpr float inverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return clamp01((value - a) / (b - a));
}

// 1 for zero and positive values so that callers can multiply by it without losing magnitude.
constexpr float sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

inline bool approximately(float a, float b) {
    const float scale = std::fmax(1.0f, std::fmax(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= kEpsilon * scale;
}

// Steps towards target by at most maxDelta and never past it. A negative maxDelta moves away.
inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

// t wrapped into [0, length) for length > 0; also for negative t, unlike std::fmod.
inline float repeat(float t, float length) {
    const float r = t - std::floor(t / length) * length;
    // Rounding can land a hair outside the range; both ends are the same point on the loop.
    if (r < 0.0f || r >= length) return 0.0f;
    return r;
}

// Goes 0 -> length -> 0 as t grows, repeating every 2 * length.
inline float pingPong(float t, float length) {
    return length - std::fabs(repeat(t, length * 2.0f) - length);
}

// Shortest signed turn from current to target, in (-180, 180].
inline float deltaAngle(float current, float target) {
    const float d = repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

// Interpolates along the shorter arc. The result is not wrapped: lerpAngle(350, 10, 0.5) is 360.
inline float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

// Like moveTowards along the shorter arc; returns exactly target once it is within reach, otherwise
// a value in current's winding (it may leave [0, 360)).
inline float moveTowardsAngle(float current, float target, float maxDelta) {
    const float d = deltaAngle(current, target);
    if (std::fabs(d) <= maxDelta) return target;
    return current + sign(d) * maxDelta;
}

// Rounds half to even (2.5 -> 2, 3.5 -> 4) without depending on the floating-point rounding mode.
inline float roundHalfEven(float f) {
    const float down = std::floor(f);
    const float fraction = f - down;
    if (fraction < 0.5f) return down;
    if (fraction > 0.5f) return down + 1.0f;
    return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

// roundHalfEven as an int, saturating at the int range; NaN gives 0. Converting an out-of-range
// float is undefined behaviour, so this never does.
inline int roundToInt(float f) {
    const float r = roundHalfEven(f);
    if (std::isnan(r)) return 0;
    // 2^31 is exact in float, unlike INT_MAX, so compare against it.
    if (r >= 2147483648.0f) return INT_MAX;
    if (r <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(r);
}

// Critically damped spring towards target. velocity is the caller's state between calls (start it
// at 0). smoothTime is roughly the time to reach the target and is clamped to at least 0.0001;
// maxSpeed caps how fast the value moves. Never passes the target: on arrival it returns target and
// zeroes velocity. A slow spring can instead settle a few ulps short, where each step rounds away,
// so test for arrival with a tolerance rather than ==.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

inline float smoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime) {
    return smoothDamp(current, target, velocity, smoothTime, kInfinity, deltaTime);
}

}  // namespace engine
