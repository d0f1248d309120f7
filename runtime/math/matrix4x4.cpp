#include "platform/math/matrix4x4.h"

namespace engine {
namespace {

// The six 2x2 minors of rows (0, 1) and of rows (2, 3), from which every cofactor of a 4x4 matrix
// is a three-term sum. Sharing them keeps the inverse to about a hundred multiplications.
struct Minors {
    float top[6];
    float bottom[6];
};

Minors minorsOf(const Matrix4x4& a) {
    // Column pairs in the order (0,1) (0,2) (0,3) (1,2) (1,3) (2,3).
    constexpr int pairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    Minors r{};
    for (int i = 0; i < 6; ++i) {
        const int c0 = pairs[i][0];
        const int c1 = pairs[i][1];
        r.top[i] = a(0, c0) * a(1, c1) - a(0, c1) * a(1, c0);
        r.bottom[i] = a(2, c0) * a(3, c1) - a(2, c1) * a(3, c0);
    }
    return r;
}

float determinantFrom(const Minors& n) {
    // Laplace expansion along the top two rows.
    return n.top[0] * n.bottom[5] - n.top[1] * n.bottom[4] + n.top[2] * n.bottom[3] +
           n.top[3] * n.bottom[2] - n.top[4] * n.bottom[1] + n.top[5] * n.bottom[0];
}

}  // namespace

Matrix4x4 Matrix4x4::trs(Vector3 position, Quaternion q, Vector3 scale) {
    const float n = dot(q, q);
    // 2 / |q|^2 turns the unit-quaternion formula into one for any non-zero q.
    const float s = n > 0.0f ? 2.0f / n : 0.0f;
    const float xx = q.x * q.x * s, yy = q.y * q.y * s, zz = q.z * q.z * s;
    const float xy = q.x * q.y * s, xz = q.x * q.z * s, yz = q.y * q.z * s;
    const float wx = q.w * q.x * s, wy = q.w * q.y * s, wz = q.w * q.z * s;

    Matrix4x4 r;
    r(0, 0) = (1.0f - yy - zz) * scale.x;
    r(1, 0) = (xy + wz) * scale.x;
    r(2, 0) = (xz - wy) * scale.x;
    r(0, 1) = (xy - wz) * scale.y;
    r(1, 1) = (1.0f - xx - zz) * scale.y;
    r(2, 1) = (yz + wx) * scale.y;
    r(0, 2) = (xz + wy) * scale.z;
    r(1, 2) = (yz - wx) * scale.z;
    r(2, 2) = (1.0f - xx - yy) * scale.z;
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    r(3, 3) = 1.0f;
    return r;
}

float Matrix4x4::determinant() const {
    return determinantFrom(minorsOf(*this));
}

Matrix4x4 Matrix4x4::inverse() const {
    const Matrix4x4& a = *this;
    const Minors n = minorsOf(a);
    const float det = determinantFrom(n);
    if (det == 0.0f) return Matrix4x4{};
    const float k = 1.0f / det;
    const float* t = n.top;
    const float* b = n.bottom;

    // inverse(r, c) = cofactor(c, r) / det, each cofactor a 3x3 determinant expanded over the
    // shared minors of the two rows it leaves out of the opposite half.
    Matrix4x4 r;
    r(0, 0) = (a(1, 1) * b[5] - a(1, 2) * b[4] + a(1, 3) * b[3]) * k;
    r(0, 1) = (-a(0, 1) * b[5] + a(0, 2) * b[4] - a(0, 3) * b[3]) * k;
    r(0, 2) = (a(3, 1) * t[5] - a(3, 2) * t[4] + a(3, 3) * t[3]) * k;
    r(0, 3) = (-a(2, 1) * t[5] + a(2, 2) * t[4] - a(2, 3) * t[3]) * k;

    r(1, 0) = (-a(1, 0) * b[5] + a(1, 2) * b[2] - a(1, 3) * b[1]) * k;
    r(1, 1) = (a(0, 0) * b[5] - a(0, 2) * b[2] + a(0, 3) * b[1]) * k;
    r(1, 2) = (-a(3, 0) * t[5] + a(3, 2) * t[2] - a(3, 3) * t[1]) * k;
    r(1, 3) = (a(2, 0) * t[5] - a(2, 2) * t[2] + a(2, 3) * t[1]) * k;

    r(2, 0) = (a(1, 0) * b[4] - a(1, 1) * b[2] + a(1, 3) * b[0]) * k;
    r(2, 1) = (-a(0, 0) * b[4] + a(0, 1) * b[2] - a(0, 3) * b[0]) * k;
    r(2, 2) = (a(3, 0) * t[4] - a(3, 1) * t[2] + a(3, 3) * t[0]) * k;
    r(2, 3) = (-a(2, 0) * t[4] + a(2, 1) * t[2] - a(2, 3) * t[0]) * k;

    r(3, 0) = (-a(1, 0) * b[3] + a(1, 1) * b[1] - a(1, 2) * b[0]) * k;
    r(3, 1) = (a(0, 0) * b[3] - a(0, 1) * b[1] + a(0, 2) * b[0]) * k;
    r(3, 2) = (-a(3, 0) * t[3] + a(3, 1) * t[1] - a(3, 2) * t[0]) * k;
    r(3, 3) = (a(2, 0) * t[3] - a(2, 1) * t[1] + a(2, 2) * t[0]) * k;
    return r;
}

}  // namespace engine
