#include "platform/math/quaternion.h"

#include <cmath>

namespace engine {
namespace {

constexpr Quaternion scaled(Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

constexpr Quaternion added(Quaternion a, Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// The quaternion of the rotation matrix whose columns are the images of right, up and forward.
// Branches on the largest diagonal term so that the square root never sees a value near zero.
Quaternion fromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = 2.0f * std::sqrt(trace + 1.0f);
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

// The sine and cosine of half an angle in degrees. A zero angle, the usual case
// of a turn about one axis, needs neither: sin(+-0) is +-0 and cos(+-0) is 1.
void halfAngle(float degrees, float& sine, float& cosine) {
    const float half = degrees * kDeg2Rad * 0.5f;
    if (half == 0.0f) {
        sine = half;
        cosine = 1.0f;
        return;
    }
    sine = std::sin(half);
    cosine = std::cos(half);
}

// Degrees folded into [0, 360); -0 and values that round up to 360 both become 0.
float wrapDegrees(double radians) {
    const float degrees = static_cast<float>(radians * (180.0 / 3.14159265358979323846));
    const float wrapped = repeat(degrees, 360.0f);
    return wrapped == 0.0f ? 0.0f : wrapped;
}

// Below this cosine of the pitch, yaw and roll can no longer be told apart from float input: the
// terms they are read from shrink with it while their rounding error does not. Reading yaw alone
// there costs an error of about this size, balanced against ~1e-7 / cos for the general path.
constexpr double kGimbalCosine = 5e-4;

}  // namespace

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    const float length = axis.magnitude();
    if (length == 0.0f) return identity();
    const float half = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(float pitch, float yaw, float roll) {
    // yaw * pitch * roll multiplied out.
    float sx, cx, sy, cy, sz, cz;
    halfAngle(pitch, sx, cx);
    halfAngle(yaw, sy, cy);
    halfAngle(roll, sz, cz);
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 upHint) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    const Vector3 side = cross(upHint, f);
    const float sideLength = side.magnitude();
    if (sideLength <= kEpsilon * upHint.magnitude()) {
        return fromToRotation(Vector3::forward(), f);
    }
    const Vector3 r = side / sideLength;
    return fromBasis(r, cross(f, r), f);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    const float lengths = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (lengths == 0.0f) return identity();
    const float w = lengths + dot(from, to);
    if (w <= 1e-6f * lengths) {
        // Opposite: any axis perpendicular to from works; prefer the one nearest world up.
        Vector3 axis = projectOnPlane(Vector3::up(), from).normalized();
        if (axis == Vector3::zero()) axis = projectOnPlane(Vector3::right(), from).normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // (from x to, |from||to| + from.to) is the half-way quaternion scaled by a positive factor.
    const Vector3 c = cross(from, to);
    return Quaternion{c.x, c.y, c.z, w}.normalized();
}

namespace {

// Entries of the rotation matrix R = Ry(yaw) * Rx(pitch) * Rz(roll), in double so that only the
// rounding already in the float input remains. With s/c the sine and cosine of each angle:
//   m12 = -sx, m02 = sy cx, m22 = cy cx, m10 = cx sz, m11 = cx cz, and at cx = 0 with roll 0:
//   m00 = cy, m20 = -sy.
struct RotationMatrix {
    explicit RotationMatrix(const Quaternion& q) : qx(q.x), qy(q.y), qz(q.z), qw(q.w) {}
    double m00() const { return 1.0 - s * (qy * qy + qz * qz); }
    double m02() const { return s * (qx * qz + qw * qy); }
    double m10() const { return s * (qx * qy + qw * qz); }
    double m11() const { return 1.0 - s * (qx * qx + qz * qz); }
    double m12() const { return s * (qy * qz - qw * qx); }
    double m20() const { return s * (qx * qz - qw * qy); }
    double m22() const { return 1.0 - s * (qx * qx + qy * qy); }
    double cosPitch() const { return std::sqrt(m02() * m02() + m22() * m22()); }
    double yaw(double cosPitch) const {
        return cosPitch < kGimbalCosine ? std::atan2(-m20(), m00()) : std::atan2(m02(), m22());
    }

    double qx, qy, qz, qw;
    double s = 2.0 / (qx * qx + qy * qy + qz * qz + qw * qw);
};

}  // namespace

Vector3 Quaternion::eulerAngles() const {
    const RotationMatrix m(*this);
    const double cosPitch = m.cosPitch();
    const double pitch = std::atan2(-m.m12(), cosPitch);
    const double roll = cosPitch < kGimbalCosine ? 0.0 : std::atan2(m.m10(), m.m11());
    return {wrapDegrees(pitch), wrapDegrees(m.yaw(cosPitch)), wrapDegrees(roll)};
}

float Quaternion::yaw() const {
    const RotationMatrix m(*this);
    return wrapDegrees(m.yaw(m.cosPitch()));
}

float angle(Quaternion a, Quaternion b) {
    // The relative rotation's half angle from atan2 stays accurate for tiny angles, where acos of
    // the dot product loses everything below about 0.02 degrees.
    const Quaternion r = a.inverse() * b;
    const float sinHalf = Vector3{r.x, r.y, r.z}.magnitude();
    return 2.0f * std::atan2(sinHalf, std::fabs(r.w)) * kRad2Deg;
}

Quaternion lerp(Quaternion a, Quaternion b, float t) {
    t = clamp01(t);
    if (dot(a, b) < 0.0f) b = scaled(b, -1.0f);
    return added(scaled(a, 1.0f - t), scaled(b, t)).normalized();
}

Quaternion slerp(Quaternion a, Quaternion b, float t) {
    t = clamp01(t);
    float cosTheta = dot(a, b);
    if (cosTheta < 0.0f) {
        b = scaled(b, -1.0f);
        cosTheta = -cosTheta;
    }
    // Nearly equal: sin(theta) is too small to divide by and the straight line is indistinguishable
    // from the arc.
    if (cosTheta > 0.9995f) return lerp(a, b, t);
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return added(scaled(a, wa), scaled(b, wb)).normalized();
}

Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float total = angle(from, to);
    if (total == 0.0f) return to;
    return slerp(from, to, maxDegrees / total);
}

}  // namespace engine
