/*
 * Tests which renderers count as visible, judged by the boxes around them and the cameras running
 * at the time. Boxes are placed at positions worked out against the view's planes, then camera
 * pose, layers, enabled flags and projection are varied. Visibility is asked for directly after
 * each change, with no frame run in between, so the answer has to follow the current state. The
 * last test covers how the main camera is found.
 */
#include "engine/engine_fixture.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/renderer.h"

namespace engine::testing {
namespace {

class CameraVisibility : public EngineTest {
  protected:
    Camera& camera = createObject("camera").addComponent<Camera>();

    // The size is the full extent, so the default box reaches 0.5 to each side of its position.
    Renderer& boxAt(Vector3 position, Vector3 size = Vector3::one()) {
        GameObject& prop = createObject("prop");
        prop.transform().setPosition(position);
        Renderer& renderer = prop.addComponent<Renderer>();
        Visual box;
        box.size = size;
        renderer.setVisual(box);
        return renderer;
    }
};

TEST_F(CameraVisibility, FrustumDecidesWhatACameraSees) {
    camera.setFieldOfView(60.0f);
    camera.setAspect(1.0f);
    camera.setFarClipPlane(100.0f);
    struct Case {
        const char* what;
        Vector3 position;
        bool seen;
    };
    // With a 60 degree view and aspect 1, the side planes at depth z are at z * tan(30°) = 0.577 z.
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, true},
        {"behind the camera", {0, 0, -10}, false},
        {"beyond the far plane", {0, 0, 101}, false},
        {"straddling the far plane", {0, 0, 100.4f}, true},
        {"mostly behind the near plane", {0, 0, -0.1f}, true},
        {"just outside the right plane", {6.9f, 0, 10}, false},
        {"poking into the right plane", {6.2f, 0, 10}, true},
        {"above the top plane", {0, 7, 10}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boxAt(c.position).isVisible(), c.seen) << c.what;
    }
}

TEST_F(CameraVisibility, FollowsTheCameraPoseAndLargeBoxes) {
    Renderer& side = boxAt({10, 0, 0});
    EXPECT_FALSE(side.isVisible());
    camera.transform().setEulerAngles({0, 90, 0});  // now looking along +x
    EXPECT_TRUE(side.isVisible());

    // A wall far wider than the view, centred off to the side, still reaches into it.
    Renderer& wall = boxAt({0, 0, 30}, {500, 10, 1});
    // The wall now spans x from -50 to 450, so it crosses the view's axis at depth 30 though its
    // centre is far outside. A test of the centre alone would miss it.
    wall.transform().setPosition({200, 0, 30});
    camera.transform().setEulerAngles({0, 0, 0});
    EXPECT_TRUE(wall.isVisible());
}

TEST_F(CameraVisibility, OnlyRunningCamerasAndRenderersOnSeenLayersCount) {
    Renderer& prop = boxAt({0, 0, 10});
    ASSERT_TRUE(prop.isVisible());

    prop.gameObject().setLayer(4);
    camera.setCullingMask(~(1u << 4));
    EXPECT_FALSE(prop.isVisible());
    // All 32 layer bits are set again, so that the next check depends on the renderer's enabled
    // flag alone.
    camera.setCullingMask(0xFFFFFFFFu);

    prop.setEnabled(false);
    EXPECT_FALSE(prop.isVisible());
    prop.setEnabled(true);

    camera.setEnabled(false);
    EXPECT_FALSE(prop.isVisible());
    Camera& second = createObject("second").addComponent<Camera>();
    // From z = 20 and turned round, this camera sees the prop at z = 10 from the other side. One
    // running camera that sees it is enough.
    second.transform().setPosition({0, 0, 20});
    second.transform().setEulerAngles({0, 180, 0});
    EXPECT_TRUE(prop.isVisible());
}

TEST_F(CameraVisibility, OrthographicViewIsABox) {
    camera.setOrthographic(true);
    // Half the height is 5 and aspect 2 makes half the width 10, at any depth. The box at 9 ends
    // at 9.5, inside, while those at x = 11 and y = 6 begin at 10.5 and 5.5, outside.
    camera.setOrthographicSize(5.0f);
    camera.setAspect(2.0f);
    EXPECT_TRUE(boxAt({9.0f, 0, 50}).isVisible());
    EXPECT_FALSE(boxAt({11.0f, 0, 50}).isVisible());
    EXPECT_FALSE(boxAt({0, 6.0f, 50}).isVisible());
}

TEST_F(CameraVisibility, MainCameraIsTheFirstRunningOneTaggedSo) {
    // The fixture's camera is running but has no tag, so it does not count.
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& tagged = createObject("main");
    tagged.setTag("MainCamera");
    Camera& main = tagged.addComponent<Camera>();
    EXPECT_EQ(Camera::main(), &main);
    tagged.setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine::testing
