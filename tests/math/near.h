#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/math/color.h"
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

}  // namespace engine

namespace engine::test {

inline ::testing::AssertionResult near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    const float error = (actual - expected).magnitude();
    if (error <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is " << error
                                         << " from " << ::testing::PrintToString(expected);
}

inline ::testing::AssertionResult near(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    return near(toVector3(actual), toVector3(expected), tolerance);
}

}  // namespace engine::test
