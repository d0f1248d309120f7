#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace engine {

// 4x4 float matrix acting on column vectors: p' = M * p, so the translation sits in the last
// column and (A * B) applies B first. Storage is column-major, m[column * 4 + row], which is the
// layout GPU uniform buffers expect, so m can be uploaded as is. Element access goes through
// (row, column) to keep the maths readable.
//
// The zero-initialised aggregate is the zero matrix; start from identity().
struct Matrix4x4 {
    float m[16] = {};

    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }
    // Scales, then rotates, then translates. rotation need not be unit length.
    static Matrix4x4 trs(Vector3 position, Quaternion rotation, Vector3 scale);

    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }

    constexpr Vector4 column(int c) const {
        return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]};
    }
    constexpr Vector4 row(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }

    float determinant() const;
    // General inverse (projections included). A singular matrix, which has none, gives the zero
    // matrix, so check determinant() first where that can happen.
    Matrix4x4 inverse() const;
    constexpr Matrix4x4 transpose() const {
        Matrix4x4 t;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) t(r, c) = (*this)(c, r);
        }
        return t;
    }

    // Full transform of the point (p, 1) followed by the divide by w, as projections need. When w
    // is 0 the point has no finite image and the undivided x, y, z come back instead of infinities.
    Vector3 multiplyPoint(Vector3 p) const {
        const Vector4 r = *this * toVector4(p, 1.0f);
        if (r.w == 0.0f) return toVector3(r);
        return toVector3(r) / r.w;
    }
    // Affine transforms only: ignores the bottom row, which makes it cheaper than multiplyPoint.
    constexpr Vector3 multiplyPoint3x4(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // A direction: rotation and scale apply, translation does not.
    constexpr Vector3 multiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    friend constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
        return {dot(a.row(0), v), dot(a.row(1), v), dot(a.row(2), v), dot(a.row(3), v)};
    }
    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c) {
            for (int row = 0; row < 4; ++row) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, c);
                r(row, c) = sum;
            }
        }
        return r;
    }
    // Exact comparison.
    friend constexpr bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

}  // namespace engine
