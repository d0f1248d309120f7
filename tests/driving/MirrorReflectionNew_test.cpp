/*
 * Checks a planar mirror through the render records of its texture: a test places surfaces,
 * viewers and boxes, steps the engine, then compares what was drawn with plain mirror geometry or
 * with expected counts. Since the mirror works while frames are drawn, objects and settings are
 * put in place first and the results read after the step. The last test drives a separate
 * component that slows a camera's drawing, with a new engine for each rate.
 */
#include "driving/MirrorReflectionNew.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "driving/ReflectionCamLimiter.h"
#include "engine/engine_fixture.h"
#include "math/near.h"
#include "platform/rendering/quality.h"
#include "platform/rendering/renderer.h"
#include "runtime/engine/log_capture.h"

namespace engine::testing {
namespace {

// The viewer's pose mirrored in the plane the reflection uses: the surface
// moved 0.07 m along its normal.
Vector3 mirroredPoint(Vector3 p, Vector3 surface, Vector3 normal) {
    // Moves p back by twice its distance to the shifted plane, which needs a normal of unit
    // length. For the pond and the viewer at (3, 2, -6) that distance is 2 - 0 - 0.07 = 1.93, so
    // the image lies at y = 2 - 3.86 = -1.86.
    return p - normal * (2.0f * (dot(normal, p) - dot(normal, surface) - 0.07f));
}
// A direction has no position, so the 0.07 shift plays no part; just the component along the
// normal changes sign. With the normal (0, 0, -1), a view along +z becomes one along -z.
Vector3 mirroredDirection(Vector3 v, Vector3 normal) {
    return v - normal * (2.0f * dot(normal, v));
}

class Mirror : public EngineTest {
  protected:
    // The mirror pointer owns nothing and dangles once its object is destroyed. The texture is
    // read from the mirror at each call, so it follows a renewal and is null while the mirror
    // holds none.
    struct Surface {
        MirrorReflectionNew* mirror;
        std::shared_ptr<Material> material;
        RenderTexture* texture() const { return mirror->m_ReflectionTexture.get(); }
    };
    // Turns the object's up axis onto the normal, so the quad's thin 0.01 side points along it.
    // Adding a component to an active object runs its create and enable hooks at once, so the
    // mirror goes on last, when the renderer and the material are already there.
    Surface surfaceAt(Vector3 position, Vector3 normal, const std::string& name = "Mirror") {
        GameObject& object = createObject(name);
        object.transform().setPosition(position);
        object.transform().setRotation(Quaternion::fromToRotation(Vector3::up(), normal));
        auto& renderer = object.addComponent<Renderer>();
        renderer.setVisual(
            {.shape = Shape::Quad, .size = {4, 0.01f, 4}, .color = Color::white(), .mesh = {}});
        auto material =
            std::make_shared<Material>("MirrorGlass", std::vector<std::string>{"_ReflectionTex"});
        renderer.setSharedMaterials({material});
        return {&object.addComponent<MirrorReflectionNew>(), material};
    }
    Camera& viewerAt(Vector3 position, Vector3 lookAt, const std::string& name = "Viewer") {
        GameObject& object = createObject(name);
        object.transform().setPosition(position);
        object.transform().lookAt(lookAt);
        return object.addComponent<Camera>();
    }
    Renderer& boxAt(Vector3 position) {
        GameObject& object = createObject("Box");
        object.transform().setPosition(position);
        return object.addComponent<Renderer>();
    }
};

TEST_F(Mirror, TheReflectionIsDrawnFromTheViewerMirroredInThePlane) {
    struct Case {
        const char* what;
        Vector3 surface, normal, viewer;
    };
    const Case cases[] = {
        {"a pond", {0, 0, 0}, {0, 1, 0}, {3, 2, -6}},
        {"a shop window facing the street", {0, 2, 10}, {0, 0, -1}, {1, 1.5f, 0}},
        {"a window facing east", {0, 1, 0}, {1, 0, 0}, {8, 2, 3}},
        {"a tilted panel", {5, 1, 5}, Vector3{1, 1, 0}.normalized(), {10, 6, 5.5f}},
    };
    for (const Case& c : cases) {
        const Surface surface = surfaceAt(c.surface, c.normal);
        Camera& viewer = viewerAt(c.viewer, c.surface);
        frames(1);
        ASSERT_NE(surface.texture(), nullptr) << c.what;
        const RenderRecord* drawn = surface.texture()->lastRender();
        ASSERT_NE(drawn, nullptr) << c.what;
        EXPECT_EQ(drawn->camera, surface.mirror->reflectionCameraOf(viewer)->instanceId());
        EXPECT_TRUE(test::near(drawn->eye, mirroredPoint(c.viewer, c.surface, c.normal), 1e-3f))
            << c.what;
        EXPECT_TRUE(test::near(drawn->forward,
                               mirroredDirection(viewer.transform().forward(), c.normal), 1e-4f))
            << c.what;
        // Mirroring reverses the winding of triangles, so without inverted culling their back
        // faces would be drawn. The next check shows that the setting does not leak into the
        // viewer's own render.
        EXPECT_TRUE(drawn->invertedCulling) << c.what;
        EXPECT_FALSE(viewer.lastRender().invertedCulling) << c.what;
        EXPECT_EQ(surface.material->texture("_ReflectionTex").get(), surface.texture()) << c.what;
        // The size a mirror has when nothing has set m_TextureSize.
        EXPECT_EQ(surface.texture()->width, 256);
        // The cases share one engine, so a mirror or viewer left over from one case could take
        // part in the next.
        destroyImmediate(surface.mirror->gameObject());
        destroyImmediate(viewer.gameObject());
    }
}

TEST_F(Mirror, OnlyWhatStandsInFrontOfTheSurfaceAndOffLayerFourIsReflected) {
    const Surface pond = surfaceAt({0, 0, 0}, Vector3::up());
    viewerAt({3, 2, -6}, {0, 0, 0});
    Renderer& above = boxAt({0, 1, 3});
    // Stands in front of the mirrored eye at (3, -1.86, -6) but under the surface, so being out of
    // the line of view does not explain its absence; the picture has to be cut off at the plane.
    Renderer& below = boxAt({0, -2, 0});
    // Close to the box that is seen and on the same side of the surface, which leaves the layer as
    // the reason for its absence.
    Renderer& hidden = boxAt({-0.5f, 1, 3.5f});
    hidden.gameObject().setLayer(MirrorReflectionNew::kUnreflectedLayer);
    const int pixelLights = Quality::pixelLightCount();
    frames(1);
    const RenderRecord& drawn = *pond.texture()->lastRender();
    EXPECT_TRUE(drawn.saw(above.instanceId()));
    EXPECT_FALSE(drawn.saw(below.instanceId())) << "behind the surface";
    EXPECT_FALSE(drawn.saw(hidden.instanceId()));
    EXPECT_EQ(Quality::pixelLightCount(), pixelLights) << "put back after the reflection";
}

TEST_F(Mirror, EachViewerGetsItsOwnReflectionCameraAndOneRenderPerFrame) {
    const Surface window = surfaceAt({0, 2, 10}, {0, 0, -1});
    Camera& first = viewerAt({1, 1.5f, 0}, {0, 2, 10}, "First");
    Camera& second = viewerAt({-2, 1.5f, 1}, {0, 2, 10}, "Second");
    // A second mirror facing the first: each sees the other, and neither reflects inside the other.
    const Surface facing = surfaceAt({0, 2, -4}, {0, 0, 1}, "Facing");
    // Looks away from the window towards the facing mirror, while the first two viewers look the
    // other way. That is why the window counts two reflection cameras and the facing mirror one.
    viewerAt({0, 2, 5}, {0, 2, -4}, "Behind");
    frames(10);
    EXPECT_EQ(window.mirror->reflectionCameraCount(), 2u);
    EXPECT_NE(window.mirror->reflectionCameraOf(first), window.mirror->reflectionCameraOf(second));
    ASSERT_EQ(window.texture()->latestFrameRenders().size(), 2u);
    // Two viewers times ten frames. If the window also reflected inside the facing mirror's
    // picture, this count and the number of reflection cameras would be higher.
    EXPECT_EQ(window.texture()->renderCount(), 20);
    EXPECT_EQ(window.texture()->lastRender()->camera,
              window.mirror->reflectionCameraOf(second)->instanceId())
        << "both draw into one texture; the later viewer wins";
    EXPECT_EQ(facing.mirror->reflectionCameraCount(), 1u);
    EXPECT_EQ(facing.texture()->renderCount(), 10);
    EXPECT_TRUE(facing.texture()->lastRender()->saw(
        window.mirror->gameObject().getComponent<Renderer>()->instanceId()))
        << "the other mirror shows, without a reflection of its own";
}

TEST_F(Mirror, ASizeChangeRenewsTheTextureAndABadSizeReflectsNothingButStopsNoOtherMirror) {
    const Surface bad = surfaceAt({0, 2, 10}, {0, 0, -1}, "Bad");
    const Surface good = surfaceAt({4, 2, 10}, {0, 0, -1}, "Good");
    viewerAt({2, 1.5f, 0}, {2, 2, 10});
    frames(1);
    // A shared copy keeps the old texture object alive, so its release can still be checked after
    // the mirror has moved on to another one.
    const std::shared_ptr<RenderTexture> first = bad.mirror->m_ReflectionTexture;
    bad.mirror->m_TextureSize = 512;
    frames(1);
    EXPECT_EQ(bad.texture()->width, 512);
    EXPECT_EQ(bad.texture()->height, 512);
    EXPECT_FALSE(first->isCreated()) << "the old one is released at once";
    EXPECT_EQ(bad.material->texture("_ReflectionTex").get(), bad.texture());

    // Capturing begins after the valid resize, so the log holds just what the zero size causes.
    LogCapture log;
    bad.mirror->m_TextureSize = 0;
    const std::int64_t before = good.texture()->renderCount();
    frames(3);
    // One error over three frames: the complaint is not repeated each frame.
    EXPECT_EQ(log.count(log::Level::Error), 1);
    EXPECT_TRUE(log.contains("a texture size of 0 pixels reflects nothing"));
    EXPECT_EQ(good.texture()->renderCount(), before + 3);
}

TEST_F(Mirror, DisablingReleasesEverythingAndAGoneViewerTakesItsReflectionCameraAlong) {
    const Surface window = surfaceAt({0, 2, 10}, {0, 0, -1});
    Camera& stays = viewerAt({1, 1.5f, 0}, {0, 2, 10}, "Stays");
    Camera& goes = viewerAt({-1, 1.5f, 0}, {0, 2, 10}, "Goes");
    frames(1);
    // A Ref reads null once its object is destroyed, so it can be tested safely after the viewer
    // has gone, where a plain pointer would dangle.
    const Ref<Camera> orphan = window.mirror->reflectionCameraOf(goes);
    destroyImmediate(goes.gameObject());
    frames(2);
    EXPECT_EQ(window.mirror->reflectionCameraCount(), 1u);
    EXPECT_FALSE(orphan);

    const std::shared_ptr<RenderTexture> texture = window.mirror->m_ReflectionTexture;
    const Ref<Camera> kept = window.mirror->reflectionCameraOf(stays);
    window.mirror->setEnabled(false);
    // Leaves a frame for the clean-up, since an ordinary destroy takes effect at the end of a
    // frame.
    frames(1);
    EXPECT_FALSE(texture->isCreated());
    EXPECT_EQ(window.mirror->m_ReflectionTexture, nullptr);
    EXPECT_FALSE(kept);
    EXPECT_EQ(window.mirror->reflectionCameraCount(), 0u);

    window.mirror->setEnabled(true);
    frames(1);
    ASSERT_NE(window.texture(), nullptr);
    // A count of 1 shows a fresh texture. The old one had already been drawn four times: twice in
    // the first frame for two viewers, then once in each of two frames for the one that stayed.
    EXPECT_EQ(window.texture()->renderCount(), 1);
}

TEST_F(Mirror, AMaterialWithoutTheReflectionSlotIsLeftAlone) {
    const Surface window = surfaceAt({0, 2, 10}, {0, 0, -1});
    auto plain = std::make_shared<Material>("Frame");
    auto* renderer = window.mirror->gameObject().getComponent<Renderer>();
    // The list is replaced after the mirror was added, with the slotless material in front, so the
    // mirror has to go past the first entry to find the one that takes the reflection.
    renderer->setSharedMaterials({plain, window.material});
    viewerAt({1, 1.5f, 0}, {0, 2, 10});
    frames(1);
    EXPECT_FALSE(plain->hasProperty("_ReflectionTex"));
    // The reflection must not fall back to the main texture when the slot is absent.
    EXPECT_EQ(plain->mainTexture(), nullptr);
    EXPECT_EQ(window.material->texture("_ReflectionTex").get(), window.texture());
}

TEST(ReflectionCamLimiter, TheCameraDrawsAtTheLimitersRateOrEveryFrameWithoutOne) {
    struct Case {
        float fps;
        std::int64_t rendersInTwoSeconds;
    };
    // At 60 frames per second two seconds hold 120 frames, so 5 fps gives 10 renders and 20 fps
    // gives 40. Zero and negative rates leave the camera drawing every frame and log a single
    // error.
    for (const Case c : {Case{5, 10}, Case{20, 40}, Case{0, 120}, Case{-3, 120}}) {
        Engine engine;
        LogCapture log;
        GameObject& object = createObject("PreviewCamera");
        auto& camera = object.addComponent<Camera>();
        camera.setTargetTexture(RenderTexture::create({.name = "Preview"}));
        object.addComponent<ReflectionCamLimiter>().FPS = c.fps;
        engine.runFor(2.0);
        EXPECT_EQ(camera.targetTexture()->renderCount(), c.rendersInTwoSeconds) << c.fps;
        EXPECT_EQ(log.count(log::Level::Error), c.fps <= 0 ? 1 : 0) << c.fps;
    }
}

}  // namespace
}  // namespace engine::testing
