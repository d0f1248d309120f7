/*
 * Gives the math tests comparisons with a tolerance and readable values in their failure messages.
 * GoogleTest finds the PrintTo overloads by argument-dependent lookup, so they must stay in the
 * namespace of the types they print. The comparisons return an AssertionResult, to be wrapped in
 * EXPECT_TRUE, which then shows the message.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

// Readable failure messages instead of byte dumps.
inline void PrintTo(Vector2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vector3 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

}  // namespace engine

namespace engine::test {

inline ::testing::AssertionResult near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    // The error is the length of the difference, not the largest component. A NaN makes the
    // comparison below false and so fails.
    const float error = (actual - expected).magnitude();
    if (error <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is " << error
                                         << " from " << ::testing::PrintToString(expected);
}

inline ::testing::AssertionResult near(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    // Goes through the Vector3 overload, so a failure prints three components.
    return near(toVector3(actual), toVector3(expected), tolerance);
}

// q and -q are the same rotation, so compare against whichever sign is closer.
inline ::testing::AssertionResult sameRotation(Quaternion actual, Quaternion expected,
                                               float tolerance = 1e-5f) {
    // `plus` is the four-dimensional distance to expected, `minus` the distance to its negation.
    // For (0, 0, 0, -1) against (0, 0, 0, 1) they are 2 and 0, so the pair passes.
    const float plus = std::hypot(std::hypot(actual.x - expected.x, actual.y - expected.y),
                                  std::hypot(actual.z - expected.z, actual.w - expected.w));
    const float minus = std::hypot(std::hypot(actual.x + expected.x, actual.y + expected.y),
                                   std::hypot(actual.z + expected.z, actual.w + expected.w));
    if (std::fmin(plus, minus) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(actual) << " is not the rotation "
           << ::testing::PrintToString(expected);
}

}  // namespace engine::test
