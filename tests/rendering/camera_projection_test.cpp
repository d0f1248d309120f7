/*
 * Checks the camera's projection from two sides: the numbers its matrix gives for known points,
 * and the culling that follows from it. One fixture sets simple lens values so that expected
 * results can be worked out by hand. The tests then replace the lens with an orthographic box,
 * with custom view and projection matrices, and with a tilted near plane, asking a renderer after
 * the change whether it is still visible.
 */
#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "math/near.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/renderer.h"

namespace engine::testing {
namespace {

// The perspective cases need the result after the divide by depth: the far corner (-202, -101,
// 101) has to come back as (-1, -1, 1).
Vector3 toNdc(const Camera& camera, Vector3 cameraSpacePoint) {
    return camera.projectionMatrix().multiplyPoint(cameraSpacePoint);
}

class CameraProjection : public EngineTest {
  protected:
    // The camera member below is initialised before this body runs, so it can be used here. Near 1
    // and far 101 leave a depth of exactly 100.
    CameraProjection() {
        camera.setFieldOfView(90.0f);
        camera.setAspect(2.0f);
        camera.setNearClipPlane(1.0f);
        camera.setFarClipPlane(101.0f);
    }
    Camera& camera = createObject("camera").addComponent<Camera>();

    Renderer& boxAt(Vector3 position) {
        GameObject& prop = createObject("prop");
        prop.transform().setPosition(position);
        return prop.addComponent<Renderer>();
    }
};

TEST_F(CameraProjection, LensValuesMapTheViewVolumeOntoTheClipCube) {
    struct Case {
        const char* what;
        Vector3 cameraSpace;
        Vector3 ndc;
    };
    // 90 degrees: the top edge at depth z is at height z, the right edge at 2 z.
    const Case perspective[] = {
        {"near centre", {0, 0, 1}, {0, 0, -1}},
        {"far centre", {0, 0, 101}, {0, 0, 1}},
        {"near top right", {2, 1, 1}, {1, 1, -1}},
        {"far bottom left", {-202, -101, 101}, {-1, -1, 1}},
    };
    for (const Case& c : perspective) {
        EXPECT_TRUE(test::near(toNdc(camera, c.cameraSpace), c.ndc, 1e-4f)) << c.what;
    }

    camera.setOrthographic(true);
    // The size is half the height of the view. With aspect 2 the half width is 10, so the corner
    // lies at (10, 5) at both depths.
    camera.setOrthographicSize(5.0f);
    const Case box[] = {
        {"near top right", {10, 5, 1}, {1, 1, -1}},
        {"far bottom left", {-10, -5, 101}, {-1, -1, 1}},
    };
    for (const Case& c : box) {
        EXPECT_TRUE(test::near(toNdc(camera, c.cameraSpace), c.ndc, 1e-4f)) << c.what;
    }
}

TEST_F(CameraProjection, CustomMatricesHoldUntilResetAndDecideCulling) {
    Renderer& ahead = boxAt({0, 0, 20});
    ASSERT_TRUE(ahead.isVisible());

    // A view turned half round, given as a matrix: the transform no longer counts.
    camera.setWorldToCameraMatrix(
        Matrix4x4::trs({}, Quaternion::euler(0, 180, 0), Vector3::one()).inverse());
    EXPECT_FALSE(ahead.isVisible());
    // If the position were still mixed into the turned view, a camera at z = 40 looking back would
    // see the box at z = 20.
    camera.transform().setPosition({0, 0, 40});
    EXPECT_FALSE(ahead.isVisible());
    camera.resetWorldToCameraMatrix();
    // Back to the origin, since from z = 40 looking forward the box would be behind the camera.
    camera.transform().setPosition({});
    EXPECT_TRUE(ahead.isVisible());

    camera.setFarClipPlane(10.0f);
    // Freezes the current matrix, far plane 10 included, as a custom one. The 500 set next changes
    // the lens but not this copy, so the box at 20 stays culled until the reset.
    camera.setProjectionMatrix(camera.projectionMatrix());
    camera.setFarClipPlane(500.0f);
    EXPECT_FALSE(ahead.isVisible()) << "the custom projection ends at 10 m";
    camera.resetProjectionMatrix();
    EXPECT_TRUE(ahead.isVisible());
}

TEST_F(CameraProjection, AnObliqueNearPlaneCutsAtTheClipPlaneAndKeepsDepthInRange) {
    // Keeps what lies beyond the tilted plane 5 m ahead: 0.6 y + 0.8 z >= 4.
    const Vector4 plane{0.0f, 0.6f, 0.8f, -4.0f};
    // The eye is the origin, where this plane evaluates to +2, so it lies on the kept side.
    EXPECT_EQ(camera.calculateObliqueMatrix({0, 0, 1, 2}), camera.projectionMatrix())
        << "a plane that keeps the eye changes nothing";
    camera.setProjectionMatrix(camera.calculateObliqueMatrix(plane));

    // Each point solves the plane equation, for example 0.6 * 2 + 0.8 * 3.5 - 4 = 0, and must land
    // on the near depth of -1 wherever it lies on the plane.
    for (const Vector3 onPlane : {Vector3{0, 0, 5}, Vector3{3, 2, 3.5f}, Vector3{-4, -3, 7.25f}}) {
        EXPECT_NEAR(toNdc(camera, onPlane).z, -1.0f, 1e-4f);
    }
    for (const Vector3 beyond : {Vector3{0, 0, 20}, Vector3{-50, 40, 95}, Vector3{150, -80, 100}}) {
        const float depth = toNdc(camera, beyond).z;
        EXPECT_GT(depth, -1.0f);
        EXPECT_LE(depth, 1.0f + 1e-4f);
    }
    // At the centre 0.8 * 3 - 4 = -1.6, so the box is cut although it lies past the ordinary near
    // plane at 1. At z = 8 the value is +2.4.
    EXPECT_FALSE(boxAt({0, 0, 3}).isVisible()) << "between the eye and the plane";
    EXPECT_TRUE(boxAt({0, 0, 8}).isVisible());
}

}  // namespace
}  // namespace engine::testing
