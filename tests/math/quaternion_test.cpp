#include "platform/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "math/near.h"
#include "platform/math/scalar.h"

namespace engine {
namespace {

using test::near;
using test::sameRotation;

TEST(QuaternionEuler, TurnsAxesAsHandComputed) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    const Vector3 forward = Vector3::forward();
    const Vector3 right = Vector3::right();
    const Vector3 up = Vector3::up();
    const Case cases[] = {
        {{0, 90, 0}, forward, right},
        {{0, -90, 0}, forward, Vector3::left()},
        {{0, 180, 0}, forward, Vector3::back()},
        {{0, 90, 0}, right, Vector3::back()},
        {{90, 0, 0}, forward, Vector3::down()},
        {{-90, 0, 0}, forward, up},
        {{90, 0, 0}, up, forward},
        {{0, 0, 90}, right, up},
        {{0, 0, 90}, up, Vector3::left()},
        // Two angles at once pin the order: each of these lands elsewhere in any other order.
        {{90, 90, 0}, up, right},       // pitch takes up to forward, yaw forward to right
        {{90, 0, 90}, right, forward},  // roll takes right to up, pitch up to forward
        {{0, 90, 90}, forward, right},  // roll leaves forward alone, yaw turns it right
        {{0, 90, 90}, right, up},       // roll takes right to up, yaw leaves up alone
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(Quaternion::euler(c.euler) * c.input, c.expected))
            << "euler " << ::testing::PrintToString(c.euler) << " on "
            << ::testing::PrintToString(c.input);
    }
}

TEST(QuaternionEuler, CombinedAnglesApplyRollThenPitchThenYaw) {
    const Quaternion roll = Quaternion::angleAxis(60.0f, Vector3::forward());
    const Quaternion pitch = Quaternion::angleAxis(30.0f, Vector3::right());
    const Quaternion yaw = Quaternion::angleAxis(45.0f, Vector3::up());
    const Quaternion q = Quaternion::euler(30.0f, 45.0f, 60.0f);
    for (const Vector3 v :
         {Vector3::forward(), Vector3::right(), Vector3::up(), Vector3{0.3f, -1.2f, 2.0f}}) {
        EXPECT_TRUE(near(q * v, yaw * (pitch * (roll * v)))) << ::testing::PrintToString(v);
    }
    EXPECT_TRUE(sameRotation(q, yaw * pitch * roll));
}

TEST(QuaternionEuler, AngleAxisAcceptsAnyAxisLength) {
    EXPECT_TRUE(sameRotation(Quaternion::angleAxis(90.0f, Vector3::up() * 3.0f),
                             Quaternion::euler(0.0f, 90.0f, 0.0f)));
    EXPECT_TRUE(sameRotation(Quaternion::angleAxis(-30.0f, Vector3::forward() * 0.1f),
                             Quaternion::euler(0.0f, 0.0f, -30.0f)));
    EXPECT_TRUE(
        sameRotation(Quaternion::angleAxis(45.0f, Vector3::zero()), Quaternion::identity()));
}

// Zero angles skip their sines and cosines; the result must not change by a bit.
TEST(QuaternionEuler, ZeroAnglesGiveTheFullFormulasBits) {
    const auto full = [](float pitch, float yaw, float roll) {
        const float hx = pitch * kDeg2Rad * 0.5f, hy = yaw * kDeg2Rad * 0.5f,
                    hz = roll * kDeg2Rad * 0.5f;
        const float sx = std::sin(hx), cx = std::cos(hx), sy = std::sin(hy), cy = std::cos(hy),
                    sz = std::sin(hz), cz = std::cos(hz);
        return Quaternion{cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                          cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz};
    };
    const Vector3 cases[] = {{0, 0, 0},         {-0.0f, 0, 0},   {0, -0.0f, 0}, {0, 12.5f, 0},
                             {0, -190, 0},      {-0.0f, 725, 0}, {30, 0, 0},    {0, 0, -45},
                             {0, 1e-6f, -0.0f}, {10, 20, 30}};
    for (const Vector3& angles : cases) {
        SCOPED_TRACE(::testing::PrintToString(angles));
        const Quaternion q = Quaternion::euler(angles);
        const Quaternion expected = full(angles.x, angles.y, angles.z);
        for (const auto& [a, b] : {std::pair{q.x, expected.x}, std::pair{q.y, expected.y},
                                   std::pair{q.z, expected.z}, std::pair{q.w, expected.w}}) {
            EXPECT_EQ(std::signbit(a), std::signbit(b));
            EXPECT_EQ(a, b);
        }
    }
}

