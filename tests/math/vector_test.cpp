/*
 * Fixes the conventions and edge cases of the vector types: axis handedness, the sign of angles,
 * and results for zero or very short vectors. Each check calls the functions on constant inputs
 * and shares nothing with other tests. Exact comparison is used where the result should be exact,
 * and near() or a tolerance where rounding may enter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/near.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace engine {
namespace {

TEST(Vector3Handedness, CrossProductFollowsTheLeftHandedAxes) {
    struct Case {
        Vector3 a;
        Vector3 b;
        Vector3 expected;
    };
    // The last case follows the usual component formula, with x = 2 * 6 - 3 * 5 = -3. Swapping the
    // operands flips the sign, as the two up and right cases show.
    const Case cases[] = {
        {Vector3::right(), Vector3::up(), Vector3::forward()},
        {Vector3::up(), Vector3::forward(), Vector3::right()},
        {Vector3::forward(), Vector3::right(), Vector3::up()},
        {Vector3::up(), Vector3::right(), Vector3::back()},
        {Vector3{1.0f, 2.0f, 3.0f}, Vector3{4.0f, 5.0f, 6.0f}, Vector3{-3.0f, 6.0f, -3.0f}},
    };
    for (const Case& c : cases) EXPECT_EQ(cross(c.a, c.b), c.expected);
}

TEST(Vector3Angles, SignedAngleMatchesTheYawSense) {
    EXPECT_FLOAT_EQ(signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(signedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
    // Reversing the axis reverses the sign for the same pair of vectors.
    EXPECT_FLOAT_EQ(signedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.0f);
    // The factor of 7 shows that length does not affect the angle. A zero vector has no direction,
    // and the angle is then defined as 0.
    EXPECT_FLOAT_EQ(angle(Vector3::forward(), Vector3{1.0f, 0.0f, 1.0f} * 7.0f), 45.0f);
    EXPECT_FLOAT_EQ(angle(Vector3::forward(), Vector3::back()), 180.0f);
    EXPECT_EQ(angle(Vector3::zero(), Vector3::up()), 0.0f);
}

TEST(Vector3Angles, TinyAnglesKeepTheirPrecision) {
    // The cosine of 0.001 degrees is 1 in float, so an acos-based angle would report 0.
    const float radians = 0.001f * kDeg2Rad;
    const Vector3 nearlyForward{std::sin(radians), 0.0f, std::cos(radians)};
    EXPECT_NEAR(angle(Vector3::forward(), nearlyForward), 0.001f, 1e-5f);
    // Neighbouring floats near 180 are about 1.5e-5 apart, so this check needs a wider tolerance
    // than the one above.
    EXPECT_NEAR(angle(Vector3::forward(), -nearlyForward), 179.999f, 1e-3f);
}

TEST(Vector3Normalize, TinyVectorsBecomeZero) {
    EXPECT_EQ((Vector3{1e-6f, 0.0f, 0.0f}.normalized()), Vector3::zero());
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // A length of 1e-4 still normalizes while 1e-6 gives zero, so the cutoff must stay between
    // them.
    EXPECT_TRUE(test::near(Vector3{0.0f, 1e-4f, 0.0f}.normalized(), Vector3::up()));
    EXPECT_TRUE(test::near(Vector3{3.0f, 0.0f, -4.0f}.normalized(), Vector3{0.6f, 0.0f, -0.8f}));
    EXPECT_EQ((Vector2{1e-6f, 0.0f}.normalized()), Vector2::zero());
    EXPECT_EQ((Vector4{0.0f, 0.0f, 0.0f, 1e-6f}.normalized()), Vector4::zero());
}

TEST(Vector3Projection, ProjectsOntoAnyLengthNormal) {
    const Vector3 v{2.0f, 3.0f, 4.0f};
    const Vector3 normal{0.0f, 5.0f, 0.0f};
    // The normal need not have unit length: the dot product 15 over the squared length 25 gives
    // 0.6, and 0.6 * 5 = 3.
    EXPECT_TRUE(test::near(project(v, normal), Vector3{0.0f, 3.0f, 0.0f}));
    EXPECT_TRUE(test::near(projectOnPlane(v, normal), Vector3{2.0f, 0.0f, 4.0f}));
    const Vector3 slanted{1.0f, 1.0f, 0.0f};
    EXPECT_NEAR(dot(projectOnPlane(v, slanted), slanted), 0.0f, 1e-5f);
    // With a zero normal the projection is zero and the plane part is all of v, so the two parts
    // still add up to v.
    EXPECT_EQ(project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(projectOnPlane(v, Vector3::zero()), v);
}

TEST(Vector3Motion, MoveTowardsClampMagnitudeAndReflect) {
    const Vector3 from{1.0f, 1.0f, 1.0f};
    const Vector3 to{1.0f, 1.0f, 11.0f};
    EXPECT_TRUE(test::near(moveTowards(from, to, 4.0f), Vector3{1.0f, 1.0f, 5.0f}));
    // A step longer than the distance of 10 lands exactly on the target, and starting at the
    // target must not divide by a zero distance.
    EXPECT_EQ(moveTowards(from, to, 20.0f), to);
    EXPECT_EQ(moveTowards(to, to, 1.0f), to);

    // The length is 50, so each component is scaled by 5 / 50. The next input is already at the
    // limit and must come back unchanged.
    EXPECT_TRUE(
        test::near(clampMagnitude(Vector3{0.0f, 30.0f, 40.0f}, 5.0f), Vector3{0.0f, 3.0f, 4.0f}));
    EXPECT_EQ(clampMagnitude(Vector3{0.0f, 3.0f, 4.0f}, 5.0f), (Vector3{0.0f, 3.0f, 4.0f}));

    // Only the part along the normal flips: y = -1 - 2 * (-1) = 1.
    EXPECT_EQ(reflect(Vector3{1.0f, -1.0f, 0.5f}, Vector3::up()), (Vector3{1.0f, 1.0f, 0.5f}));

    // The clamped version stops at the end, while the unclamped one continues to z = 1 + 2 * 10 =
    // 21.
    EXPECT_EQ(lerp(from, to, 2.0f), to);
    EXPECT_EQ(lerpUnclamped(from, to, 2.0f), (Vector3{1.0f, 1.0f, 21.0f}));
    EXPECT_EQ(scale(Vector3{1.0f, 2.0f, 3.0f}, Vector3{4.0f, 5.0f, 6.0f}),
              (Vector3{4.0f, 10.0f, 18.0f}));
    EXPECT_EQ(min(Vector3{1.0f, 5.0f, -2.0f}, Vector3{3.0f, 4.0f, -1.0f}),
              (Vector3{1.0f, 4.0f, -2.0f}));
    EXPECT_EQ(max(Vector3{1.0f, 5.0f, -2.0f}, Vector3{3.0f, 4.0f, -1.0f}),
              (Vector3{3.0f, 5.0f, -1.0f}));
}

TEST(Vector2Basics, CounterclockwiseIsPositive) {
    EXPECT_FLOAT_EQ(signedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(signedAngle(Vector2::up(), Vector2::right()), -90.0f);
    // Unlike signedAngle, angle ignores the turning direction, so this clockwise pair still gives
    // +90.
    EXPECT_FLOAT_EQ(angle(Vector2::up(), Vector2::right()), 90.0f);
    EXPECT_EQ(perpendicular(Vector2::right()), Vector2::up());
    EXPECT_TRUE(
        test::near(moveTowards(Vector2::zero(), Vector2{6.0f, 8.0f}, 5.0f), Vector2{3.0f, 4.0f}));
    EXPECT_TRUE(test::near(clampMagnitude(Vector2{6.0f, 8.0f}, 5.0f), Vector2{3.0f, 4.0f}));
}

TEST(VectorConversions, AddAndDropComponents) {
    EXPECT_EQ(toVector2(Vector3{1.0f, 2.0f, 3.0f}), (Vector2{1.0f, 2.0f}));
    EXPECT_EQ(toVector3(Vector2{1.0f, 2.0f}), (Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(toVector3(Vector2{1.0f, 2.0f}, 5.0f), (Vector3{1.0f, 2.0f, 5.0f}));
    EXPECT_EQ(toVector4(Vector3{1.0f, 2.0f, 3.0f}, 1.0f), (Vector4{1.0f, 2.0f, 3.0f, 1.0f}));
    // Dropping w does not divide by it: with w = 4 the other components stay as they are.
    EXPECT_EQ(toVector3(Vector4{1.0f, 2.0f, 3.0f, 4.0f}), (Vector3{1.0f, 2.0f, 3.0f}));
}

}  // namespace
}  // namespace engine
