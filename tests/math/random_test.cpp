/*
 * Tests seeded random draws for repeatability, bounds and even spread. Pcg32 is checked through
 * its own instance, while the Random functions draw from shared state that seed() resets. Tests
 * that compare sequences or statistics therefore seed first, and within them the order and number
 * of draws affect every later result.
 */
#include "platform/math/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "math/near.h"
#include "runtime/math/pcg32.h"

namespace engine {
namespace {

TEST(RandomGenerator, MatchesThePublishedPcg32ReferenceOutput) {
    // The generator's reference seeding (state 42, stream 54) and its documented first outputs.
    Pcg32 generator{42u, 54u};
    for (const std::uint32_t expected :
         {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}) {
        EXPECT_EQ(generator.next(), expected);
    }
}

// A mix of every kind of draw, so that any call consuming a different amount of state shows.
std::vector<float> drawMixed() {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        // Integers up to 1000 in size convert to float exactly, so comparing the floats later
        // still compares the original draws.
        out.push_back(static_cast<float>(Random::range(-1000, 1000)));
        out.push_back(Random::value());
        out.push_back(Random::range(-3.0f, 8.0f));
        const Vector3 v = Random::insideUnitSphere();
        out.insert(out.end(), {v.x, v.y, v.z});
        const Vector2 c = Random::insideUnitCircle();
        out.insert(out.end(), {c.x, c.y});
        const Vector3 s = Random::onUnitSphere();
        out.insert(out.end(), {s.x, s.y, s.z});
    }
    return out;
}

TEST(RandomDeterminism, SameSeedSameSequence) {
    Random::seed(123);
    const std::vector<float> first = drawMixed();
    Random::seed(999);
    // This run moves the shared state elsewhere, so the last drawMixed() can match the first only
    // if seed(123) restores everything that affects a draw.
    const std::vector<float> other = drawMixed();
    Random::seed(123);
    EXPECT_EQ(drawMixed(), first);
    EXPECT_NE(other, first);
}

TEST(RandomDeterminism, PinnedOutputForASeed) {
    // Replays and seeded content depend on these exact values on every platform; a change here
    // breaks them all.
    Random::seed(2024);
    // The loops and single calls below continue one sequence. Adding, removing or reordering a
    // draw shifts the values after it.
    for (const int expected : {34, 96, 55, 21, 57, 79, 96, 83})
        EXPECT_EQ(Random::range(0, 100), expected);
    // Hexadecimal literals spell out the float bits with no decimal rounding, which suits the
    // exact comparison. The second value is about 0.563.
    for (const float expected : {0x1.ee3f72p-3f, 0x1.204ee8p-1f, 0x1.bac914p-1f}) {
        EXPECT_EQ(Random::value(), expected);
    }
    for (const float expected : {-0x1.28baf2p+2f, -0x1.35f7a8p+0f, -0x1.c1c142p+1f}) {
        EXPECT_EQ(Random::range(-5.0f, 5.0f), expected);
    }
    EXPECT_EQ(Random::insideUnitSphere(), (Vector3{0x1.48b7f8p-1f, 0x1.39cee8p-1f, 0x1.1be0ap-3f}));
    EXPECT_EQ(Random::onUnitSphere(), (Vector3{0x1.288d6ep-1f, 0x1.15e2c4p-1f, 0x1.376a94p-1f}));
    EXPECT_EQ(Random::insideUnitCircle(), (Vector2{-0x1.09a538p-3f, -0x1.94bbp-1f}));
    EXPECT_EQ(Random::range(INT_MIN, INT_MAX), 2057166706);
}

TEST(RandomRange, IntsCoverTheRangeButNeverReachMax) {
    struct Case {
        int min;
        int maxExclusive;
    };
    // The cases cover a single possible value, a range across zero and one far from zero.
    for (const Case c : {Case{0, 1}, Case{0, 6}, Case{-3, 3}, Case{1000000, 1000010}}) {
        Random::seed(7);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int r = Random::range(c.min, c.maxExclusive);
            ASSERT_GE(r, c.min);
            ASSERT_LT(r, c.maxExclusive);
            seen.insert(r);
        }
        // With the bounds already asserted, a full count means every value appeared: {-3, 3} needs
        // the six values -3 to 2.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.maxExclusive - c.min))
            << c.min << ".." << c.maxExclusive;
    }
    // The widest span does not overflow.
    Random::seed(8);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        const int r = Random::range(INT_MIN, INT_MAX);
        ASSERT_LT(r, INT_MAX);
        sawNegative |= r < 0;
        sawPositive |= r > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

// A maximum equal to or below the minimum returns the minimum. In the last call, INT_MIN - INT_MAX
// would overflow an int.
TEST(RandomRange, EmptyIntRangeReturnsMin) {
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(5, 2), 5);
    EXPECT_EQ(Random::range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomRange, FloatsStayWithinAndSpanTheBounds) {
    struct Case {
        float min;
        float max;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{-2.5f, 7.5f}, Case{100.0f, 100.5f}}) {
        Random::seed(11);
        // Each extreme starts at the opposite bound, so the first draw can replace both.
        float lowest = c.max;
        float highest = c.min;
        for (int i = 0; i < 5000; ++i) {
            const float r = Random::range(c.min, c.max);
            ASSERT_GE(r, c.min);
            // Unlike the integer overload, the float range may return its maximum.
            ASSERT_LE(r, c.max);
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
        }
        const float span = c.max - c.min;
        // Some draw must land within 1% of each end: for -2.5 to 7.5, one below -2.4 and one above
        // 7.4.
        EXPECT_LT(lowest - c.min, span * 0.01f);
        EXPECT_LT(c.max - highest, span * 0.01f);
    }
    EXPECT_EQ(Random::range(3.0f, 3.0f), 3.0f);