TEST(QuaternionEuler, EulerAnglesRoundTrip) {
    // Pitch stays within [-90, 90], where the reading back is unique; written as it comes back.
    const Vector3 cases[] = {
        {0, 0, 0},    {30, 45, 60},  {10, 200, 350},  {315, 90, 180},
        {80, 10, 20}, {300, 270, 5}, {89, 45, 30},    {271, 120, 40},
        {0, 0, 180},  {0, 180, 0},   {45, 359.5f, 1}, {5, 0.25f, 0},
    };
    for (const Vector3& angles : cases) {
        const Vector3 back = Quaternion::euler(angles).eulerAngles();
        EXPECT_EQ(Quaternion::euler(angles).yaw(), back.y) << ::testing::PrintToString(angles);
        for (const float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        EXPECT_NEAR(deltaAngle(back.x, angles.x), 0.0f, 1e-3f) << ::testing::PrintToString(angles);
        EXPECT_NEAR(deltaAngle(back.y, angles.y), 0.0f, 1e-3f) << ::testing::PrintToString(angles);
        EXPECT_NEAR(deltaAngle(back.z, angles.z), 0.0f, 1e-3f) << ::testing::PrintToString(angles);
    }
}

TEST(QuaternionEuler, EulerAnglesFoldsOtherwiseEquivalentAngles) {
    // (180 - pitch, yaw + 180, roll + 180) is the same rotation; it comes back in the canonical
    // form.
    const Vector3 back = Quaternion::euler(150.0f, 10.0f, 20.0f).eulerAngles();
    EXPECT_NEAR(deltaAngle(back.x, 30.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(deltaAngle(back.y, 190.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(deltaAngle(back.z, 200.0f), 0.0f, 1e-3f);
}

TEST(QuaternionEuler, GimbalLockPutsTheWholeTurnInYaw) {
    struct Case {
        Vector3 angles;
        Vector3 expected;
    };
    // Looking straight down, yaw and roll turn about the same axis and only yaw - roll matters;
    // looking straight up, only yaw + roll does.
    const Case cases[] = {
        {{90, 30, 20}, {90, 10, 0}},
        {{90, 0, 45}, {90, 315, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
        {{270, 200, 0}, {270, 200, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::euler(c.angles);
        const Vector3 back = q.eulerAngles();
        SCOPED_TRACE(::testing::PrintToString(c.angles));
        EXPECT_NEAR(deltaAngle(back.x, c.expected.x), 0.0f, 1e-2f);
        EXPECT_NEAR(deltaAngle(back.y, c.expected.y), 0.0f, 1e-2f);
        EXPECT_EQ(back.z, 0.0f);
        EXPECT_EQ(q.yaw(), back.y);
        EXPECT_TRUE(sameRotation(Quaternion::euler(back), q, 1e-4f));
    }
    // Straight down as a look direction, the usual way a camera ends up there.
    const Quaternion down = Quaternion::lookRotation(Vector3::down(), Vector3::forward());
    EXPECT_TRUE(sameRotation(Quaternion::euler(down.eulerAngles()), down, 1e-4f));
}

TEST(QuaternionAlgebra, ComposesRightToLeftAndInverts) {
    const Quaternion a = Quaternion::euler(10.0f, 70.0f, -20.0f);
    const Quaternion b = Quaternion::euler(-35.0f, 5.0f, 80.0f);
    const Vector3 v{1.0f, -2.0f, 0.5f};
    EXPECT_TRUE(near((a * b) * v, a * (b * v)));
    EXPECT_TRUE(near(a.inverse() * (a * v), v));
    EXPECT_TRUE(sameRotation(a * a.inverse(), Quaternion::identity()));
    // A non-unit quaternion still has a true inverse.
    const Quaternion scaled{a.x * 2.0f, a.y * 2.0f, a.z * 2.0f, a.w * 2.0f};
    EXPECT_TRUE(sameRotation(scaled * scaled.inverse(), Quaternion::identity()));
    EXPECT_TRUE(sameRotation(scaled.normalized(), a));
    EXPECT_TRUE(sameRotation(Quaternion{}.normalized(), Quaternion::identity()));
}

TEST(QuaternionAlgebra, AngleBetweenRotations) {
    const Quaternion q = Quaternion::euler(20.0f, 30.0f, 40.0f);
    EXPECT_NEAR(angle(q, q * Quaternion::angleAxis(70.0f, Vector3{1.0f, 2.0f, 3.0f})), 70.0f,
                1e-3f);
    // q and -q are one rotation.
    EXPECT_NEAR(angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-3f);
    EXPECT_NEAR(angle(Quaternion::identity(), Quaternion::euler(0.0f, 190.0f, 0.0f)), 170.0f,
                1e-3f);
    // Far below what acos of a float dot product can resolve.
    EXPECT_NEAR(angle(Quaternion::identity(), Quaternion::euler(0.0f, 0.01f, 0.0f)), 0.01f, 1e-4f);
}

TEST(QuaternionLookRotation, PointsForwardAndKeepsUpClosestToTheHint) {
    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    const Case cases[] = {
        {Vector3::forward(), Vector3::up()},
        {Vector3::right(), Vector3::up()},
        {Vector3::back(), Vector3::up()},
        {Vector3{1.0f, 1.0f, 1.0f}, Vector3::up()},
        {Vector3{0.0f, -3.0f, 0.01f}, Vector3::up()},
        {Vector3::forward() * 5.0f, Vector3{1.0f, 1.0f, 0.0f}},
        {Vector3{-2.0f, 0.5f, 1.0f}, Vector3{0.2f, 4.0f, -1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.forward) + " " + ::testing::PrintToString(c.up));
        const Quaternion q = Quaternion::lookRotation(c.forward, c.up);
        const Vector3 f = c.forward.normalized();
        EXPECT_TRUE(near(q * Vector3::forward(), f, 1e-5f));
        EXPECT_TRUE(near(q * Vector3::up(), projectOnPlane(c.up, f).normalized(), 1e-4f));
        // A proper rotation, not a mirror: right, up and forward stay left-handed.
        EXPECT_TRUE(near(cross(q * Vector3::right(), q * Vector3::up()), f, 1e-4f));
    }
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::right()),
                             Quaternion::euler(0.0f, 90.0f, 0.0f)));
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3{0.0f, 0.0f, 1.0f}, Vector3::left()),
                             Quaternion::euler(0.0f, 0.0f, 90.0f)));
}

TEST(QuaternionLookRotation, DegenerateInputs) {
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity()));
    // Forward along the up hint: no up is closer than any other, but forward must still hold.
    for (const Vector3 f : {Vector3::up(), Vector3::down(), Vector3::up() * 0.5f}) {
        const Quaternion q = Quaternion::lookRotation(f, Vector3::up());
        EXPECT_TRUE(near(q * Vector3::forward(), f.normalized()));
        EXPECT_NEAR(dot(q, q), 1.0f, 1e-5f);
    }
    const Quaternion noUp = Quaternion::lookRotation(Vector3::right(), Vector3::zero());
    EXPECT_TRUE(near(noUp * Vector3::forward(), Vector3::right()));
}

TEST(QuaternionFromTo, TakesFromOntoTo) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    const Case cases[] = {
        {Vector3::forward(), Vector3::right()},
        {Vector3{1.0f, 2.0f, 3.0f}, Vector3{-3.0f, 0.5f, 2.0f}},
        {Vector3::up() * 4.0f, Vector3{0.0f, 0.0f, -0.1f}},
        {Vector3::right(), Vector3::right() * 2.0f},
        {Vector3::forward(), Vector3::back()},
        {Vector3::up(), Vector3::down()},
        {Vector3{1.0f, 1.0f, 0.0f}, Vector3{-1.0f, -1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.from) + " " + ::testing::PrintToString(c.to));
        const Quaternion q = Quaternion::fromToRotation(c.from, c.to);
        EXPECT_TRUE(near(q * c.from.normalized(), c.to.normalized()));
        EXPECT_NEAR(angle(Quaternion::identity(), q), angle(c.from, c.to), 1e-3f);
    }
    // Turning round keeps a car's roof up.
    const Quaternion turn = Quaternion::fromToRotation(Vector3::forward(), Vector3::back());
    EXPECT_TRUE(near(turn * Vector3::up(), Vector3::up()));
    EXPECT_TRUE(sameRotation(Quaternion::fromToRotation(Vector3::zero(), Vector3::up()),
                             Quaternion::identity()));
}

