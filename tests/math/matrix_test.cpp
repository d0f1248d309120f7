/*
 * Checks Matrix4x4 against results worked out another way: vector and quaternion arithmetic for
 * trs(), the identity for inverses, and hand-computed numbers for projection and storage. The Trs
 * tests share the kTransforms table, while the General tests mostly start from perspective(),
 * whose bottom row makes w differ from 1. Products are compared through nearMatrix() with a
 * tolerance because of rounding; exact equality is kept for results that need no rounding.
 */
#include "platform/math/matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "math/near.h"

namespace engine {
namespace {

using test::near;

::testing::AssertionResult nearMatrix(const Matrix4x4& actual, const Matrix4x4& expected,
                                      float tolerance) {
    // The tolerance is absolute and applies to each element separately; the first element outside
    // it, going row by row, is the one reported.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (std::fabs(actual(r, c) - expected(r, c)) > tolerance) {
                return ::testing::AssertionFailure()
                       << "element (" << r << ", " << c << ") is " << actual(r, c) << ", expected "
                       << expected(r, c);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The arguments of one trs() call, kept apart so that a test can also work out the expected point
// without a matrix.
struct Trs {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

const Trs kTransforms[] = {
    {Vector3::zero(), Quaternion::identity(), Vector3::one()},
    {Vector3{10.0f, -2.0f, 3.5f}, Quaternion::euler(30.0f, 45.0f, 60.0f), Vector3::one()},
    {Vector3{-4.0f, 0.0f, 100.0f}, Quaternion::euler(-80.0f, 190.0f, 5.0f),
     Vector3{2.0f, 0.5f, 3.0f}},
    // A mirror (negative scale) must invert as well.
    {Vector3{1.0f, 2.0f, 3.0f}, Quaternion::euler(0.0f, 90.0f, 0.0f), Vector3{-1.0f, 1.0f, 0.25f}},
};

TEST(Matrix4x4Trs, ScalesThenRotatesThenTranslates) {
    const Vector3 p{0.5f, -1.0f, 2.0f};
    for (const Trs& t : kTransforms) {
        const Matrix4x4 m = Matrix4x4::trs(t.position, t.rotation, t.scale);
        // Scale comes first, so it acts along the object's own axes; with a non-uniform scale,
        // rotating first would land elsewhere.
        const Vector3 expected = t.position + t.rotation * scale(t.scale, p);
        EXPECT_TRUE(near(m.multiplyPoint3x4(p), expected, 1e-4f));
        EXPECT_TRUE(near(m.multiplyPoint(p), expected, 1e-4f));
        // A direction has no place, so the translation must drop out.
        EXPECT_TRUE(near(m.multiplyVector(p), t.rotation * scale(t.scale, p), 1e-4f));
    }
}

TEST(Matrix4x4Trs, InverseMapsPointsBack) {
    const Vector3 points[] = {Vector3::zero(), Vector3{0.5f, -1.0f, 2.0f},
                              Vector3{-30.0f, 12.0f, 7.0f}};
    for (const Trs& t : kTransforms) {
        const Matrix4x4 m = Matrix4x4::trs(t.position, t.rotation, t.scale);
        const Matrix4x4 inv = m.inverse();
        // The product shows that the inverse is right as a matrix; the points below show it
        // through the affine shortcut that callers use.
        EXPECT_TRUE(nearMatrix(m * inv, Matrix4x4::identity(), 1e-5f));
        for (const Vector3& p : points) {
            EXPECT_TRUE(near(inv.multiplyPoint3x4(m.multiplyPoint3x4(p)), p, 1e-4f));
        }
    }
}

TEST(Matrix4x4Trs, UnnormalisedRotationStillRotatesOnly) {
    const Quaternion q = Quaternion::euler(10.0f, 20.0f, 30.0f);
    // Doubling all four parts keeps the rotation but makes the length 2. Unless trs() allows for
    // that length, it leaks into the matrix and distorts it.
    const Quaternion doubled{q.x * 2.0f, q.y * 2.0f, q.z * 2.0f, q.w * 2.0f};
    EXPECT_TRUE(nearMatrix(Matrix4x4::trs(Vector3::zero(), doubled, Vector3::one()),
                           Matrix4x4::trs(Vector3::zero(), q, Vector3::one()), 1e-6f));
}

// A perspective projection: nothing affine about it, and w carries the depth.
Matrix4x4 perspective() {
    // The elements not set here stay zero. With m(3, 2) = 1 and m(3, 3) = 0, w comes out equal to
    // z.
    Matrix4x4 m;
    m(0, 0) = 1.5f;
    m(1, 1) = 2.0f;
    m(2, 2) = 1.01f;
    m(2, 3) = -0.2f;
    m(3, 2) = 1.0f;
    return m;
}

TEST(Matrix4x4General, InvertsNonAffineMatrices) {
    Matrix4x4 skewed = perspective();
    // These fill places that are zero in the plain projection, including one in the bottom row, so
    // an inverse that assumes an affine layout fails.
    skewed(0, 1) = 0.3f;
    skewed(3, 0) = 0.05f;
    skewed(1, 3) = 4.0f;
    for (const Matrix4x4& m : {perspective(), skewed}) {
        // Both orders are checked, since each multiplies the rounded inverse from a different
        // side.
        EXPECT_TRUE(nearMatrix(m * m.inverse(), Matrix4x4::identity(), 1e-5f));
        EXPECT_TRUE(nearMatrix(m.inverse() * m, Matrix4x4::identity(), 1e-5f));
    }
    // The lower right block gives 1.01 * 0 - (-0.2) * 1 = 0.2, and the diagonal multiplies it by
    // 1.5 * 2 to make 0.6.
    EXPECT_NEAR(perspective().determinant(), 1.5f * 2.0f * 0.2f, 1e-6f);
}

TEST(Matrix4x4General, InvertsADenseMatrix) {
    // Every element non-zero, so every term of every cofactor takes part.
    const float values[4][4] = {
        {2.0f, -1.0f, 0.5f, 3.0f},
        {1.0f, 4.0f, -2.0f, 0.25f},
        {-3.0f, 0.75f, 1.5f, 2.0f},
        {0.5f, 2.0f, -1.0f, 5.0f},
    };
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) m(r, c) = values[r][c];
    }
    EXPECT_TRUE(nearMatrix(m * m.inverse(), Matrix4x4::identity(), 1e-5f));
    // Inverting twice adds up the rounding of both passes, hence the looser tolerance.
    EXPECT_TRUE(nearMatrix(m.inverse().inverse(), m, 1e-4f));
    EXPECT_NEAR(m.determinant() * m.inverse().determinant(), 1.0f, 1e-5f);
}

TEST(Matrix4x4General, SingularMatrixHasZeroInverse) {
    Matrix4x4 flat = Matrix4x4::trs(Vector3{1.0f, 2.0f, 3.0f}, Quaternion::identity(),
                                    Vector3{1.0f, 0.0f, 1.0f});
    // The zero y scale flattens space onto a plane, so no inverse exists. Callers get the zero
    // matrix back, not infinities.
    EXPECT_EQ(flat.determinant(), 0.0f);
    EXPECT_EQ(flat.inverse(), Matrix4x4{});
}

TEST(Matrix4x4General, MultiplyPointDividesByW) {
    const Matrix4x4 m = perspective();
    // w = z = 4: x and y shrink with depth.
    const Vector3 projected = m.multiplyPoint(Vector3{2.0f, 1.0f, 4.0f});
    // x is 1.5 * 2 / 4 = 0.75 and y is 2 * 1 / 4 = 0.5.
    EXPECT_TRUE(near(projected, Vector3{0.75f, 0.5f, (1.01f * 4.0f - 0.2f) / 4.0f}));
    // The affine shortcut ignores the bottom row and so does not divide.
    EXPECT_TRUE(near(m.multiplyPoint3x4(Vector3{2.0f, 1.0f, 4.0f}), Vector3{3.0f, 2.0f, 3.84f}));
    // w = 0 on the eye plane: no finite answer, so the undivided coordinates come back.
    EXPECT_TRUE(near(m.multiplyPoint(Vector3{2.0f, 1.0f, 0.0f}), Vector3{3.0f, 2.0f, -0.2f}));
}

TEST(Matrix4x4General, ProductAndTransposeRules) {
    const Matrix4x4 a = Matrix4x4::trs(Vector3{1.0f, 2.0f, 3.0f},
                                       Quaternion::euler(10.0f, 20.0f, 30.0f), Vector3::one());
    const Matrix4x4 b = perspective();
    const Vector3 p{0.25f, -0.5f, 3.0f};
    // p has z = 3, so b yields w = 3 and the division really takes part in the comparison.
    EXPECT_TRUE(near((a * b).multiplyPoint(p), a.multiplyPoint(b.multiplyPoint(p)), 1e-5f));
    EXPECT_TRUE(nearMatrix((a * b).transpose(), b.transpose() * a.transpose(), 1e-6f));
    EXPECT_EQ(a * Matrix4x4::identity(), a);
    EXPECT_EQ(a.transpose().transpose(), a);
}

TEST(Matrix4x4Layout, ColumnMajorStorageWithTranslationInTheLastColumn) {
    const Matrix4x4 m = Matrix4x4::trs(Vector3{7.0f, 8.0f, 9.0f}, Quaternion::identity(),
                                       Vector3{2.0f, 3.0f, 4.0f});
    // An element sits at column * 4 + row: the translation's x, in row 0 of column 3, is m[12],
    // and the y scale, in row 1 of column 1, is m[5].
    EXPECT_EQ(m.m[12], 7.0f);
    EXPECT_EQ(m.m[13], 8.0f);
    EXPECT_EQ(m.m[14], 9.0f);
    EXPECT_EQ(m(1, 3), 8.0f);
    EXPECT_EQ(m.column(3), (Vector4{7.0f, 8.0f, 9.0f, 1.0f}));
    EXPECT_EQ(m.row(1), (Vector4{0.0f, 3.0f, 0.0f, 8.0f}));
    EXPECT_EQ(m.m[5], 3.0f);
}

}  // namespace
}  // namespace engine