    Random::seed(12);
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 10000 uniform draws has a standard deviation near 0.003, so 0.01 leaves about
    // three deviations.
    EXPECT_NEAR(sum / 10000.0, 0.5, 0.01);
}

TEST(RandomGeometry, PointsFillTheBallDiscAndSphereUniformly) {
    constexpr int kSamples = 20000;
    Random::seed(21);
    int innerBall = 0;
    Vector3 ballSum{};
    int innerDisc = 0;
    Vector3 sphereSum{};
    for (int i = 0; i < kSamples; ++i) {
        const Vector3 b = Random::insideUnitSphere();
        ASSERT_LE(b.sqrMagnitude(), 1.0f);
        // A squared length below 0.25 means a radius below 0.5, and the true result adds 1.
        innerBall += b.sqrMagnitude() < 0.25f;
        ballSum += b;

        const Vector2 d = Random::insideUnitCircle();
        ASSERT_LE(d.sqrMagnitude(), 1.0f);
        innerDisc += d.sqrMagnitude() < 0.25f;

        const Vector3 s = Random::onUnitSphere();
        ASSERT_NEAR(s.magnitude(), 1.0f, 1e-6f);
        sphereSum += s;
    }
    // Uniform by volume: the inner half radius holds 1/8 of the ball and 1/4 of the disc. Picking
    // a direction and a uniform radius would put 1/2 there instead.
    EXPECT_NEAR(innerBall / double{kSamples}, 0.125, 0.015);
    EXPECT_NEAR(innerDisc / double{kSamples}, 0.25, 0.015);
    // No preferred direction.
    EXPECT_LT((ballSum / kSamples).magnitude(), 0.02f);
    // Opposite directions cancel in the sum. For 20000 unit vectors the mean is typically about
    // 0.007 long, well under the limit.
    EXPECT_LT((sphereSum / kSamples).magnitude(), 0.03f);
}

}  // namespace
}  // namespace engine