TEST(QuaternionInterpolation, SlerpTravelsTheShorterArcAtConstantSpeed) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::euler(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(sameRotation(slerp(a, b, 0.5f), Quaternion::euler(0.0f, 45.0f, 0.0f)));
    // -b is the same target; the path must not go the long way round.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(sameRotation(slerp(a, negB, 0.5f), Quaternion::euler(0.0f, 45.0f, 0.0f)));
    EXPECT_TRUE(sameRotation(lerp(a, negB, 0.5f), Quaternion::euler(0.0f, 45.0f, 0.0f)));

    // Constant angular speed, which a normalised lerp does not have over a wide arc.
    const Quaternion wide = Quaternion::euler(0.0f, 170.0f, 0.0f);
    EXPECT_NEAR(angle(a, slerp(a, wide, 0.25f)), 42.5f, 1e-3f);
    EXPECT_GT(std::fabs(angle(a, lerp(a, wide, 0.25f)) - 42.5f), 1.0f);

    EXPECT_TRUE(sameRotation(slerp(a, b, 2.0f), b));
    EXPECT_TRUE(sameRotation(slerp(a, b, -1.0f), a));
    EXPECT_TRUE(sameRotation(lerp(a, b, 2.0f), b));
    // Nearly equal rotations take the short cut; the result must still be unit and in between.
    const Quaternion close = Quaternion::euler(0.0f, 0.5f, 0.0f);
    EXPECT_TRUE(sameRotation(slerp(a, close, 0.5f), Quaternion::euler(0.0f, 0.25f, 0.0f)));
}

TEST(QuaternionInterpolation, RotateTowardsStepsByAtMostMaxDegrees) {
    const Quaternion from = Quaternion::euler(0.0f, 10.0f, 0.0f);
    const Quaternion to = Quaternion::euler(0.0f, 100.0f, 0.0f);
    EXPECT_TRUE(sameRotation(rotateTowards(from, to, 30.0f), Quaternion::euler(0.0f, 40.0f, 0.0f)));
    EXPECT_TRUE(sameRotation(rotateTowards(from, to, 500.0f), to));
    EXPECT_TRUE(sameRotation(rotateTowards(from, to, -5.0f), from));
    EXPECT_TRUE(sameRotation(rotateTowards(to, to, 5.0f), to));
}

}  // namespace
}  // namespace engine
