#include "platform/math/random.h"

#include <cmath>
#include <cstdint>

#include "runtime/math/pcg32.h"

namespace engine {
namespace {

// One fixed stream: the seed alone picks the sequence.
constexpr std::uint64_t kStream = 0x6A09E667F3BCC909ULL;

// constinit: ready before any static initialiser elsewhere can draw from it.
constinit Pcg32 generator{Random::kDefaultSeed, kStream};

// Uniform in [0, bound) without modulo bias: rejects the lowest 2^32 mod bound raw values.
std::uint32_t below(std::uint32_t bound) {
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = generator.next();
        if (r >= threshold) return r % bound;
    }
}

// A coordinate uniform in [-1, 1]. 2v is exact, so the result does not depend on whether the
// compiler fuses the multiply and subtract.
float signedUnit() {
    return 2.0f * Random::value() - 1.0f;
}

}  // namespace

void Random::seed(std::uint64_t seed) {
    generator = Pcg32{seed, kStream};
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span of two ints always fits in 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + below(span));
}

float Random::value() {
    // 24 random bits are all a float in [0, 1] can hold; dividing by 2^24 - 1 reaches 1 exactly.
    // A correctly rounded division gives the same float everywhere.
    return static_cast<float>(generator.next() >> 8u) / 16777215.0f;
}

float Random::range(float min, float max) {
    // An explicit fma rounds once on every platform, where a * b + c may or may not be fused.
    return std::fma(max - min, value(), min);
}

Vector3 Random::insideUnitSphere() {
    // Rejection from the cube keeps the arithmetic exact (sin, cos and cbrt differ between C
    // libraries). The squares of floats are exact in double, so the test cannot be changed by
    // fusing either.
    for (;;) {
        const float x = signedUnit();
        const float y = signedUnit();
        const float z = signedUnit();
        const double sqrLength = double{x} * x + double{y} * y + double{z} * z;
        if (sqrLength <= 1.0) return {x, y, z};
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const float x = signedUnit();
        const float y = signedUnit();
        if (double{x} * x + double{y} * y <= 1.0) return {x, y};
    }
}

Vector3 Random::onUnitSphere() {
    // A point in the ball projected outwards is uniform on the sphere. Points very near the centre
    // are dropped: their direction is mostly rounding.
    for (;;) {
        const float x = signedUnit();
        const float y = signedUnit();
        const float z = signedUnit();
        const double sqrLength = double{x} * x + double{y} * y + double{z} * z;
        if (sqrLength <= 1.0 && sqrLength > 1e-6) {
            const double length = std::sqrt(sqrLength);
            return {static_cast<float>(x / length), static_cast<float>(y / length),
                    static_cast<float>(z / length)};
        }
    }
}

}  // namespace engine
