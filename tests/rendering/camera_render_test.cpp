/*
 * Follows whole frames of camera rendering: which cameras render, in what order, which hooks fire
 * and what is recorded. A probe component writes the hooks into a shared journal, which the tests
 * compare with an expected list, while the cameras and render textures are asked for their render
 * records. Further tests cover textures shared by two cameras, renders started from inside a hook,
 * and texture sizes that are refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "math/near.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/graphics.h"
#include "platform/rendering/render_listener.h"
#include "platform/rendering/render_texture.h"
#include "platform/rendering/renderer.h"
#include "runtime/engine/log_capture.h"

namespace engine::testing {
namespace {

// Writes every render hook it hears into the journal as "label:hook:camera".
class RenderProbe : public Behaviour, public RenderListener {
  public:
    // The journal is borrowed, not owned, and must outlive the probe. Several probes share one,
    // which is what makes their relative order visible.
    RenderProbe(std::vector<std::string>* journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void onWillRenderObject(Camera& camera) override { note("object", camera); }
    void onCameraWillRender(Camera& camera) override { note("will", camera); }
    void onCameraRendered(Camera& camera) override { note("rendered", camera); }

  private:
    void note(const char* hook, Camera& camera) {
        // While a hook runs, the current camera must be the one passed in. This also holds inside
        // a nested render.
        EXPECT_EQ(Camera::current(), &camera);
        journal_->push_back(label_ + ":" + hook + ":" + camera.name());
    }
    std::vector<std::string>* journal_;
    std::string label_;
};

class CameraRender : public EngineTest {
  protected:
    // Yaw turns about the y axis in degrees: 0 looks along +z, 90 along +x and 180 along -z.
    Camera& cameraAt(const std::string& name, Vector3 position, float yaw) {
        GameObject& object = createObject(name);
        object.transform().setPosition(position);
        object.transform().setEulerAngles({0, yaw, 0});
        return object.addComponent<Camera>();
    }
    Renderer& boxAt(const std::string& name, Vector3 position) {
        GameObject& object = createObject(name);
        object.transform().setPosition(position);
        return object.addComponent<Renderer>();
    }
};

TEST_F(CameraRender, EachFrameEveryRunningCameraRendersWithItsHooksInOrder) {
    Camera& screen = cameraAt("screen", {}, 0);
    Camera& mirror = cameraAt("toTexture", {}, 0);
    mirror.setTargetTexture(RenderTexture::create({.name = "tex"}));
    Camera& overlay = cameraAt("overlay", {}, 0);
    // A lower depth renders earlier, so overlay comes before screen although it was created after
    // it.
    overlay.setDepth(-1);
    Camera& off = cameraAt("off", {}, 0);
    off.setEnabled(false);
    // The will and rendered hooks reach a probe on the camera's own object, while the object hook
    // reaches probes beside a renderer that the camera sees. That is why this probe has no
    // "object" entries and the probe on ahead has no others.
    screen.gameObject().addComponent<RenderProbe>(&journal, "screenProbe");
    Renderer& ahead = boxAt("ahead", {0, 0, 10});
    ahead.gameObject().addComponent<RenderProbe>(&journal, "ahead");
    boxAt("behind", {0, 0, -10}).gameObject().addComponent<RenderProbe>(&journal, "behind");

    frames(1);
    // The camera with a target texture goes first, then the two screen cameras by depth. Nothing
    // comes from "behind", which is out of view, or from the disabled camera.
    const std::vector<std::string> expected{
        "ahead:object:toTexture", "ahead:object:overlay",        "screenProbe:will:screen",
        "ahead:object:screen",    "screenProbe:rendered:screen",
    };
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(Camera::current(), nullptr);
    EXPECT_EQ(screen.lastRender().frame, 1);
    EXPECT_TRUE(screen.lastRender().saw(ahead.instanceId()));
    EXPECT_EQ(screen.lastRender().renderers.size(), 1u);
    // Frame 0 stands for a camera that has not rendered yet, as the first frame is number 1.
    EXPECT_EQ(off.lastRender().frame, 0) << "a disabled camera renders only when asked";

    journal.clear();
    // An explicit render works on a disabled camera and fires the object hooks at once, without a
    // frame being run.
    off.render();
    EXPECT_EQ(journal, std::vector<std::string>{"ahead:object:off"});
}

TEST_F(CameraRender, ARenderTextureKeepsTheRendersOfItsLatestFrame) {
    auto texture = RenderTexture::create({.name = "shared", .width = 128, .height = 64});
    Camera& first = cameraAt("first", {0, 2, 0}, 90);
    Camera& second = cameraAt("second", {5, 0, 5}, 180);
    first.setTargetTexture(texture);
    second.setTargetTexture(texture);
    Renderer& east = boxAt("east", {20, 2, 0});
    second.setEnabled(false);

    frames(2);
    // Two frames have passed, but the list holds just the one render of frame 2, not both.
    ASSERT_EQ(texture->latestFrameRenders().size(), 1u);
    const RenderRecord& seen = *texture->lastRender();
    EXPECT_EQ(seen.frame, 2);
    EXPECT_EQ(seen.camera, first.instanceId());
    // The record carries the pose of the first camera: its position, and +x as forward from a yaw
    // of 90.
    EXPECT_TRUE(test::near(seen.eye, {0, 2, 0}));
    EXPECT_TRUE(test::near(seen.forward, {1, 0, 0}));
    EXPECT_TRUE(seen.saw(east.instanceId()));

    second.setEnabled(true);
    frames(1);
    ASSERT_EQ(texture->latestFrameRenders().size(), 2u);
    EXPECT_EQ(texture->lastRender()->camera, second.instanceId()) << "the later render wins";
    // The second camera looks along -z from (5, 0, 5), so the box at x = 20 is 15 to the side at a
    // depth of 5, outside its view.
    EXPECT_FALSE(texture->lastRender()->saw(east.instanceId()));
    // Two frames with one camera and one frame with two make 2 + 2 = 4 renders. The count runs on
    // across frames, unlike the latest-frame list.
    EXPECT_EQ(texture->renderCount(), 4);

    texture->release();
    // The first and second cameras still target the released texture in this frame, yet neither
    // the count nor the list grows.
    frames(1);
    EXPECT_EQ(texture->latestFrameRenders().size(), 0u);
    EXPECT_EQ(texture->renderCount(), 4) << "a released texture takes nothing";
}

TEST_F(CameraRender, AHookMayRenderAnotherCameraButNotItsOwnAgain) {
    Camera& viewer = cameraAt("viewer", {}, 0);
    Camera& extra = cameraAt("extra", {}, 0);
    extra.setEnabled(false);
    Renderer& box = boxAt("box", {0, 0, 10});
    box.gameObject().addComponent<RenderProbe>(&journal, "box");
    // Renders the extra camera mirrored, then asks for the viewer's render again.
    struct Nested : Behaviour, RenderListener {
        Camera* extra = nullptr;
        void onWillRenderObject(Camera& camera) override {
            // The extra camera sees the same box, so its render calls this hook again. Without
            // this return it would go on to ask for its own render from inside itself.
            if (&camera == extra) return;
            Graphics::setInvertCulling(true);
            extra->render();
            // The flag is global to rendering, so it is put back before the viewer's render goes
            // on. The records must show it for the extra camera alone.
            Graphics::setInvertCulling(false);
            camera.render();
        }
    };
    // The pointer has to be set before the first frame, because the hook dereferences it.
    box.gameObject().addComponent<Nested>().extra = &extra;
    LogCapture log;

    frames(1);
    // The viewer appears once: its second request is refused with a logged message and fires no
    // hooks.
    const std::vector<std::string> expected{"box:object:viewer", "box:object:extra"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(extra.lastRender().invertedCulling);
    EXPECT_FALSE(viewer.lastRender().invertedCulling);
    EXPECT_TRUE(log.contains("Camera 'viewer' is already rendering"));
}

TEST_F(CameraRender, ARenderTextureCannotBeMadeWithoutPixels) {
    LogCapture log;
    // A refused size gives a null pointer and a log line, not an exception, so a caller has to
    // check the result.
    EXPECT_EQ(RenderTexture::create({.name = "flat", .width = 0, .height = 16}), nullptr);
    EXPECT_TRUE(log.contains("RenderTexture 'flat': a size of 0 x 16 pixels cannot be made"));
    const auto made = RenderTexture::create({.name = "ok", .width = 16, .height = 16});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->width, 16);
    EXPECT_TRUE(made->isCreated());
}

}  // namespace
}  // namespace engine::testing
