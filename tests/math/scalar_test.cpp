/*
 * Pins down the scalar helpers at the inputs where they are easiest to get wrong: ties, integer
 * limits, wrap-around points, negative values and empty intervals. Most tests run a table or list
 * of independent calls, so no state passes between cases. Angles are in degrees.
 */
#include "platform/math/scalar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(ScalarRounding, RoundsHalfToEven) {
    struct Case {
        float input;
        float expected;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 0.49999997 is the float just
    // below 0.5; adding 0.5 to it in float gives 1, so rounding by add-and-floor would fail here.
    const Case cases[] = {
        {0.5f, 0.0f},
        {1.5f, 2.0f},
        {2.5f, 2.0f},
        {3.5f, 4.0f},
        {-0.5f, 0.0f},
        {-1.5f, -2.0f},
        {-2.5f, -2.0f},
        {-3.5f, -4.0f},
        {0.49999997f, 0.0f},
        {2.5000002f, 3.0f},
        {1.2f, 1.0f},
        {-1.7f, -2.0f},
        {-0.2f, 0.0f},
        {7.0f, 7.0f},
        // The largest floats that still have a half.
        {8388607.5f, 8388608.0f},
        {-8388606.5f, -8388606.0f},
    };
    for (const Case& c : cases) {
        // Float equality treats -0 and 0 as equal, so the sign of a zero result is not checked.
        EXPECT_EQ(roundHalfEven(c.input), c.expected) << c.input;
        EXPECT_EQ(roundToInt(c.input), static_cast<int>(c.expected)) << c.input;
    }
}

TEST(ScalarRounding, RoundToIntSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(roundToInt(3e9f), INT_MAX);
    EXPECT_EQ(roundToInt(-3e9f), INT_MIN);
    // INT_MAX has no exact float; the nearest is 2147483648, one too large. Converting that
    // directly to int is undefined behaviour, hence the saturation. The negative limit is exact,
    // and NaN maps to 0.
    EXPECT_EQ(roundToInt(2147483648.0f), INT_MAX);
    EXPECT_EQ(roundToInt(-2147483648.0f), INT_MIN);
    EXPECT_EQ(roundToInt(std::numeric_limits<float>::infinity()), INT_MAX);
    EXPECT_EQ(roundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(ScalarAngles, DeltaAngleIsTheShortestSignedTurn) {
    struct Case {
        float current;
        float target;
        float expected;
    };
    // Whole turns drop out: 0 to 190 becomes 190 - 360 = -170, and 720 to 10 is just 10.
    const Case cases[] = {
        {10.0f, 350.0f, -20.0f},
        {350.0f, 10.0f, 20.0f},
        {0.0f, 190.0f, -170.0f},
        {-10.0f, 10.0f, 20.0f},
        {720.0f, 10.0f, 10.0f},
        {0.0f, -540.0f, 180.0f},
        // Exactly half a turn either way reports +180: the range is (-180, 180].
        {0.0f, 180.0f, 180.0f},
        {0.0f, -180.0f, 180.0f},
        {90.0f, -90.0f, 180.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(deltaAngle(c.current, c.target), c.expected)
            << c.current << " -> " << c.target;
    }
}

TEST(ScalarAngles, LerpAngleAndMoveTowardsAngleCrossZero) {
    struct Case {
        float a;
        float b;
        float t;
        float expected;
    };
    // The result is not wrapped: 350 to 10 is a turn of +20, so half way is 360, not 0. The factor
    // is clamped, so 2 stops at 370 and -1 stays at 350.
    const Case lerps[] = {
        {350.0f, 10.0f, 0.5f, 360.0f}, {10.0f, 350.0f, 0.5f, 0.0f},    {0.0f, 270.0f, 0.5f, -45.0f},
        {350.0f, 10.0f, 2.0f, 370.0f}, {350.0f, 10.0f, -1.0f, 350.0f},
    };
    for (const Case& c : lerps) {
        EXPECT_FLOAT_EQ(lerpAngle(c.a, c.b, c.t), c.expected) << c.a << " " << c.b << " " << c.t;
    }

    EXPECT_FLOAT_EQ(moveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(moveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
    // The remaining turn of 20 is within the step of 30, so the target comes back exactly as
    // passed, 10 rather than 370.
    EXPECT_EQ(moveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(ScalarWrapping, RepeatAndPingPongHandleNegativeInput) {
    EXPECT_FLOAT_EQ(repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(repeat(725.0f, 360.0f), 5.0f);
    // Wrapping counts loops downward for negative input: -0.75 / 0.5 floors to -2, and -0.75 + 1 =
    // 0.25.
    EXPECT_FLOAT_EQ(repeat(-0.75f, 0.5f), 0.25f);
    // A tiny negative value rounds to the end of the loop, which must fold back to the start.
    const float r = repeat(-1e-9f, 360.0f);
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 360.0f);

    // The value rises to the length and falls back, repeating every 4 here: 3 is on the way down,
    // giving 4 - 3 = 1.
    EXPECT_FLOAT_EQ(pingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(pingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(pingPong(-1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(pingPong(4.0f, 2.0f), 0.0f);
}

TEST(ScalarInterpolation, ClampedAndUnclampedVariants) {
    EXPECT_FLOAT_EQ(lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(lerp(2.0f, 4.0f, -0.5f), 2.0f);
    EXPECT_FLOAT_EQ(lerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(inverseLerp(2.0f, 4.0f, 3.5f), 0.75f);
    // Reversed ends work too: (3.5 - 4) / (2 - 4) = 0.25. Equal ends return 0 instead of dividing
    // by zero.
    EXPECT_FLOAT_EQ(inverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(inverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    EXPECT_FLOAT_EQ(inverseLerp(3.0f, 3.0f, 3.0f), 0.0f);

    EXPECT_FLOAT_EQ(moveTowards(1.0f, 2.0f, 0.25f), 1.25f);
    EXPECT_FLOAT_EQ(moveTowards(1.0f, -2.0f, 0.25f), 0.75f);
    EXPECT_EQ(moveTowards(1.0f, 1.1f, 5.0f), 1.1f);
}

TEST(ScalarComparison, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(approximately(1.0f, 1.0f + 5e-6f));
    EXPECT_FALSE(approximately(1.0f, 1.0001f));
    // Near zero a purely relative tolerance would shrink to nothing, so a small absolute
    // difference must still pass.
    EXPECT_TRUE(approximately(0.0f, 5e-6f));
    EXPECT_FALSE(approximately(0.0f, 1e-4f));
    // One ulp apart at a large magnitude is still equal.
    EXPECT_TRUE(approximately(1e8f, std::nextafter(1e8f, 2e8f)));
    EXPECT_FALSE(approximately(1e8f, 1.001e8f));

    // Zero counts as positive, so callers cannot rely on a result of 0 for equal values.
    EXPECT_EQ(sign(0.0f), 1.0f);
    EXPECT_EQ(sign(-0.001f), -1.0f);
}

}  // namespace
}  // namespace engine
