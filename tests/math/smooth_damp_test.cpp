#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "math/near.h"
#include "platform/math/scalar.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {
namespace {

struct Config {
    float smoothTime;
    float deltaTime;
    float maxSpeed;
};

// Fast, medium and slow springs at high, low and very low frame rates, with and without a speed
// cap. The 0.25 s frames are far longer than the fastest spring, where the approximation is
// stretched most.
std::vector<Config> configs() {
    std::vector<Config> result;
    for (float smoothTime : {0.05f, 0.3f, 1.0f}) {
        for (float deltaTime : {1.0f / 120.0f, 1.0f / 30.0f, 0.25f}) {
            for (float maxSpeed : {2.0f, kInfinity})
                result.push_back({smoothTime, deltaTime, maxSpeed});
        }
    }
    return result;
}

std::string describe(const Config& c) {
    return "smoothTime " + std::to_string(c.smoothTime) + ", deltaTime " +
           std::to_string(c.deltaTime) + ", maxSpeed " + std::to_string(c.maxSpeed);
}

// Long enough for every config to settle, including the capped ones at 4 frames a second.
constexpr float kSimulatedSeconds = 60.0f;
// Near the target a step becomes smaller than half an ulp and the value stops moving; for the
// slowest spring that happens a few 1e-5 short.
constexpr float kSettleTolerance = 1e-4f;

// One frame for float or vector values; the overload without maxSpeed is the uncapped case.
template <typename V>
V step(V current, V target, V& velocity, const Config& c) {
    if (std::isinf(c.maxSpeed))
        return smoothDamp(current, target, velocity, c.smoothTime, c.deltaTime);
    return smoothDamp(current, target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
}

TEST(SmoothDampFloat, ConvergesWithoutOvershootOrSpeeding) {
    struct Move {
        float start;
        float target;
    };
    for (const Config& c : configs()) {
        for (const Move m : {Move{0.0f, 10.0f}, Move{10.0f, -5.0f}}) {
            SCOPED_TRACE(describe(c) + ", from " + std::to_string(m.start) + " to " +
                         std::to_string(m.target));
            const float direction = sign(m.target - m.start);
            float value = m.start;
            float velocity = 0.0f;
            for (float t = 0.0f; t < kSimulatedSeconds; t += c.deltaTime) {
                const float next = step(value, m.target, velocity, c);
                ASSERT_LE((next - m.target) * direction, 0.0f) << "passed the target at " << t;
                ASSERT_GE((next - value) * direction, 0.0f) << "moved backwards at " << t;
                ASSERT_LE(std::fabs(next - value), c.maxSpeed * c.deltaTime * 1.001f) << t;
                value = next;
            }
            EXPECT_NEAR(value, m.target, kSettleTolerance);
        }
    }
}

template <typename V>
class SmoothDampVector : public ::testing::Test {};

using VectorTypes = ::testing::Types<Vector2, Vector3>;
TYPED_TEST_SUITE(SmoothDampVector, VectorTypes);

template <typename V>
V makeVector(float x, float y, float z) {
    if constexpr (std::is_same_v<V, Vector2>) {
        return Vector2{x, y + z};
    } else {
        return Vector3{x, y, z};
    }
}

TYPED_TEST(SmoothDampVector, ConvergesAlongTheStraightLineWithoutOvershootOrSpeeding) {
    using V = TypeParam;
    struct Move {
        V start;
        V target;
    };
    const Move moves[] = {
        {makeVector<V>(0.0f, 0.0f, 0.0f), makeVector<V>(3.0f, -4.0f, 12.0f)},
        {makeVector<V>(1.0f, 2.0f, 3.0f), makeVector<V>(-2.0f, 0.0f, 1.0f)},
    };
    for (const Config& c : configs()) {
        for (const Move& m : moves) {
            SCOPED_TRACE(describe(c));
            const V toStart = m.start - m.target;
            const V lineDirection = toStart.normalized();
            V value = m.start;
            V velocity{};
            for (float t = 0.0f; t < kSimulatedSeconds; t += c.deltaTime) {
                const V next = step(value, m.target, velocity, c);
                ASSERT_GE(dot(next - m.target, toStart), 0.0f) << "passed the target at " << t;
                ASSERT_LE((next - m.target).magnitude(), (value - m.target).magnitude()) << t;
                ASSERT_LE((next - value).magnitude(), c.maxSpeed * c.deltaTime * 1.001f) << t;
                // Capping the length rather than each component keeps the path straight.
                const V offLine =
                    (next - m.target) - lineDirection * dot(next - m.target, lineDirection);
                ASSERT_LE(offLine.magnitude(), 1e-4f) << t;
                value = next;
            }
            EXPECT_LE((value - m.target).magnitude(), kSettleTolerance);
        }
    }
}

TEST(SmoothDampGuards, AFastApproachStopsAtTheTargetWithZeroVelocity) {
    float velocity = 100.0f;
    EXPECT_EQ(smoothDamp(0.0f, 1.0f, velocity, 0.3f, 0.1f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = -100.0f;
    EXPECT_EQ(smoothDamp(0.0f, -1.0f, velocity, 0.3f, 0.1f), -1.0f);
    EXPECT_EQ(velocity, 0.0f);

    Vector3 velocity3{0.0f, 0.0f, 100.0f};
    EXPECT_EQ(smoothDamp(Vector3::zero(), Vector3::forward(), velocity3, 0.3f, 0.1f),
              Vector3::forward());
    EXPECT_EQ(velocity3, Vector3::zero());
}

TEST(SmoothDampGuards, DegenerateTimesStayFinite) {
    // A zero frame leaves everything as it was; at the target that must not divide 0 by 0.
    float velocity = 0.0f;
    EXPECT_EQ(smoothDamp(5.0f, 5.0f, velocity, 0.3f, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
    velocity = 3.0f;
    EXPECT_EQ(smoothDamp(0.0f, 10.0f, velocity, 0.3f, 0.0f), 0.0f);
    EXPECT_EQ(velocity, 3.0f);

    Vector3 velocity3{};
    EXPECT_EQ(smoothDamp(Vector3::one(), Vector3::one(), velocity3, 0.3f, 0.0f), Vector3::one());
    EXPECT_EQ(velocity3, Vector3::zero());

    // smoothTime 0 is clamped to a tiny positive time: the spring snaps, without infinities.
    velocity = 0.0f;
    const float snapped = smoothDamp(0.0f, 10.0f, velocity, 0.0f, 1.0f / 60.0f);
    EXPECT_NEAR(snapped, 10.0f, 1e-3f);
    EXPECT_TRUE(std::isfinite(velocity));
    velocity3 = {};
    const Vector3 snapped3 =
        smoothDamp(Vector3::zero(), Vector3{10.0f, 0.0f, 0.0f}, velocity3, 0.0f, 1.0f / 60.0f);
    EXPECT_TRUE(test::near(snapped3, Vector3{10.0f, 0.0f, 0.0f}, 1e-3f));
    EXPECT_TRUE(std::isfinite(velocity3.magnitude()));
}

}  // namespace
}  // namespace engine
