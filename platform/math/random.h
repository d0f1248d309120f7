#pragma once

#include <cstdint>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

// The engine's one random generator. A given seed yields the same numbers bit for bit on every
// platform and compiler, so replays and seeded content reproduce anywhere: the generator is PCG32
// (XSH-RR) on a fixed stream, and every mapping to ints, floats and vectors uses only exactly
// rounded arithmetic.
//
// State is process-global and unsynchronised: call it from the main thread only. Until seed() is
// called the sequence is the one for kDefaultSeed.
class Random {
  public:
    static constexpr std::uint64_t kDefaultSeed = 0x2545F4914F6CDD1DULL;

    Random() = delete;

    static void seed(std::uint64_t seed);

    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    static int range(int minInclusive, int maxExclusive);
    // Uniform in [min, max], both ends included.
    static float range(float min, float max);
    // Uniform in [0, 1], both ends included.
    static float value();

    // Uniform over the volume of the unit ball.
    static Vector3 insideUnitSphere();
    // Uniform over the area of the unit disc.
    static Vector2 insideUnitCircle();
    // Uniform over the surface of the unit sphere.
    static Vector3 onUnitSphere();
};

}  // namespace engine
